/*
 * Turns calls from the application into events on the hub and steers the game's speed through the
 * engine's time scale. Create applies the settings before it listens for low memory, and needs a
 * running application.
 */
#include "framework/core/GameCenter.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "framework/core/EventName.h"
#include "framework/core/Visitor.h"
#include "framework/core/screens/ViewManager.h"
#include "framework/core/screens/WindowManager.h"
#include "framework/core/settings/OrlimSetting.h"

namespace OrlimGame {

std::shared_ptr<GameCenter> GameCenter::Create() {
    auto hub = Engine::Make<GameCenter>();
    hub->Init();
    Engine::Application::Current()->onLowMemory.Add(Engine::Bind(hub.get(), &GameCenter::OnLowMemory));
    return hub;
}

void GameCenter::Init() {
    // With no settings asset the defaults stay: no running in the background and a sleep time-out
    // of -2.
    if (auto settings = Visitor::Settings()) {
        runInBackground = settings->gameSetting.runInBackground;
        SetNeverSleep(settings->gameSetting.neverSleep);
    }
}

void GameCenter::PauseGame() {
    if (_isGamePause) {
        return;
    }
    _isGamePause = true;
    // Must be read before the speed goes to 0. At speed 2 this keeps 2, and the check above stops
    // a second pause from overwriting it with 0.
    _mGameSpeedBeforePause = GameSpeed();
    SetGameSpeed(0);
    // Posted last, so listeners already see the flag set and the speed at 0.
    DispatchEvent(EventName::GAME_PAUSE);
}

void GameCenter::ResumeGame() {
    if (!_isGamePause) {
        return;
    }
    _isGamePause = false;
    // Overrides a speed set during the pause.
    SetGameSpeed(_mGameSpeedBeforePause);
    DispatchEvent(EventName::GAME_RESUME);
}

float GameCenter::GameSpeed() const {
    return Engine::Application::Current()->GetTime().TimeScale();
}

void GameCenter::SetGameSpeed(float value) {
    Engine::Application::Current()->GetTime().SetTimeScale(value);
}

void GameCenter::ResetGameSpeed() {
    if (GameSpeed() != 1) {
        SetGameSpeed(1);
    }
}

void GameCenter::Quit() {
    Engine::Application::Current()->RequestQuit();
}

bool GameCenter::UIBack() {
    if (const auto& windows = Visitor::Window()) {
        // The local pointer keeps the window alive while it handles the press, even if that closes
        // it.
        if (std::shared_ptr<OrlimScreen> top = windows->TopWindow()) {
            top->Internal_Back();
            return true;
        }
    }
    // One press both closes the panel and goes on to the view.
    if (Engine::Delegate<void()> close = Visitor::MiniGameRootClose()) {
        close();
        Visitor::SetMiniGameRootClose({});
    }
    if (const auto& views = Visitor::View()) {
        if (std::shared_ptr<OrlimView> current = views->CurrentView()) {
            current->Internal_Back();
            return true;
        }
    }
    // Also reached when the press closed just a mini-game panel.
    return false;
}

void GameCenter::Internal_OnApplicationPause(bool pauseStatus) {
    DispatchEvent(pauseStatus ? EventName::APPLICATION_PAUSE : EventName::APPLICATION_RESUME);
}

void GameCenter::Internal_OnApplicationFocus(bool hasFocus) {
    DispatchEvent(hasFocus ? EventName::APPLICATION_FOCUS : EventName::APPLICATION_LOST_FOCUS);
}

void GameCenter::Internal_OnApplicationQuit() {
    DispatchEvent(EventName::APPLICATION_Quit);
}

void GameCenter::OnLowMemory() {
    Engine::Log::Info("内存不足，正在清理内存...");
    // Listeners run inside this call, so what they let go of can be released below.
    DispatchEvent(EventName::LOW_MEMORY);
    if (auto* resources = Engine::Application::Current()->FindService<Engine::Resources>()) {
        resources->ReleaseUnused();
    }
    Engine::Log::Info("清理内存完毕.");
}

} // namespace OrlimGame
