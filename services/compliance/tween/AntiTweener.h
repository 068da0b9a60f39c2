#pragma once

#include "engine/core/Application.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/AnimationCurve.h"
#include "services/compliance/tween/AntiTweenMath.h"
#include "services/compliance/ui/AntiKit.h"

#include <array>
#include <utility>

namespace OrlimGame::AntiAddiction {

/// Drives one value of its object from a start to an end over `duration`, after `delay`, eased by a method or a
/// curve, once, looping or back and forth; a scene component that steps once a frame while enabled.
class AntiTweener : public AntiBaseObject {
public:
    enum class Style { Once = 0, Loop = 1, PingPong = 2 };
    enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };

    AntiEaseMethod easeMethod = AntiEaseMethod::linear;
    Style style = Style::Once;
    /// The ease while `easeMethod` is `linear`.
    Engine::AnimationCurve animationCurve = StraightLine();
    bool ignoreTimeScale = true;
    bool useFixedTime = false;
    float delay = 0;
    /// 0 reaches the end at once.
    float duration = 1;
    /// Set in a template; `Begin` reuses only tweens of group 0.
    int tweenGroup = 0;
    /// Called when a `Once` tween ends.
    Engine::Chain<> finishEvent;

    /// A tween of type T on `go` to start over: its first T of group 0, or a new one.
    template <typename T>
    static Engine::Ref<T> Begin(Engine::SceneObject& go, float duration);

    void PlayForward() { Internal_Play(true, false); }
    void PlayReverse() { Internal_Play(false, false); }
    void Play(bool forward) { Internal_Play(forward, false); }
    /// On in the current direction.
    void Play() { Internal_Play(IsForward(), false); }
    void Replay() { Internal_Play(IsForward(), true); }
    void Replay(bool forward) { Internal_Play(forward, true); }
    /// From the beginning, forward whatever `forward` says, then at 1 − `factor`.
    void Replay(bool forward, float factor);
    void Stop() { SetEnabled(false); }
    void Stop(bool resetToBegining);
    void ResetToBeginning();
    /// Turns towards the start when it has left it, else towards the end, and plays.
    void Toggle();
    void TogglePlay();
    void Pause() { mPause = true; }
    void UnPause() { mPause = false; }
    void TogglePause() { mPause = !mPause; }
    void Active() { SetEnabled(true); }
    void DeActive() { SetEnabled(false); }
    void Kill();
    void SetupToBeginning();
    void SetupToEnd();
    void SetUpFactor(float factor);
    void Sample(float factor, bool isFinished) { OnUpdate(CalcFactorValue(factor), isFinished); }
    /// The eased value the next frame would apply; changes nothing.
    float GetNextFactor();

    AntiTweener& SetOnFinished(Engine::Delegate<void()> action);
    void RemoveAllOnFinished() { finishEvent.Clear(); }
    AntiTweener& SetAutoKill(bool value);
    AntiTweener& SetEasyType(AntiEaseMethod method);
    AntiTweener& SetDelay(float seconds);
    AntiTweener& SetLoopType(Style value);
    AntiTweener& SetRecycleAble(bool value);

    float tweenFactor() const { return mFactor; }
    /// Clamped to [0, 1] and not applied.
    void SetTweenFactor(float value);
    /// The change of the factor a second; its sign is the direction of play.
    float amountPerDelta();
    Direction direction();
    bool IsForward() { return direction() == Direction::Forward; }
    bool IsPause() const { return mPause; }
    bool IsPlaying() const { return !mPause && Enabled(); }
    bool IsRecycleable() const { return isRecycleAble && !isSequenced; }

    /// Back to a forward linear tween without delay or listeners; the duration and the values stay.
    void ResetValue();
    /// The factor eased by the method, or by the curve for `linear`.
    float CalcFactorValue(float factor) const;

    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    static Engine::AnimationCurve StraightLine() { return {{{0, 0, 1, 1}, {1, 1, 1, 1}}}; }
    static void Describe(Engine::TypeBuilder<AntiTweener>& type);

protected:
    virtual void OnResetHandle() {}
    virtual void OnUpdate(float factor, bool isFinished) = 0;
    virtual void OnBeKilledHandle() {}

    void OnStart() override { Step(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { finishEvent.Clear(); }
    void Update() override { Step(); }

    void Internal_Play(bool forward, bool resetToBeginning);
    /// One frame's advance.
    void Step();

    bool mStarted = false;
    float mStartTime = 0;
    float mDuration = 0;
    float mAmountPerDelta = 1000;
    float mFactor = 0;
    bool mAutoKill = false;
    bool mPause = false;
    float mTime = 0;
    bool isSequenced = false;
    bool isRecycleAble = true;
    Engine::Routine _routine;

private:
    Engine::Task<> StepAtFrameEnd();
    float FrameDelta() const;
};

template <typename T>
Engine::Ref<T> AntiTweener::Begin(Engine::SceneObject& go, float duration) {
    Engine::Ref<T> tween;
    for (const Engine::Ref<T>& candidate : go.GetComponents<T>()) {
        if (candidate->tweenGroup == 0) {
            tween = candidate;
            break;
        }
    }
    if (!tween) {
        tween = go.AddComponent<T>();
        if (!tween) {
            auto type = Engine::Application::Current()->Types().template Find<T>();
            Engine::Log::Error("Unable to add {}", type ? type->name : std::string(typeid(T).name()));
            return {};
        }
    }
    tween->ResetValue();
    tween->duration = duration;
    tween->SetEnabled(true);
    return tween;
}

inline auto DescribeEnum(AntiTweener::Style) {
    return std::array{std::pair{"Once", AntiTweener::Style::Once}, std::pair{"Loop", AntiTweener::Style::Loop},
                      std::pair{"PingPong", AntiTweener::Style::PingPong}};
}

} // namespace OrlimGame::AntiAddiction
