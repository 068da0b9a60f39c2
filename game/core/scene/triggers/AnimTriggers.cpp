/*
 * Two triggers act on skeleton animation once the base class has handled the turn on. One empties
 * a track straight away. The other starts a player and hands it a callback, through which the
 * follow-up triggers are turned on later.
 */
#include "game/core/scene/triggers/AnimTriggers.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/skeleton/Skeleton.h"
#include "game/core/scene/animation/SkAnimPlayer.h"

namespace Quarrow {

void ClearSkAnimTrackTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    // The base has already handled the turn on here, so a missing skeleton costs only the clearing
    // and leaves an error in the log.
    if (!skAnim) {
        Engine::Log::Error("skeleton animation is invalid!");
        return;
    }
    skAnim->State().SetEmptyClip(clearTrack, 0);
}

void SkAnimTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    if (player) {
        // The player gets a callback bound to this trigger, so onComplete waits for the clip;
        // without a player the list is not turned on at all.
        player->Play(Engine::Bind(this, &SkAnimTrigger::OnAnimComplete));
    }
}

void SkAnimTrigger::OnAnimComplete() {
    OrlimGame::OrlimTool::TurnTriggers(onComplete, true);
}

void ClearSkAnimTrackTrigger::Describe(Engine::TypeBuilder<ClearSkAnimTrackTrigger>& type) {
    type.Base<TriggerObject>()
        .Field("skAnim", &ClearSkAnimTrackTrigger::skAnim)
        .Field("clearTrack", &ClearSkAnimTrackTrigger::clearTrack);
}

void SkAnimTrigger::Describe(Engine::TypeBuilder<SkAnimTrigger>& type) {
    type.Base<TriggerObject>().Field("player", &SkAnimTrigger::player).Field("onComplete", &SkAnimTrigger::onComplete);
}

} // namespace Quarrow
