/*
 * Runs a clock whose hands can be dragged, with the time itself held in the static Clock. A
 * dragged hand turns its angle into units and calls SetTime on the clock, which stores the new
 * time and then refreshes the hour and minute hands from it. The dragged hand is thus set by the
 * same path as the other one, and the hour hand creeps along as minutes pass.
 */
#include "game/content/minigames/clocks/B1Clock.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Visitor.h"
#include "framework/core/tools/AngleTools.h"
#include "framework/core/tools/TransformExtension.h"
#include "framework/data/audio/AudioAttributes.h"
#include "framework/data/audio/AudioSystem.h"
#include "framework/data/audio/SoundManager.h"
#include "framework/data/audio/SoundTrack.h"
#include "game/content/minigames/clocks/B1ClockNotifier.h"
#include "game/core/progress/clock/Clock.h"

namespace Quarrow {

void B1Clock::OnStart() {
    BaseObject::OnStart();
    UpdateTime();
}

void B1Clock::UpdateTime() {
    // The getters don't load: load first, or the stored time would be read as 0 and overwritten.
    Clock::CurrentTime();
    UpdateMinute(Clock::Minute());
    UpdateHour(Clock::Hour());
}

void B1Clock::SetTime(EClockPointerType pointerType, int time) {
    if (notifier) {
        notifier->ResetNotifier();
    }
    switch (pointerType) {
    case EClockPointerType::Minute: UpdateMinute(time); break;
    case EClockPointerType::Hour:
        // One degree of the hour hand is two minutes: 95 gives minute 10 and hour 3. The hour is
        // written last, so it replaces any carry that UpdateMinute made on the way.
        UpdateMinute((time % 30) * 2);
        UpdateHour(time / 30);
        break;
    case EClockPointerType::Second: break;
    }
}

void B1Clock::UpdateMinute(int minute) {
    // The old minute must be read before SetMinute, as the jump between the two shows a pass over
    // twelve. From 58 to 2 the hour goes up by one, from 3 to 57 it goes down by one; from 40 to
    // 10 it stays.
    const int before = Clock::Minute();
    if (before >= 45 && (minute <= 15 || minute == 60)) {
        UpdateHour(Clock::Hour() + 1);
    } else if (minute >= 45 && (before == 60 || before <= 15)) {
        UpdateHour(Clock::Hour() - 1);
    }
    Clock::SetMinute(minute);
    Refresh();
}

void B1Clock::UpdateHour(int hour) {
    Clock::SetHour(hour);
    Refresh();
}

void B1Clock::Refresh() {
    if (hourControl) {
        hourControl->SetTime(TimeToHour360());
    }
    if (minuteControl) {
        minuteControl->SetTime(Clock::Minute());
    }
}

int B1Clock::TimeToHour360() const {
    // Half a degree per minute and 30 per hour: 3:10 gives 5 + 90 = 95. An odd minute loses its
    // half degree in the cast.
    return static_cast<int>(static_cast<float>(Clock::Minute()) * 0.5f + static_cast<float>(Clock::Hour() * 30));
}

void B1Clock::Hour360To12(int value, int& hour, int& minute) {
    // The reverse of TimeToHour360, to steps of two minutes: 95 becomes hour 3, minute 10.
    hour = value / 30;
    minute = (value % 30) * 2;
}

void B1Clock::Describe(Engine::TypeBuilder<B1Clock>& type) {
    type.Base<BaseObject>()
        .Field("hourControl", &B1Clock::hourControl)
        .Field("minuteControl", &B1Clock::minuteControl)
        .Field("secondControl", &B1Clock::secondControl)
        .Field("notifier", &B1Clock::notifier)
        .Method("UpdateTime", &B1Clock::UpdateTime)
        .Method("Refresh", &B1Clock::Refresh);
}

void ClockPointerControl::OnAwake() {
    OrlimDragAround::OnAwake();
    // Degrees per unit of time. The hour hand counts in degrees already, the others in sixtieths
    // of a turn.
    _timeToDegrees = pointerType == B1Clock::EClockPointerType::Hour ? 1.0f : 6.0f;
}

void ClockPointerControl::SetTime(int time) {
    // An unchanged time leaves the rotation alone.
    if (time != _time) {
        _time = time;
        Refresh();
    }
}

void ClockPointerControl::Refresh() {
    // Negated, so that a growing time turns the hand towards negative angles; the drag handler
    // negates again to get back.
    OrlimGame::TransformExtension::SetLocalAngleZ(Owner(), -(_timeToDegrees * static_cast<float>(_time)));
}

float ClockPointerControl::CurrentAngle() const {
    return OrlimGame::OrlimTool::RotationBetween360(-(_timeToDegrees * static_cast<float>(_time)));
}

void ClockPointerControl::OnDragAngleMoveHandle(float angle, int32_t count) {
    OrlimDragAround::OnDragAngleMoveHandle(angle, count);
    if (angle == 0) {
        return;
    }
    // An angle of -93 becomes 93, which is minute 15 on the minute hand (93 / 6, cut down) and
    // 3:06 on the hour hand.
    const float value = OrlimGame::OrlimTool::RotationBetween360(-angle);
    if (clock) {
        clock->SetTime(pointerType, static_cast<int>(value / _timeToDegrees));
    }
    // A new sound starts only once the last one has ended, so a long drag does not pile them up.
    if (!clockAudio.empty() && (!_track || !_track->IsPlaying())) {
        if (const auto& audio = OrlimGame::Visitor::Audio()) {
            _track = audio->Sound().Play(clockAudio, false);
        }
    }
}

void ClockPointerControl::Describe(Engine::TypeBuilder<ClockPointerControl>& type) {
    type.Base<OrlimDragAround>()
        .Field("clock", &ClockPointerControl::clock)
        .Field("pointerType", &ClockPointerControl::pointerType)
        .Field("clockAudio", &ClockPointerControl::clockAudio)
        .Attribute(OrlimGame::AudioIdAttribute());
}

void P2_1_Clock::UpdateTime() {
    // Sets 3:12 whatever was stored. The hour comes second, so a carry from the minute step, say
    // from 50 to 12, is overwritten.
    UpdateMinute(12);
    UpdateHour(3);
}

void P2_1_Clock::Describe(Engine::TypeBuilder<P2_1_Clock>& type) {
    type.Base<B1Clock>();
}

void P2_1_ClockPointerControl::Describe(Engine::TypeBuilder<P2_1_ClockPointerControl>& type) {
    type.Base<ClockPointerControl>();
}

} // namespace Quarrow
