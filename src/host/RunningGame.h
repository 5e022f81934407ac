#pragma once

#include "game/Application.h"
#include "host/Services.h"

namespace host {

/// The game on its runtime, with the services that are drawn on its stage. Only one can exist at a time.
class RunningGame : private runtime::LifeCycle {
public:
    RunningGame(const runtime::Library& library, std::uint64_t seed, runtime::Audio& audio, runtime::Stores& stores,
                runtime::Browser& browser)
        : runtime(library, seed),
          application(runtime, {audio, stores, *this, stage().addNew<Banner>(), stage().addNew<Leaderboard>(), browser})
    {
        runtime.advance({});
    }

    runtime::Stage& stage() const { return *runtime.stage; }
    bool hasExited() const { return exited; }

    runtime::Runtime runtime;

private:
    void exit() override { exited = true; }

    game::Application application;
    bool exited = false;
};

/// Beside the executable, or where installing puts it.
std::filesystem::path findAssetFolder();

} // namespace host
