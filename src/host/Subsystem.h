#pragma once

#include <SDL.h>

#include <functional>

namespace host {

/// Keeps a part of SDL running, if it will start.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag);
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem();

    bool isRunning() const { return running != 0; }

private:
    Uint32 running = 0;
};

/// SDL finds a driver by trying each in turn, and the libraries behind them complain on standard error as they fail.
void withoutDriverNoise(const std::function<void()>& probe);

} // namespace host
