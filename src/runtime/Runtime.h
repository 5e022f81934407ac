#pragma once

#include "runtime/Library.h"
#include "runtime/Random.h"
#include "runtime/Scheduler.h"
#include "runtime/Singleton.h"
#include "runtime/Stage.h"

namespace runtime {

/// One run of an application: its time, its luck and its stage. Display objects live within it.
class Runtime : public Singleton<Runtime> {
public:
    Runtime(const Library& symbols, std::uint64_t seed) : library(symbols), random(seed) {}

    /// Lets one frame's time pass.
    void advance(Time span);

    /// Lets artwork place clips of these classes, by their names.
    template <class... Classes>
    void registerClasses()
    {
        (classes.emplace(classNameOf(typeid(Classes)), make<Classes>), ...);
    }

    std::shared_ptr<Clip> makeClipOfClass(const std::string& name) const;

    const Library& library;
    Random random;
    Scheduler scheduler;
    const std::shared_ptr<Stage> stage = std::make_shared<Stage>();

private:
    template <class T>
    static std::shared_ptr<Clip> make()
    {
        return std::make_shared<T>();
    }

    std::map<std::string, std::shared_ptr<Clip> (*)()> classes;
};

} // namespace runtime
