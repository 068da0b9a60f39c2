#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "framework/core/BaseObject.h"
#include "framework/interaction/triggers/TriggerObject.h"

#include <vector>

namespace Engine {
class TweenManager;
}

namespace Quarrow {

/// A scene component that plays one value animation on the frame loop and tells its listeners when it ends.
class TweenBase : public OrlimGame::BaseObject {
public:
    using Callback = Engine::Delegate<void()>;

    /// Run at every completion; a callback stays for later plays.
    Engine::Chain<> onCompleteEvent;

    virtual void Play() = 0;
    /// Plays, and holds the callback once, in place of an equal one held before.
    void Play(Callback onComplete);
    /// Runs the completion callbacks, then the component's own hook; every kind calls it when its tween ends.
    void Complete();
    /// Plays each in order; a missing entry is skipped.
    static void Play(const std::vector<Engine::Ref<TweenBase>>& tweens);

    static void Describe(Engine::TypeBuilder<TweenBase>& type);

protected:
    virtual void OnComplete() {}
    /// The run's tweens; none in a run without them.
    static Engine::TweenManager* Tweens();
};

/// A trigger that plays its tweens whenever it is turned on, as often as that happens.
class TweenPlayTrigger : public OrlimGame::TriggerObject {
public:
    std::vector<Engine::Ref<TweenBase>> tweens;

    /// Plays the tweens without turning the trigger on.
    void Play();
    bool CanTurnOn() const override { return true; }
    void TurnOnHandle() override;

    static void Describe(Engine::TypeBuilder<TweenPlayTrigger>& type);

protected:
    void OnAwake() override;
};

} // namespace Quarrow
