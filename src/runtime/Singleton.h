#pragma once

#include "runtime/ClassName.h"

#include <stdexcept>

namespace runtime {

/// Makes the one living `T` reachable. It owns nothing: whoever made the object ends it, and another may follow.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T* findInstance() { return static_cast<T*>(instance); }

    static T& getInstance()
    {
        if (!instance)
            throw std::logic_error("there is no instance of " + classNameOf(typeid(T)));
        return *findInstance();
    }

protected:
    Singleton()
    {
        if (instance)
            throw std::logic_error("a second instance of " + classNameOf(typeid(T)));
        instance = this;
    }

    ~Singleton() { instance = nullptr; }

private:
    static inline Singleton* instance = nullptr;
};

} // namespace runtime
