/*
 * Advances a factor between 0 and 1 and hands its eased value to the subclass through OnUpdate.
 * Step does this each frame while enabled: it waits out the delay, adds delta × amountPerDelta,
 * then finishes, wraps or turns back according to the style. The sign of mAmountPerDelta holds the
 * direction, so the play methods set it before they reset or step. Disabling clears mStarted but
 * keeps the factor, so a later run waits for the delay again and goes on from there.
 */
#include "services/compliance/tween/AntiTweener.h"

#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/World.h"
#include "engine/tween/CurveCodec.h"

#include <algorithm>
#include <cmath>

namespace OrlimGame::AntiAddiction {
namespace {

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Gives 0.25 for 1.25, the part left over after whole passes.
float Fraction(float value) {
    return value - std::floor(value);
}

} // namespace

float AntiTweener::FrameDelta() const {
    const Engine::Time& time = Engine::Application::Current()->GetTime();
    // Fixed time takes precedence, whatever `ignoreTimeScale` says.
    if (useFixedTime) {
        return time.FixedDeltaTime();
    }
    return ignoreTimeScale ? time.UnscaledDeltaTime() : time.DeltaTime();
}

float AntiTweener::amountPerDelta() {
    if (duration == 0) {
        return 1000;
    }
    // Recomputed only when the duration has changed, keeping the sign so the direction survives:
    // 0.5 seconds gives 2, or −2 in reverse.
    if (mDuration != duration) {
        mDuration = duration;
        mAmountPerDelta = std::abs(1 / duration) * (mAmountPerDelta < 0 ? -1.0f : 1.0f);
    }
    return mAmountPerDelta;
}

AntiTweener::Direction AntiTweener::direction() {
    return duration == 0 || amountPerDelta() >= 0 ? Direction::Forward : Direction::Reverse;
}

float AntiTweener::CalcFactorValue(float factor) const {
    // Only the input is clamped; back, elastic and spring eases can still return values outside 0
    // to 1.
    factor = Clamp01(factor);
    if (easeMethod != AntiEaseMethod::linear) {
        return AntiTweenMath::Ease(easeMethod, 0, 1, factor);
    }
    return animationCurve.keys.empty() ? factor : animationCurve.Evaluate(factor);
}

void AntiTweener::Step() {
    float delta = FrameDelta();
    // The first step takes no time, so the tween shows its starting factor before moving. The
    // delay is copied here, so changing it during a run has no effect until the next start.
    if (!mStarted) {
        delta = 0;
        mStarted = true;
        mTime = 0;
        mStartTime = delay;
    }
    if (mPause) {
        return;
    }
    mTime += delta;
    if (mTime < mStartTime) {
        return;
    }
    mFactor += duration == 0 ? 1 : delta * amountPerDelta();
    // A zero duration needs its own test, because a factor of 0 + 1 is not above 1. A factor
    // landing exactly on 1 is sampled now and finishes on the next step.
    if (style == Style::Once && (duration == 0 || mFactor > 1 || mFactor < 0)) {
        mFactor = Clamp01(mFactor);
        Sample(mFactor, true);
        // Switched off before the listeners run, so that one which plays the tween again is not
        // undone.
        SetEnabled(false);
        finishEvent.CallEach(
            [this](const std::exception& error) { Engine::Log::Error("{}: {}", Label(), error.what()); });
        // Comes after the listeners, because OnDestroy clears them.
        if (mAutoKill) {
            Kill();
        }
        return;
    }
    if (style == Style::Loop && mFactor > 1) {
        mFactor = Fraction(mFactor);
    }
    if (style == Style::PingPong) {
        // The excess is reflected: 1.25 becomes 0.75 and the direction turns; −0.25 becomes 0.25
        // and it turns again.
        if (mFactor > 1) {
            mFactor = 1 - Fraction(mFactor);
            mAmountPerDelta = -mAmountPerDelta;
        } else if (mFactor < 0) {
            mFactor = Fraction(-mFactor);
            mAmountPerDelta = -mAmountPerDelta;
        }
    }
    Sample(mFactor, false);
}

float AntiTweener::GetNextFactor() {
    // Repeats Step's advance and wrapping on a local factor, so a change to either must be made in
    // both. Before the start the delta is 0, as in the first step.
    float delta = mStarted ? FrameDelta() : 0;
    float factor = mFactor + (duration == 0 ? 1 : delta * amountPerDelta());
    if (style == Style::Loop && factor > 1) {
        factor = Fraction(factor);
    } else if (style == Style::PingPong) {
        factor = factor > 1 ? 1 - Fraction(factor) : factor < 0 ? Fraction(-factor) : factor;
    }
    return CalcFactorValue(factor);
}

void AntiTweener::Internal_Play(bool forward, bool resetToBeginning) {
    // The sign must be set before the reset, which picks its starting factor from it. The closing
    // Step applies a value now instead of at the next update.
    mAmountPerDelta = std::abs(amountPerDelta()) * (forward ? 1.0f : -1.0f);
    SetEnabled(true);
    if (resetToBeginning) {
        ResetToBeginning();
    }
    Step();
}

void AntiTweener::Replay(bool /*forward*/, float factor) {
    Internal_Play(true, true);
    // Set after the play, whose reset would overwrite it; a `factor` of 0.25 leaves the tween at
    // 0.75.
    mFactor = Clamp01(1 - factor);
    Sample(mFactor, false);
}

void AntiTweener::Stop(bool resetToBegining) {
    Stop();
    if (resetToBegining) {
        ResetToBeginning();
    }
}

void AntiTweener::ResetToBeginning() {
    mStarted = false;
    // A reversed tween begins at 1. The value is applied even when the tween is disabled.
    mFactor = amountPerDelta() < 0 ? 1.0f : 0.0f;
    Sample(mFactor, false);
}

void AntiTweener::Toggle() {
    mAmountPerDelta = std::abs(amountPerDelta()) * (mFactor > 0 ? -1.0f : 1.0f);
    SetEnabled(true);
}

void AntiTweener::TogglePlay() {
    if (Enabled()) {
        SetEnabled(false);
    } else {
        Play();
    }
}

void AntiTweener::Kill() {
    // The subclass hook runs before the component is handed over for destruction.
    OnBeKilledHandle();
    Engine::Application::Current()->GetWorld().Destroy(Engine::Ref<Engine::Component>(this));
}

void AntiTweener::SetupToBeginning() {
    mFactor = 0;
    // An active tween applies the new factor in its next step, so only an idle one is sampled
    // here.
    if (!IsActiveAndEnabled()) {
        Sample(mFactor, false);
    }
}

void AntiTweener::SetupToEnd() {
    mFactor = 1;
    if (!IsActiveAndEnabled()) {
        Sample(mFactor, false);
    }
}

void AntiTweener::SetUpFactor(float factor) {
    mFactor = Clamp01(factor);
    Sample(mFactor, false);
}

void AntiTweener::SetTweenFactor(float value) {
    mFactor = Clamp01(value);
}

AntiTweener& AntiTweener::SetOnFinished(Engine::Delegate<void()> action) {
    // Adds to the listeners already there; finishing does not remove them, so a replay calls them
    // again. Begin clears them, so add after it.
    finishEvent.Add(std::move(action));
    return *this;
}

AntiTweener& AntiTweener::SetAutoKill(bool value) {
    mAutoKill = value;
    return *this;
}

AntiTweener& AntiTweener::SetEasyType(AntiEaseMethod method) {
    easeMethod = method;
    return *this;
}

AntiTweener& AntiTweener::SetDelay(float seconds) {
    delay = seconds;
    return *this;
}

AntiTweener& AntiTweener::SetLoopType(Style value) {
    style = value;
    return *this;
}

AntiTweener& AntiTweener::SetRecycleAble(bool value) {
    isRecycleAble = value;
    return *this;
}

void AntiTweener::ResetValue() {
    mStarted = false;
    mFactor = 0;
    // Still uses the old duration; Begin sets the new one afterwards and amountPerDelta then
    // refreshes the rate.
    mAmountPerDelta = std::abs(amountPerDelta());
    style = Style::Once;
    easeMethod = AntiEaseMethod::linear;
    animationCurve = StraightLine();
    mAutoKill = false;
    mPause = false;
    ignoreTimeScale = true;
    useFixedTime = false;
    delay = 0;
    mTime = 0;
    StopRoutine(_routine);
    finishEvent.Clear();
    OnResetHandle();
}

void AntiTweener::OnEnable() {
    if (IsStarted()) {
        // Dropping the pending routine first keeps quick off-and-on switching from queuing several
        // extra steps.
        StopRoutine(_routine);
        _routine = StartRoutine(StepAtFrameEnd());
    }
}

void AntiTweener::OnDisable() {
    mStarted = false;
    StopRoutine(_routine);
}

Engine::Task<> AntiTweener::StepAtFrameEnd() {
    co_await Engine::EndOfFrame();
    Step();
}

void AntiTweener::Describe(Engine::TypeBuilder<AntiTweener>& type) {
    // The cast picks the Stop without a parameter from its two overloads.
    type.Base<AntiBaseObject>()
        .Field("easeMethod", &AntiTweener::easeMethod)
        .Field("style", &AntiTweener::style)
        .Field("animationCurve", &AntiTweener::animationCurve)
        .Field("ignoreTimeScale", &AntiTweener::ignoreTimeScale)
        .Field("useFixedTime", &AntiTweener::useFixedTime)
        .Field("delay", &AntiTweener::delay)
        .Field("duration", &AntiTweener::duration)
        .Field("tweenGroup", &AntiTweener::tweenGroup)
        .Method("PlayForward", &AntiTweener::PlayForward)
        .Method("PlayReverse", &AntiTweener::PlayReverse)
        .Method("Stop", static_cast<void (AntiTweener::*)()>(&AntiTweener::Stop))
        .Method("Active", &AntiTweener::Active)
        .Method("DeActive", &AntiTweener::DeActive);
}

} // namespace OrlimGame::AntiAddiction
