/*
 * Implements the two controllers that turn play, reset and sorting requests into calls on a world
 * or a canvas skeleton. Both reach their component through a reference that may have gone empty,
 * so they test it before each use. They differ in how handlers survive a re-initialisation: the
 * world kind listens for the component's rebuild notice and subscribes again at the end of the
 * frame, while the canvas kind does so itself within OnResetHandle.
 */
#include "framework/interaction/skeleton/SkeletonControllers.h"

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/CanvasSkeleton.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/core/DriverManager.h"

namespace OrlimGame {
namespace {

using RebuildHandler = Engine::Delegate<void()>;

/// Re-initialises a component as at first, with other data when given; its bones go back to rest.
void Reinitialise(Engine::SkeletonPlayer& player, std::shared_ptr<Engine::SkeletonData> asset) {
    // Passing the data already in use counts as passing none: the component is rebuilt rather than
    // given its data again.
    if (asset && asset != player.Data()) {
        player.SetData(std::move(asset));
    } else {
        player.Rebuild();
    }
    // The component may still have no data here, and then there is no pose to reset.
    if (player.Data()) {
        player.Pose().SetBonesToSetupPose();
    }
}

} // namespace

std::shared_ptr<SKAnimCtl> SKAnimCtl::Create(Engine::Ref<Engine::Skeleton> skAnim) {
    auto controller = Engine::Make<SKAnimCtl>(std::move(skAnim));
    controller->OnAddRebuildEvent();
    return controller;
}

// A world skeleton draws its own mesh, so it is the renderer that sorting moves, whatever else its object draws.
SKAnimCtl::SKAnimCtl(Engine::Ref<Engine::Skeleton> skAnim) : skAnim(std::move(skAnim)), meshRender(this->skAnim) {}

void SKAnimCtl::SetSkAnim(Engine::Ref<Engine::Skeleton> value) {
    if (value == skAnim) {
        return;
    }
    // Must come before the assignment: Player and OnRemoveRebuildEvent act on whatever skAnim
    // names at the time, so later they would reach the new component instead of the old one.
    AnimationChangedBefore();
    skAnim = std::move(value);
    OnAddRebuildEvent();
}

Engine::SkeletonPlayer* SKAnimCtl::Player() const {
    return skAnim.TryGet();
}

void SKAnimCtl::OnPlayAnimation(const std::string& animName, bool isLoop, Action complete) {
    // Stored before the clip changes, so a completion raised from then on finds this record. An
    // empty callback still replaces the earlier one, and the record is kept even when the
    // component is gone or has no data.
    completeHandles[0] = TrackParam{std::move(complete), animName};
    AddCompleteHandle();
    if (Engine::Skeleton* skeleton = skAnim.TryGet(); skeleton && skeleton->Data()) {
        skeleton->SetLoop(isLoop);
        skeleton->SetClip(animName);
    }
}

void SKAnimCtl::OnResetHandle(std::shared_ptr<Engine::SkeletonData> asset) {
    if (Engine::Skeleton* skeleton = skAnim.TryGet()) {
        Reinitialise(*skeleton, std::move(asset));
    }
}

void SKAnimCtl::OnAddRebuildEvent() {
    if (Engine::Skeleton* skeleton = skAnim.TryGet()) {
        // Taking the handler off first keeps repeated calls from subscribing it twice, which would
        // run OnRebuild twice for one rebuild.
        OnRemoveRebuildEvent();
        // Needs a shared pointer that already owns the controller, so this cannot be called from
        // the constructor.
        auto self = std::static_pointer_cast<SKAnimCtl>(shared_from_this());
        skeleton->onRebuilt.Add(RebuildHandler::Owning(self, &SKAnimCtl::OnRebuild));
    }
}

void SKAnimCtl::OnRemoveRebuildEvent() {
    if (Engine::Skeleton* skeleton = skAnim.TryGet()) {
        skeleton->onRebuilt.Remove(RebuildHandler::Bind(this, &SKAnimCtl::OnRebuild));
    }
}

void SKAnimCtl::OnRebuild() {
    // Copied first because the removals below reset the flags. With only completion registered,
    // the copies are true and false, and the routine later restores completion alone.
    const bool complete = hasRegisterCompleteEvent;
    const bool events = hasRegisterAnimEvent;
    if (!complete && !events) {
        return;
    }
    if (complete) {
        RemoveCompleteHandle();
    }
    if (events) {
        RemoveAnimationEvent();
    }
    if (auto driver = DriverManager::Instance()) {
        driver->StartOneRoutine(Resubscribe(complete, events));
    }
}

// The flags are taken by value, so they live in the coroutine's own frame and outlast OnRebuild's
// locals across the wait.
Engine::Task<> SKAnimCtl::Resubscribe(bool complete, bool events) {
    co_await Engine::EndOfFrame();
    if (complete) {
        AddCompleteHandle();
    }
    if (events) {
        AddAnimationEvent();
    }
}

void SKAnimCtl::UpdateSortingLayer(const std::string& sortingLayer) {
    if (meshRender && !sortingLayer.empty()) {
        meshRender->SetSortingLayer(sortingLayer);
    }
}

void SKAnimCtl::UpdateSortingOrder(int sortingOrder) {
    if (meshRender) {
        meshRender->SetOrder(sortingOrder);
    }
}

void SKAnimCtl::UpdateSortingLayer(const std::string& sortingLayer, int sortingOrder) {
    // An empty layer name skips only this half: a call with an empty name and order 5 keeps the
    // layer and still sets the order to 5.
    UpdateSortingLayer(sortingLayer);
    UpdateSortingOrder(sortingOrder);
}

std::shared_ptr<SkGraphicCtl> SkGraphicCtl::Create(Engine::Ref<Engine::CanvasSkeleton> skAnim) {
    return Engine::Make<SkGraphicCtl>(std::move(skAnim));
}

SkGraphicCtl::SkGraphicCtl(Engine::Ref<Engine::CanvasSkeleton> skAnim) : skAnim(std::move(skAnim)) {}

void SkGraphicCtl::SetSkAnim(Engine::Ref<Engine::CanvasSkeleton> value) {
    if (value == skAnim) {
        return;
    }
    AnimationChangedBefore();
    skAnim = std::move(value);
    OnAddRebuildEvent();
}

Engine::SkeletonPlayer* SkGraphicCtl::Player() const {
    return skAnim.TryGet();
}

void SkGraphicCtl::OnPlayAnimation(const std::string& animName, bool isLoop, Action complete) {
    Engine::CanvasSkeleton* skeleton = skAnim.TryGet();
    // Returns before anything is recorded, so without data the callback is dropped and the earlier
    // record stays, unlike in the world controller.
    if (!skeleton || !skeleton->Data()) {
        return;
    }
    skeleton->SetStartingClip(animName);
    skeleton->SetLoop(isLoop);
    SetAnimation(0, animName, isLoop, std::move(complete));
    // Clears what the previous clip left on bones and slots. It has to precede the zero-time
    // advance, which applies the new clip's first frame over the setup pose without moving time
    // on.
    SetToSetupPose();
    skeleton->Advance(0);
}

void SkGraphicCtl::OnResetHandle(std::shared_ptr<Engine::SkeletonData> asset) {
    Engine::CanvasSkeleton* skeleton = skAnim.TryGet();
    if (!skeleton) {
        return;
    }
    Reinitialise(*skeleton, std::move(asset));
    if (hasRegisterCompleteEvent) {
        // Adding alone would do nothing, because the flag still says the handler is subscribed;
        // removing it first resets the flag so that the add reaches the present state.
        RemoveCompleteHandle();
        AddCompleteHandle();
    }
    if (hasRegisterAnimEvent) {
        RemoveAnimationEvent();
        AddAnimationEvent();
    }
}

} // namespace OrlimGame
