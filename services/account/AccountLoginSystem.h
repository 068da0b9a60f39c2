#pragma once

#include "engine/core/Delegate.h"

#include <string>

namespace FennicGameService::UserLogin {

/// The account login's start: its canvas, its window controller, and the notice that the open windows changed.
/// Started once a run; a second start is ignored.
class AccountLoginSystem {
public:
    static constexpr const char* AccountLoginSystemVersion = "1.0.0";

    /// The run's system, made on first use.
    static AccountLoginSystem& Instance();
    /// Raised at every change of the account windows, as the game may want to hold still while one is open.
    static Engine::Chain<>& OnBusyStateChanged();

    /// Refused, with an error line, while the settings name no project.
    void StartSystem(const std::string& projectName, bool isLandscape, bool testMode);
    /// Starts it when this build has the account login; returns whether it does.
    static bool StartSystemIfNecessary(const std::string& projectName, bool isLandscape, bool testMode);
    static bool IsEnable();
    /// Whether the screen is longer than 1.86 times its shorter side.
    static bool IsFullDisplay();
    /// The login window again, as after a registration or going back: with the callbacks of its last opening, so
    /// that the checks after a login still run.
    static void OpenLoginWindow();

    bool IsStarted() const { return _isStarted; }
    const std::string& ProjectName() const { return _projectName; }
    bool IsLandScape() const { return _isLandscape; }
    bool IsTestMode() const { return _isTestMode; }

private:
    bool _isStarted = false;
    std::string _projectName;
    bool _isLandscape = false;
    bool _isTestMode = false;
};

} // namespace FennicGameService::UserLogin
