/*
 * Runs a cycle of clips on one skeleton while the state is entered. Entry plays a lazy clip, its
 * completion callback starts an idle clip and a timed call, and that call plays the next lazy
 * clip. The seed is shared by both choices, and leaving the state cancels the timed call.
 */
#include "framework/interaction/states/LazyAnimAction.h"

#include "engine/core/Application.h"
#include "framework/core/tools/ListTools.h"
#include "framework/interaction/skeleton/SkeletonAnimControl.h"
#include "framework/interaction/states/SkeletonLookup.h"

namespace OrlimGame {
namespace {

constexpr const char* playLazyName = "PlayLazyAnim";

Engine::Random& RunRandom() {
    return Engine::Application::Current()->GetRandom();
}

} // namespace

Engine::Ref<Engine::Component> LazyAnimAction::Skeleton() {
    return SkeletonLookup::Find(*this, skAnim, _animation);
}

void LazyAnimAction::OnEnterHandle() {
    BaseAction::OnEnterHandle();
    if (lazyAnims.empty()) {
        PlayNormalAnim();
        return;
    }
    seed = RunRandom().Range(1, 10);
    if (enterProperty.justUnlock && keepMixOnEnter) {
        PlayLazyAnim();
        return;
    }
    // The first lazy clip shows at once, without blending from the pose before.
    auto skeleton = Skeleton();
    // The default mix belongs to the skeleton and outlasts this clip, so it is saved here and put
    // back after the immediate update; otherwise later clips would not blend either.
    const float mix = SkeletonAnimControl::GetDefaultMix(skeleton);
    SkeletonAnimControl::SetDefaultMix(skeleton, 0);
    PlayLazyAnim();
    SkeletonAnimControl::UpdateAnimationImmediately(skeleton);
    SkeletonAnimControl::SetDefaultMix(skeleton, mix);
}

void LazyAnimAction::OnExitHandle() {
    BaseAction::OnExitHandle();
    CloseLazyDelay();
}

void LazyAnimAction::OnDestroy() {
    BaseAction::OnDestroy();
    SkeletonLookup::Release(_animation);
}

void LazyAnimAction::PlayLazyAnim() {
    if (lazyAnims.empty()) {
        return;
    }
    // Only lazy clips advance the seed. Drawn as 4, it is 5 for the first lazy clip and for the
    // idle clip after it, then 6 for the next lazy clip.
    ++seed;
    const int index = OrlimTool::RandomRange(0, static_cast<int>(lazyAnims.size()), seed);
    SkeletonAnimControl::PlayAnimation(Skeleton(), lazyAnims[static_cast<size_t>(index)], false,
                                       Engine::Bind(this, &LazyAnimAction::LazyAnimFinish));
}

void LazyAnimAction::PlayNormalAnim() {
    if (idleAnims.empty()) {
        return;
    }
    const int index = OrlimTool::RandomRange(0, static_cast<int>(idleAnims.size()), seed);
    SkeletonAnimControl::PlayAnimation(Skeleton(), idleAnims[static_cast<size_t>(index)], true);
}

void LazyAnimAction::LazyAnimFinish() {
    PlayNormalAnim();
    StartDelayLazy();
}

void LazyAnimAction::StartDelayLazy() {
    // Leaving cancels only the timed call, so a completion callback that arrives afterwards must
    // not schedule another.
    if (!IsEnter()) {
        return;
    }
    // Keeps at most one pending call by this name.
    CancelInvoke(playLazyName);
    Invoke(playLazyName, RunRandom().Range(randomTimeMin, randomTimeMax));
}

void LazyAnimAction::CloseLazyDelay() {
    CancelInvoke(playLazyName);
}

} // namespace OrlimGame
