#pragma once

#include "framework/core/EventDispatcher.h"

namespace OrlimGame {

/// The application hub: turns the application's notices into framework events on itself, pauses and resumes the
/// game through the time scale, and applies the background and screen-sleep settings.
class GameCenter : public EventDispatcher {
public:
    /// Makes the hub, applies the settings and listens for low memory for the rest of the run.
    static std::shared_ptr<GameCenter> Create();

    bool RunInBackground() const { return runInBackground; }
    void SetRunInBackground(bool value) { runInBackground = value; }
    /// True when the screen never dims while the game runs (a sleep time-out of -1; -2 is the system's own).
    bool NeverSleep() const { return sleepTimeout == -1; }
    void SetNeverSleep(bool value) { sleepTimeout = value ? -1 : -2; }
    int SleepTimeout() const { return sleepTimeout; }

    void PauseGame();
    void ResumeGame();
    float GameSpeed() const;
    void SetGameSpeed(float value);
    /// Back to 1; the pause does not change.
    void ResetGameSpeed();
    bool IsGamePause() const { return _isGamePause; }
    void Quit();
    /// Gives the back key to the top window, else to the current view, running the open mini-game panel's close
    /// action on the way; false when neither a window nor a view took it.
    bool UIBack();

    void Internal_OnApplicationPause(bool pauseStatus);
    void Internal_OnApplicationFocus(bool hasFocus);
    void Internal_OnApplicationQuit();

private:
    void Init();
    void OnLowMemory();

    bool _isGamePause = false;
    float _mGameSpeedBeforePause = 1;
    bool runInBackground = false;
    int sleepTimeout = -2;
};

} // namespace OrlimGame
