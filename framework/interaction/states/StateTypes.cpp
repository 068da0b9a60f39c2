/*
 * Describes the state machine, its states and actions, and the skeleton triggers to the engine's
 * type system. Each Describe function chains calls on a type builder, naming the base type first
 * where there is one, then pairing member pointers with string names. RegisterStateTypes then
 * enters the classes in the registry under their class names. The strings are independent of the
 * C++ identifiers, so renaming a member leaves its described name as it was until the string is
 * edited too.
 */
#include "framework/interaction/states/StateTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "framework/interaction/states/ChangeStateTrigger.h"
#include "framework/interaction/states/LazyAnimAction.h"
#include "framework/interaction/states/OrlimStateMachine.h"
#include "framework/interaction/states/SKAnimTriggers.h"

namespace OrlimGame {

// FinishState is described on the base, so the states and actions below need no entry of their own
// for it.
void BaseOrlimState::Describe(Engine::TypeBuilder<BaseOrlimState>& type) {
    type.Base<BaseObject>().Method("FinishState", &BaseOrlimState::FinishState);
}

// This nested record names no base and has no line in RegisterStateTypes, unlike the other types
// described here.
void OrlimStateMachine::SkeletonEditorData::Describe(Engine::TypeBuilder<SkeletonEditorData>& type) {
    type.Field("stateName", &SkeletonEditorData::stateName)
        .Field("anim", &SkeletonEditorData::anim)
        .Field("isLoop", &SkeletonEditorData::isLoop)
        .Field("useLazyAnim", &SkeletonEditorData::useLazyAnim)
        .Field("createTriggerAction", &SkeletonEditorData::createTriggerAction)
        .Field("createBindArea", &SkeletonEditorData::createBindArea)
        .Field("autoBackState", &SkeletonEditorData::autoBackState)
        .Field("backState", &SkeletonEditorData::backState);
}

void OrlimStateMachine::Describe(Engine::TypeBuilder<OrlimStateMachine>& type) {
    // The cast spells out the signature, so the overload of ChangeState that takes an int is the
    // one bound to the name.
    type.Base<BaseObject>()
        .Field("stateParent", &OrlimStateMachine::stateParent)
        .Field("totalStates", &OrlimStateMachine::totalStates)
        .Field("firstStateIndex", &OrlimStateMachine::firstStateIndex)
        .Field("skeletonAnim", &OrlimStateMachine::skeletonAnim)
        .Field("editorDatas", &OrlimStateMachine::editorDatas)
        .Method("ChangeState", static_cast<void (OrlimStateMachine::*)(int)>(&OrlimStateMachine::ChangeState))
        .Method("SetToFirstState", &OrlimStateMachine::SetToFirstState)
        .Method("Exit", &OrlimStateMachine::Exit);
}

// Only what this kind adds is listed; the delays, the repeat flags and the TurnOn and TurnOff
// methods are described by TriggerObject.
void ChangeStateTrigger::Describe(Engine::TypeBuilder<ChangeStateTrigger>& type) {
    type.Base<TriggerObject>()
        .Field("stateMachine", &ChangeStateTrigger::stateMachine)
        .Field("newIndex", &ChangeStateTrigger::newIndex)
        .Field("justUnlock", &ChangeStateTrigger::justUnlock)
        .Field("forceEnter", &ChangeStateTrigger::forceEnter)
        .Field("onStateFinish", &ChangeStateTrigger::onStateFinish);
}

// Adds no entry and only links to BaseOrlimState; AnimAction, TriggerAction and LazyAnimAction
// name this type as their base.
void BaseAction::Describe(Engine::TypeBuilder<BaseAction>& type) {
    type.Base<BaseOrlimState>();
}

// A described talkStateIndex decides HasAction: the default of -1 gives false, while 0 or more
// gives true.
void SimpleState::Describe(Engine::TypeBuilder<SimpleState>& type) {
    type.Base<BaseOrlimState>()
        .Field("actions", &SimpleState::actions)
        .Field("talkStateIndex", &SimpleState::talkStateIndex);
}

// The third member, _animation, is left out, so only the skeleton reference and the clip name are
// known by name.
void AnimAction::Describe(Engine::TypeBuilder<AnimAction>& type) {
    type.Base<BaseAction>().Field("skAnim", &AnimAction::skAnim).Field("idleAnim", &AnimAction::idleAnim);
}

// The triggers serve both directions, while offTriggersWhenExit and exitEvent matter only when the
// state is left.
void TriggerAction::Describe(Engine::TypeBuilder<TriggerAction>& type) {
    type.Base<BaseAction>()
        .Field("triggers", &TriggerAction::triggers)
        .Field("offTriggersWhenExit", &TriggerAction::offTriggersWhenExit)
        .Field("exitEvent", &TriggerAction::exitEvent);
}

// The base is BaseAction rather than AnimAction, so skAnim has to be listed again here.
void LazyAnimAction::Describe(Engine::TypeBuilder<LazyAnimAction>& type) {
    type.Base<BaseAction>()
        .Field("skAnim", &LazyAnimAction::skAnim)
        .Field("idleAnims", &LazyAnimAction::idleAnims)
        .Field("lazyAnims", &LazyAnimAction::lazyAnims)
        .Field("randomTimeMin", &LazyAnimAction::randomTimeMin)
        .Field("randomTimeMax", &LazyAnimAction::randomTimeMax)
        .Field("keepMixOnEnter", &LazyAnimAction::keepMixOnEnter)
        .Field("seed", &LazyAnimAction::seed)
        .Method("PlayLazyAnim", &LazyAnimAction::PlayLazyAnim);
}

// SKAnimTrigger and RandomAnimTrigger both build on this type, which is why skAnim is described
// here and not in either of them.
void SKBaseTrigger::Describe(Engine::TypeBuilder<SKBaseTrigger>& type) {
    type.Base<TriggerObject>()
        .Field("skAnim", &SKBaseTrigger::skAnim)
        .Method("ClearMix", &SKBaseTrigger::ClearMix)
        .Method("ResetState", &SKBaseTrigger::ResetState);
}

// The entries fall into an on group and an off group, each with its own clip, loop flag, immediate
// flag and pair of handle lists; autoTurnOff stands between them.
void SKAnimTrigger::Describe(Engine::TypeBuilder<SKAnimTrigger>& type) {
    type.Base<SKBaseTrigger>()
        .Field("turnOn", &SKAnimTrigger::turnOn)
        .Field("turnOnLoop", &SKAnimTrigger::turnOnLoop)
        .Field("turnOnImmediately", &SKAnimTrigger::turnOnImmediately)
        .Field("turnOff", &SKAnimTrigger::turnOff)
        .Field("turnOffLoop", &SKAnimTrigger::turnOffLoop)
        .Field("autoTurnOff", &SKAnimTrigger::autoTurnOff)
        .Field("turnOffImmediately", &SKAnimTrigger::turnOffImmediately)
        .Field("onHandles", &SKAnimTrigger::onHandles)
        .Field("onFinishHandles", &SKAnimTrigger::onFinishHandles)
        .Field("offHandles", &SKAnimTrigger::offHandles)
        .Field("offFinishHandles", &SKAnimTrigger::offFinishHandles);
}

// Has handle entries for the on direction only, unlike SKAnimTrigger, which also describes a pair
// for off.
void RandomAnimTrigger::Describe(Engine::TypeBuilder<RandomAnimTrigger>& type) {
    type.Base<SKBaseTrigger>()
        .Field("animations", &RandomAnimTrigger::animations)
        .Field("isLoop", &RandomAnimTrigger::isLoop)
        .Field("onHandles", &RandomAnimTrigger::onHandles)
        .Field("onFinishHandles", &RandomAnimTrigger::onFinishHandles);
}

// Within this list a base stands before the types that name it, for example BaseAction before
// AnimAction. A new state or action needs both a Describe function and a line here.
void RegisterStateTypes(Engine::TypeRegistry& types) {
    types.Register<BaseOrlimState>("BaseOrlimState");
    types.Register<OrlimStateMachine>("OrlimStateMachine");
    types.Register<ChangeStateTrigger>("ChangeStateTrigger");
    types.Register<BaseAction>("BaseAction");
    types.Register<SimpleState>("SimpleState");
    types.Register<AnimAction>("AnimAction");
    types.Register<TriggerAction>("TriggerAction");
    types.Register<LazyAnimAction>("LazyAnimAction");
    types.Register<SKBaseTrigger>("SKBaseTrigger");
    types.Register<SKAnimTrigger>("SKAnimTrigger");
    types.Register<RandomAnimTrigger>("RandomAnimTrigger");
}

} // namespace OrlimGame
