#pragma once

#include "game/AdmobManager.h"
#include "game/GlobalVariableManager.h"
#include "game/SaveLoadManager.h"
#include "game/SoundManager.h"
#include "game/gameplay/GamePlayDataManager.h"
#include "runtime/Runtime.h"

namespace game {

class Main;

/// One run of the game. It owns everything that `getInstance` reaches, and puts `Main` on the stage.
class Application : public runtime::Singleton<Application> {
public:
    Application(runtime::Runtime& runtime, const runtime::Platform& outside);
    ~Application();

    const runtime::Platform platform;

private:
    SoundManager soundManager;
    AdmobManager admobManager;
    GamePlayDataManager gamePlayDataManager;
    GlobalVariableManager globalVariableManager;
    SaveLoadManager saveLoadManager;
    std::shared_ptr<Main> root;
};

} // namespace game
