/*
 * Gives callers one interface for animating a skeleton, whether it is a world skeleton or a canvas
 * one. The constructor picks SKAnimCtl or SkGraphicCtl once, from the type of the component, and
 * the forwarders then hand their arguments to it through the BaseSkCtl pointer. Of can start from
 * another component on the same object: SkeletonOf finds the skeleton there and the result goes to
 * the constructor. The choice is not made again later, so the null check in the forwarders is what
 * keeps an entity without a controller usable.
 */
#include "framework/interaction/skeleton/SkeletonEntity.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/CanvasSkeleton.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/interaction/skeleton/SkeletonControllers.h"

namespace OrlimGame {

// The casts are tried in turn and the first that succeeds fixes the controller. When neither does,
// _skeletonCtl stays null and construction still completes, so a caller that needs to know must
// look at Controller().
SkeletonEntity::SkeletonEntity(const Engine::Ref<Engine::Component>& skeleton) {
    if (auto world = skeleton.As<Engine::Skeleton>()) {
        _skeletonCtl = SKAnimCtl::Create(world);
    } else if (auto canvas = skeleton.As<Engine::CanvasSkeleton>()) {
        _skeletonCtl = SkGraphicCtl::Create(canvas);
    } else {
        // An empty reference also ends up here, so the label is read only when there is a
        // component.
        Engine::Log::Error("SkeletonEntity does not support the component {}",
                           skeleton ? skeleton->Label() : std::string());
    }
}

// The result is not null even when no skeleton is found: the empty reference goes through the
// constructor, which logs it. Test Controller(), not the returned pointer. Two calls for the same
// component give two separate entities.
std::shared_ptr<SkeletonEntity> SkeletonEntity::Of(const Engine::Ref<Engine::Component>& component) {
    return std::make_shared<SkeletonEntity>(SkeletonOf(component));
}

Engine::Ref<Engine::Component> SkeletonEntity::SkeletonOf(const Engine::Ref<Engine::Component>& component) {
    if (!component) {
        return {};
    }
    // The world skeleton wins when the object carries both kinds.
    if (auto world = component->Owner().GetComponent<Engine::Skeleton>()) {
        return world;
    }
    return component->Owner().GetComponent<Engine::CanvasSkeleton>();
}

// Without a controller, complete is discarded uncalled, so code that waits for it must not assume
// that it will run.
void SkeletonEntity::PlayAnimation(const std::string& animName, bool isLoop, Action complete) {
    if (_skeletonCtl) {
        _skeletonCtl->OnPlayAnimation(animName, isLoop, std::move(complete));
    }
}

void SkeletonEntity::Reset() {
    if (_skeletonCtl) {
        _skeletonCtl->Reset();
    }
}

void SkeletonEntity::Reset(std::shared_ptr<Engine::SkeletonData> asset) {
    if (_skeletonCtl) {
        _skeletonCtl->Reset(std::move(asset));
    }
}

void SkeletonEntity::UpdateImmediately() {
    if (_skeletonCtl) {
        _skeletonCtl->UpdateImmediately();
    }
}

void SkeletonEntity::ClearTrack(int trackIndex) {
    if (_skeletonCtl) {
        _skeletonCtl->ClearTrack(trackIndex);
    }
}

void SkeletonEntity::ClearTracks() {
    if (_skeletonCtl) {
        _skeletonCtl->ClearTracks();
    }
}

void SkeletonEntity::SetDefaultMix(float duration) {
    if (_skeletonCtl) {
        _skeletonCtl->SetDefaultMix(duration);
    }
}

void SkeletonEntity::ChangeSkin(const std::string& skinName) {
    if (_skeletonCtl) {
        _skeletonCtl->ChangeSkin(skinName);
    }
}

void SkeletonEntity::SetMix(const std::string& fromName, const std::string& toName, float duration) {
    if (_skeletonCtl) {
        _skeletonCtl->SetMix(fromName, toName, duration);
    }
}

void SkeletonEntity::ClearTrackMix(int trackIndex) {
    if (_skeletonCtl) {
        _skeletonCtl->ClearTrackMix(trackIndex);
    }
}

// The frame is passed on unconverted, while CurrentFrame and TotalFrame derive theirs from times
// with ToFrame.
void SkeletonEntity::GotoAndPlayFrame(int frame) {
    if (_skeletonCtl) {
        _skeletonCtl->GotoAndPlayFrame(frame);
    }
}

void SkeletonEntity::GotoAndPlayTime(float time) {
    if (_skeletonCtl) {
        _skeletonCtl->GotoAndPlayTime(time);
    }
}

void SkeletonEntity::GotoAndStopFrame(int frame) {
    if (_skeletonCtl) {
        _skeletonCtl->GotoAndStopFrame(frame);
    }
}

void SkeletonEntity::GotoAndStopTime(float time) {
    if (_skeletonCtl) {
        _skeletonCtl->GotoAndStopTime(time);
    }
}

void SkeletonEntity::GotoAndPlayPercent(float percent) {
    if (_skeletonCtl) {
        _skeletonCtl->GotoAndPlayPercent(percent);
    }
}

void SkeletonEntity::GotoAndStopPercent(float percent) {
    if (_skeletonCtl) {
        _skeletonCtl->GotoAndStopPercent(percent);
    }
}

// Gives null without a controller, so check the entry before using it; complete is then dropped
// uncalled, as in PlayAnimation.
std::shared_ptr<Engine::TrackEntry> SkeletonEntity::SetAnimation(int trackIndex, const std::string& animName,
                                                                 bool isLoop, Action complete) {
    return _skeletonCtl ? _skeletonCtl->SetAnimation(trackIndex, animName, isLoop, std::move(complete)) : nullptr;
}

std::shared_ptr<Engine::TrackEntry> SkeletonEntity::AddAnimation(int trackIndex, const std::string& animName,
                                                                 bool isLoop, float delay) {
    return _skeletonCtl ? _skeletonCtl->AddAnimation(trackIndex, animName, isLoop, delay) : nullptr;
}

void SkeletonEntity::AddCompleteListener(PlayCompleteHandle handle) {
    if (_skeletonCtl) {
        _skeletonCtl->AddCompleteListener(std::move(handle));
    }
}

void SkeletonEntity::RemoveCompleteListener(const PlayCompleteHandle& handle) {
    if (_skeletonCtl) {
        _skeletonCtl->RemoveCompleteListener(handle);
    }
}

void SkeletonEntity::AddAnimationEventListener(SkeletonEventHandle handle) {
    if (_skeletonCtl) {
        _skeletonCtl->AddAnimationEventListener(std::move(handle));
    }
}

void SkeletonEntity::RemoveAnimationEventListener(const SkeletonEventHandle& handle) {
    if (_skeletonCtl) {
        _skeletonCtl->RemoveAnimationEventListener(handle);
    }
}

// The entity keeps its pointer, so Controller() still returns the same object and later calls are
// still forwarded to it.
void SkeletonEntity::Destroy() {
    if (_skeletonCtl) {
        _skeletonCtl->Destroy();
    }
}

} // namespace OrlimGame
