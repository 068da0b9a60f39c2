#pragma once

#include <functional>

namespace Engine {

/// How often the run draws: the frames a second it aims at and whether it waits for the display's refresh. The
/// main loop and the window read it each frame; a game sets it.
class FramePace {
public:
    /// What the loop aims at when nothing was asked, and the refresh rate of a display that cannot tell its own.
    static constexpr int defaultFrameRate = 60;

    /// Frames a second; -1 for the default.
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int value) { targetFrameRate = value; }
    /// The frames a second the loop paces itself to.
    int FrameRate() const { return targetFrameRate > 0 ? targetFrameRate : defaultFrameRate; }
    /// 0 does not wait for the display; 1 or more waits for each refresh.
    int VSyncCount() const { return vSyncCount; }
    void SetVSyncCount(int value);
    /// The display's refreshes a second, as the window reports them.
    int ScreenRefreshRate() const;

    /// Set by whoever owns the window: asked when the refresh rate is read, told when the wait changes.
    std::function<int()> refreshRate;
    std::function<void(bool)> onVSyncChanged;

private:
    int targetFrameRate = -1;
    int vSyncCount = 1;
};

} // namespace Engine
