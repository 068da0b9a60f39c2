#include "services/account/AccountLoginSystem.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "services/account/ALCanvas.h"
#include "services/account/ALGUIControl.h"
#include "services/account/AccountLoginSettings.h"
#include "services/account/UserLoginWindow.h"

#include <algorithm>

namespace FennicGameService::UserLogin {
namespace {

constexpr float fullDisplayAspect = 1.86f;

/// The system and its notice, as this run holds them.
struct SystemState {
    AccountLoginSystem system;
    Engine::Chain<> busyStateChanged;
};

SystemState& State() {
    return OrlimGame::WindowKit::RunState<SystemState>();
}

} // namespace

AccountLoginSystem& AccountLoginSystem::Instance() {
    return State().system;
}

Engine::Chain<>& AccountLoginSystem::OnBusyStateChanged() {
    return State().busyStateChanged;
}

void AccountLoginSystem::StartSystem(const std::string& projectName, bool isLandscape, bool testMode) {
    auto settings = AccountLoginSettings::Instance();
    if (!settings || settings->projectName.empty()) {
        Engine::Log::Error("请填写项目名称AntiSetting.projectName(需要后端注册)");
        return;
    }
    if (_isStarted) {
        return;
    }
    _projectName = projectName;
    _isLandscape = isLandscape;
    _isTestMode = testMode;
    _isStarted = true;
    ALCanvas::Instance().CheckCreate(isLandscape);
    ALGUIControl::Internal_Init(ALCanvas::Instance().windowLayer);
    ALGUIControl::On_WindowChangeHandle().Add(Engine::Delegate<void()>([] {
        OnBusyStateChanged().CallEach(
            [](const std::exception& error) { Engine::Log::Error("OnBusyStateChanged: {}", error.what()); });
    }));
}

bool AccountLoginSystem::StartSystemIfNecessary(const std::string& projectName, bool isLandscape, bool testMode) {
    if (!AccountLoginSettings::supportAccountLoginSystem) {
        return false;
    }
    Instance().StartSystem(projectName, isLandscape, testMode);
    return true;
}

bool AccountLoginSystem::IsEnable() {
    return AccountLoginSettings::supportAccountLoginSystem;
}

bool AccountLoginSystem::IsFullDisplay() {
    const glm::vec2 screen = Engine::Canvas::ScreenSize();
    const float shorter = std::min(screen.x, screen.y);
    return shorter > 0 && std::max(screen.x, screen.y) / shorter > fullDisplayAspect;
}

void AccountLoginSystem::OpenLoginWindow() {
    UserLoginWindow::Reopen(true);
}

} // namespace FennicGameService::UserLogin
