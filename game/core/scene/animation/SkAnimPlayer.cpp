/*
 * Plays skeleton clips through a controller that lives as long as its object: OnAwake makes it,
 * Play uses it and OnDestroy ends it. SkAnimPlayer adds a stored clip name and loop flag, and
 * passes them to the base's Play.
 */
#include "game/core/scene/animation/SkAnimPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/interaction/skeleton/SkeletonControllers.h"

namespace Quarrow {

void SkAnimPlayerBase::OnAwake() {
    BaseObject::OnAwake();
    if (!skeleton) {
        Engine::Log::Error("Skeleton Animation Is Invalid !");
        return;
    }
    _ctl = OrlimGame::SKAnimCtl::Create(skeleton);
}

void SkAnimPlayerBase::OnDestroy() {
    BaseObject::OnDestroy();
    // There is no controller to end when OnAwake found no skeleton.
    if (_ctl) {
        _ctl->Destroy();
    }
}

void SkAnimPlayerBase::Play(const std::string& animName, bool isLoop, Complete onComplete) {
    if (!_ctl) {
        Engine::Log::Error("{}: Skeleton Animation Is Invalid !", Owner().Path());
        return;
    }
    // Every clip goes to track 0, whichever overload of Play was called.
    _ctl->SetAnimation(0, animName, isLoop, std::move(onComplete));
}

void SkAnimPlayerBase::Describe(Engine::TypeBuilder<SkAnimPlayerBase>& type) {
    type.Base<BaseObject>().Field("skeleton", &SkAnimPlayerBase::skeleton);
}

void SkAnimPlayer::Describe(Engine::TypeBuilder<SkAnimPlayer>& type) {
    // The cast picks the Play without arguments from among the overloads, own and inherited.
    type.Base<SkAnimPlayerBase>()
        .Field("animName", &SkAnimPlayer::animName)
        .Field("isLoop", &SkAnimPlayer::isLoop)
        .Method("Play", static_cast<void (SkAnimPlayer::*)()>(&SkAnimPlayer::Play));
}

} // namespace Quarrow
