/*
 * Runs a list of behaviour trees when a required flag is unlocked, choosing among them by whether
 * the animation was played before. Check is the single entry: OnStart calls it for a flag that is
 * already set, and the unlock event calls it for one set later. It reads and updates the saved
 * record, then passes the first-time state to each AnimBehavior, which decides whether to enable
 * its tree.
 */
#include "game/core/scene/animation/AnimController.h"

#include "engine/behaviour/BehaviourTree.h"
#include "engine/core/TypeBuilder.h"
#include "framework/core/Visitor.h"
#include "game/core/flow/EventConst.h"
#include "game/core/progress/AnimSaveData.h"
#include "game/core/progress/MiniGameManager.h"
#include "game/core/utility/GameAttributes.h"

#include <any>

namespace Quarrow {

using OrlimGame::Visitor;

namespace {

constexpr const char* noFlag = "None";

// Adding and removing each build a fresh handle, so both must pass the same controller and method
// for the removal to match the listener.
OrlimGame::EventHandle<OrlimGame::AnyValue> Listener(AnimController* controller,
                                                     void (AnimController::*method)(OrlimGame::AnyValue)) {
    return OrlimGame::EventHandle<OrlimGame::AnyValue>(Engine::Bind(controller, method));
}

} // namespace

void AnimBehavior::Play() const {
    switch (condition) {
    case EPlayAnimCondition::Always: RunBehavior(); break;
    case EPlayAnimCondition::ExceptFirstTime:
        if (!isFirstTime) {
            RunBehavior();
        }
        break;
    case EPlayAnimCondition::FirstTimeOnly:
        if (isFirstTime) {
            RunBehavior();
        }
        break;
    }
}

// A behaviour without a tree is passed over silently.
void AnimBehavior::RunBehavior() const {
    if (behaviorTree) {
        behaviorTree->EnableTree();
    }
}

void AnimController::OnAwake() {
    BaseObject::OnAwake();
    Visitor::EventCenter().AddListener(EventConst::OnMiniGameUnlock, Listener(this, &AnimController::OnMiniGameUnlock));
    listening = true;
}

void AnimController::OnStart() {
    BaseObject::OnStart();
    Check();
}

void AnimController::OnDestroy() {
    BaseObject::OnDestroy();
    // The flag is set in OnAwake, so an object destroyed without having been awakened removes
    // nothing.
    if (listening) {
        Visitor::EventCenter().RemoveListener(EventConst::OnMiniGameUnlock,
                                              Listener(this, &AnimController::OnMiniGameUnlock));
    }
}

void AnimController::OnMiniGameUnlock(OrlimGame::AnyValue id) {
    // The pointer form of any_cast gives null for a payload that is not a string, instead of
    // throwing. Such an event passes only when no flag is required.
    const auto* flag = std::any_cast<std::string>(&id);
    if (requireMiniGameUnlock == noFlag || (flag && *flag == requireMiniGameUnlock)) {
        Check();
    }
}

void AnimController::Check() {
    if (requireMiniGameUnlock != noFlag && !Visitor::MiniGame().IsUnlock(requireMiniGameUnlock)) {
        return;
    }
    auto& record = *AnimSaveData::Shared();
    // The old state must be read before PlayAnim records this play, or the first play would
    // already look like a repeat.
    const bool played = record.PlayedAnim(animID);
    record.PlayAnim(animID);
    // By index: a behaviour's tree may change the list.
    for (size_t i = 0; i < behaviors.size(); ++i) {
        // On the first play this is true, so FirstTimeOnly and Always run; on later plays
        // ExceptFirstTime and Always run.
        behaviors[i].isFirstTime = !played;
        behaviors[i].Play();
    }
}

void AnimBehavior::Describe(Engine::TypeBuilder<AnimBehavior>& type) {
    type.Field("isFirstTime", &AnimBehavior::isFirstTime)
        .Field("condition", &AnimBehavior::condition)
        .Field("behaviorTree", &AnimBehavior::behaviorTree);
}

void AnimController::Describe(Engine::TypeBuilder<AnimController>& type) {
    type.Base<BaseObject>()
        .Field("requireMiniGameUnlock", &AnimController::requireMiniGameUnlock)
        .Attribute(FlagIdAttribute())
        .Field("animID", &AnimController::animID)
        .Field("behaviors", &AnimController::behaviors)
        .Method("Check", &AnimController::Check);
}

} // namespace Quarrow
