#pragma once

#include "framework/interaction/states/StateActions.h"

#include <string>
#include <vector>

namespace OrlimGame {

/// While entered, alternates looping idle clips with one-shot lazy clips at random pauses: a lazy clip, then an
/// idle clip for randomTimeMin to randomTimeMax seconds, then the next lazy clip. The choices follow from a seed
/// drawn at entry.
class LazyAnimAction : public BaseAction {
public:
    Engine::Ref<Engine::Component> skAnim;
    std::vector<std::string> idleAnims;
    std::vector<std::string> lazyAnims;
    float randomTimeMin = 3;
    float randomTimeMax = 5;
    /// Let the first lazy clip blend from the pose before when the entry follows an unlock.
    bool keepMixOnEnter = true;
    int seed = 0;
    Engine::Ref<Engine::Component> _animation;

    bool HasLazyAnim() const { return !lazyAnims.empty(); }

    /// A timed call by this name, so that leaving the state can cancel it.
    void PlayLazyAnim();
    void PlayNormalAnim();
    void StartDelayLazy();
    void CloseLazyDelay();
    void LazyAnimFinish();

    static void Describe(Engine::TypeBuilder<LazyAnimAction>& type);

protected:
    void OnEnterHandle() override;
    void OnExitHandle() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Component> Skeleton();
};

} // namespace OrlimGame
