#pragma once

#include "engine/core/Task.h"
#include "game/core/scene/tweens/TweenBase.h"

namespace Quarrow {

/// A pause in a chain of tweens: after its time it completes and plays the next one. The wait ends with the
/// component's object, and goes on while that is switched off.
class TweenWait : public TweenBase {
public:
    float waitTime = 0;
    Engine::Ref<TweenBase> onComplete;

    using TweenBase::Play;
    void Play() override;

    static void Describe(Engine::TypeBuilder<TweenWait>& type);

protected:
    void OnComplete() override;

private:
    Engine::Task<> Wait(float seconds);
};

} // namespace Quarrow
