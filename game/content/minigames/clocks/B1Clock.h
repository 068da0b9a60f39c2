#pragma once

#include "engine/core/Ref.h"
#include "framework/core/BaseObject.h"
#include "framework/interaction/drag/OrlimDragAround.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

namespace OrlimGame {
class SoundTrack;
}

namespace Quarrow {

class B1ClockNotifier;
class ClockPointerControl;

/// A wall clock whose hands show the game clock and set it when the player turns them: the minute hand passing 12
/// moves the hour on or back, and the hour hand, counted in degrees of the dial, sets the minute too. Its twin, the
/// clock of P2_1, differs only in how it starts.
class B1Clock : public OrlimGame::BaseObject {
public:
    enum class EClockPointerType { Hour = 1, Minute = 2, Second = 3 };

    Engine::Ref<ClockPointerControl> hourControl;
    Engine::Ref<ClockPointerControl> minuteControl;
    /// Drags of it reach the clock but set nothing.
    Engine::Ref<ClockPointerControl> secondControl;
    Engine::Ref<B1ClockNotifier> notifier;

    /// From a hand: its value, in degrees of the dial for the hour hand and in minutes for the minute hand.
    void SetTime(EClockPointerType pointerType, int time);
    /// The first frame's step: the hands show the game clock.
    virtual void UpdateTime();
    void UpdateMinute(int minute);
    void UpdateHour(int hour);
    void Refresh();
    /// The hour hand's value of the game clock, in degrees of the dial.
    int TimeToHour360() const;
    static void Hour360To12(int value, int& hour, int& minute);

    static void Describe(Engine::TypeBuilder<B1Clock>& type);

protected:
    void OnStart() override;
};

constexpr auto DescribeEnum(B1Clock::EClockPointerType) {
    using Type = B1Clock::EClockPointerType;
    return std::array{std::pair{"Hour", Type::Hour}, std::pair{"Minute", Type::Minute},
                      std::pair{"Second", Type::Second}};
}

/// A hand of a wall clock: the player turns it around its anchor, and it tells its clock the value it points at.
/// It turns itself only when the clock refreshes it.
class ClockPointerControl : public OrlimGame::OrlimDragAround {
public:
    Engine::Ref<B1Clock> clock;
    B1Clock::EClockPointerType pointerType = B1Clock::EClockPointerType::Hour;
    /// Ticks while the hand is dragged.
    std::string clockAudio;
    float _timeToDegrees = 1;
    int _time = -1;
    std::shared_ptr<OrlimGame::SoundTrack> _track;

    int Time() const { return _time; }
    void SetTime(int time);
    void Refresh();
    float CurrentAngle() const override;

    static void Describe(Engine::TypeBuilder<ClockPointerControl>& type);

protected:
    void OnAwake() override;
    void OnDragAngleMoveHandle(float angle, int32_t count) override;
};

/// The clock of P2_1: it sets the game clock to 3:12 whenever it starts.
class P2_1_Clock : public B1Clock {
public:
    void UpdateTime() override;

    static void Describe(Engine::TypeBuilder<P2_1_Clock>& type);
};

/// A hand of the clock of P2_1.
class P2_1_ClockPointerControl : public ClockPointerControl {
public:
    static void Describe(Engine::TypeBuilder<P2_1_ClockPointerControl>& type);
};

} // namespace Quarrow
