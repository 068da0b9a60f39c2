#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace Engine {

/// The clocks of a run: scaled and unscaled time, the smoothed frame time, the frame count and the local date.
/// The application advances it once a frame from a step that tests and the driver replace with a fixed one.
class Time {
public:
    using LocalClock = std::function<std::chrono::system_clock::time_point()>;

    float DeltaTime() const { return deltaTime; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    float SmoothDeltaTime() const { return smoothDeltaTime; }
    /// Scaled seconds since the run started.
    double Now() const { return now; }
    double UnscaledNow() const { return unscaledNow; }
    int64_t FrameCount() const { return frameCount; }
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale < 0 ? 0 : scale; }
    float FixedDeltaTime() const { return fixedDeltaTime; }
    void SetFixedDeltaTime(float step) { fixedDeltaTime = step; }

    /// The local wall clock, replaceable so that a test can be at any date.
    std::chrono::system_clock::time_point LocalNow() const {
        return localClock ? localClock() : std::chrono::system_clock::now();
    }
    void SetLocalClock(LocalClock clock) { localClock = std::move(clock); }

    /// Starts a frame that lasted `seconds` of real time; a long stall counts as a tenth of a second at most.
    void BeginFrame(float seconds);

    /// Fixed steps owed since the last frame; each call takes one.
    bool TakeFixedStep();

private:
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float smoothDeltaTime = 1.0f / 60;
    double now = 0;
    double unscaledNow = 0;
    double fixedOwed = 0;
    int64_t frameCount = 0;
    float timeScale = 1;
    float fixedDeltaTime = 1.0f / 60;
    LocalClock localClock;
};

} // namespace Engine
