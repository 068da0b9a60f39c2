/*
 * Describes the triggers and the collider areas to the engine's type system and registers them
 * under their class names. Each Describe function names the direct base and then lists what that
 * class adds, so inherited entries are found on the base. Some of the strings are also used for
 * delayed calls, which ties them to constants in the trigger sources.
 */
#include "framework/interaction/triggers/TriggerTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Drawable.h"
#include "engine/scene/SceneObject.h"
#include "framework/interaction/triggers/ListTriggers.h"
#include "framework/interaction/triggers/SwitchTriggers.h"
#include "framework/interaction/triggers/TriggerAreas.h"

namespace OrlimGame {

// TurnOnHandle and TurnOffHandle must stay listed under these names, because TurnOn and TurnOff
// schedule them by name when there is a delay. Both are virtual, so a call through these member
// pointers reaches the override of the actual trigger, and the derived kinds need not list them
// again. The protected isTurnOn and hasTurnOn are not described.
void TriggerObject::Describe(Engine::TypeBuilder<TriggerObject>& type) {
    type.Base<BaseObject>()
        .Field("turnOnDelay", &TriggerObject::turnOnDelay)
        .Field("turnOffDelay", &TriggerObject::turnOffDelay)
        .Field("multiTurnOn", &TriggerObject::multiTurnOn)
        .Field("multiTurnOff", &TriggerObject::multiTurnOff)
        .Method("TurnOn", &TriggerObject::TurnOn)
        .Method("TurnOff", &TriggerObject::TurnOff)
        .Method("Flip", &TriggerObject::Flip)
        .Method("DeleteInvokes", &TriggerObject::DeleteInvokes)
        .Method("TurnOnHandle", &TriggerObject::TurnOnHandle)
        .Method("TurnOffHandle", &TriggerObject::TurnOffHandle);
}

// The private targetTaken flag is left out. SetShow is virtual, so the described method also
// reaches an override.
void ActiveTrigger::Describe(Engine::TypeBuilder<ActiveTrigger>& type) {
    type.Base<TriggerObject>()
        .Field("show", &ActiveTrigger::show)
        .Field("target", &ActiveTrigger::target)
        .Method("SetShow", &ActiveTrigger::SetShow);
}

// The flag is described although it changes at run time with the on and off effects.
void BusyTrigger::Describe(Engine::TypeBuilder<BusyTrigger>& type) {
    type.Base<TriggerObject>().Field("isBusy", &BusyTrigger::isBusy);
}

void ChangeParentTrigger::Describe(Engine::TypeBuilder<ChangeParentTrigger>& type) {
    type.Base<TriggerObject>()
        .Field("target", &ChangeParentTrigger::target)
        .Field("newParent", &ChangeParentTrigger::newParent)
        .Field("setPositionZero", &ChangeParentTrigger::setPositionZero);
}

// Covers the wanted layer and order as well as the two saved values that the off effect puts back.
void ChangeSortingTrigger::Describe(Engine::TypeBuilder<ChangeSortingTrigger>& type) {
    type.Base<TriggerObject>()
        .Field("targetRender", &ChangeSortingTrigger::targetRender)
        .Field("sortingLayer", &ChangeSortingTrigger::sortingLayer)
        .Field("overrideOrder", &ChangeSortingTrigger::overrideOrder)
        .Field("sortingOrder", &ChangeSortingTrigger::sortingOrder)
        .Field("oldSortingName", &ChangeSortingTrigger::oldSortingName)
        .Field("oldSortingOrder", &ChangeSortingTrigger::oldSortingOrder);
}

// Only the call list is added; the repeat flags described on the base are set to true in OnAwake.
void OrlimMessage::Describe(Engine::TypeBuilder<OrlimMessage>& type) {
    type.Base<TriggerObject>().Field("handles", &OrlimMessage::handles);
}

// SetEnable takes the value to apply as it is, whereas the on and off effects derive it from the
// enable field.
void EnableTrigger::Describe(Engine::TypeBuilder<EnableTrigger>& type) {
    type.Base<TriggerObject>()
        .Field("scripts", &EnableTrigger::scripts)
        .Field("enable", &EnableTrigger::enable)
        .Method("SetEnable", &EnableTrigger::SetEnable);
}

// With reverse set, turning this trigger on turns the listed ones off.
void PlayTriggers::Describe(Engine::TypeBuilder<PlayTriggers>& type) {
    type.Base<TriggerObject>().Field("triggers", &PlayTriggers::triggers).Field("reverse", &PlayTriggers::reverse);
}

void RandomTrigger::Describe(Engine::TypeBuilder<RandomTrigger>& type) {
    type.Base<TriggerObject>().Field("triggers", &RandomTrigger::triggers);
}

// Since curIndex is described along with the list, the position in the sequence is reachable by
// name. ResetData returns it to 0, Finish is a plain TurnOff, and DoTrigger runs a given entry
// without moving the position.
void SequenceTrigger::Describe(Engine::TypeBuilder<SequenceTrigger>& type) {
    type.Base<TriggerObject>()
        .Field("triggers", &SequenceTrigger::triggers)
        .Field("curIndex", &SequenceTrigger::curIndex)
        .Method("DoTrigger", &SequenceTrigger::DoTrigger)
        .Method("Finish", &SequenceTrigger::Finish)
        .Method("ResetData", &SequenceTrigger::ResetData);
}

// The busy trigger is referred to by its concrete type, since the effect calls its IsBusy method.
void TriggerByBusy::Describe(Engine::TypeBuilder<TriggerByBusy>& type) {
    type.Base<TriggerObject>()
        .Field("busyTrigger", &TriggerByBusy::busyTrigger)
        .Field("beforeHandles", &TriggerByBusy::beforeHandles)
        .Field("afterHandles", &TriggerByBusy::afterHandles);
}

// DoTrigger has to be described under exactly this name, as the wait is a delayed call by name.
// The delay here is separate from the inherited turnOnDelay and starts after it: with turnOnDelay
// 2 and delay 1, the list is turned on 3 after the request.
void WaitTrigger::Describe(Engine::TypeBuilder<WaitTrigger>& type) {
    type.Base<TriggerObject>()
        .Field("delay", &WaitTrigger::delay)
        .Field("randomWait", &WaitTrigger::randomWait)
        .Field("delayMin", &WaitTrigger::delayMin)
        .Field("delayMax", &WaitTrigger::delayMax)
        .Field("triggers", &WaitTrigger::triggers)
        .Method("DoTrigger", &WaitTrigger::DoTrigger);
}

// The base is BaseObject, not TriggerObject, so this type has no TurnOn, TurnOff or delays; it
// acts once from its own start-up handler. The same holds for TriggerOnStart.
void TriggerOnAwake::Describe(Engine::TypeBuilder<TriggerOnAwake>& type) {
    type.Base<BaseObject>().Field("triggers", &TriggerOnAwake::triggers);
}

void TriggerOnStart::Describe(Engine::TypeBuilder<TriggerOnStart>& type) {
    type.Base<BaseObject>().Field("triggers", &TriggerOnStart::triggers);
}

// The tag filters can be changed by name through AddFilterTag and RemoveFilterTag, which handle a
// filterTags that is not set. SetValid also switches the object, which writing isValid alone does
// not do.
void BaseColliderArea::Describe(Engine::TypeBuilder<BaseColliderArea>& type) {
    type.Base<BaseObject>()
        .Field("isValid", &BaseColliderArea::isValid)
        .Field("filterTag", &BaseColliderArea::filterTag)
        .Field("filterTags", &BaseColliderArea::filterTags)
        .Method("SetValid", &BaseColliderArea::SetValid)
        .Method("AddFilterTag", &BaseColliderArea::AddFilterTag)
        .Method("RemoveFilterTag", &BaseColliderArea::RemoveFilterTag);
}

// Adds no entries, and the contact handler interface it also inherits is not named as a base.
void BaseCollisionArea::Describe(Engine::TypeBuilder<BaseCollisionArea>& type) {
    type.Base<BaseColliderArea>();
}

void CollisionArea::Describe(Engine::TypeBuilder<CollisionArea>& type) {
    type.Base<BaseCollisionArea>()
        .Field("onEnterEvent", &CollisionArea::onEnterEvent)
        .Field("onExitEvent", &CollisionArea::onExitEvent)
        .Field("onStayEvent", &CollisionArea::onStayEvent);
}

// The list of objects inside is described here once, and TriggerArea gets it through its base.
void BaseTriggerArea::Describe(Engine::TypeBuilder<BaseTriggerArea>& type) {
    type.Base<BaseColliderArea>().Field("enterSceneObjects", &BaseTriggerArea::enterSceneObjects);
}

void TriggerArea::Describe(Engine::TypeBuilder<TriggerArea>& type) {
    type.Base<BaseTriggerArea>()
        .Field("enterHandles", &TriggerArea::enterHandles)
        .Field("exitHandles", &TriggerArea::exitHandles)
        .Field("stayHandles", &TriggerArea::stayHandles);
}

// Lists enterSceneObjects itself because it derives straight from BaseColliderArea and holds its
// own list, separate from the one in BaseTriggerArea.
void TriggerArea3D::Describe(Engine::TypeBuilder<TriggerArea3D>& type) {
    type.Base<BaseColliderArea>()
        .Field("enterHandles", &TriggerArea3D::enterHandles)
        .Field("exitHandles", &TriggerArea3D::exitHandles)
        .Field("stayHandles", &TriggerArea3D::stayHandles)
        .Field("enterSceneObjects", &TriggerArea3D::enterSceneObjects);
}

// Covers the types described above, abstract-sounding bases included. In this list a base stands
// before the types derived from it, such as BaseColliderArea before BaseTriggerArea and that
// before TriggerArea. A new trigger needs a Describe function and a line here.
void RegisterTriggerTypes(Engine::TypeRegistry& types) {
    types.Register<TriggerObject>("TriggerObject");
    types.Register<ActiveTrigger>("ActiveTrigger");
    types.Register<BusyTrigger>("BusyTrigger");
    types.Register<ChangeParentTrigger>("ChangeParentTrigger");
    types.Register<ChangeSortingTrigger>("ChangeSortingTrigger");
    types.Register<OrlimMessage>("OrlimMessage");
    types.Register<EnableTrigger>("EnableTrigger");
    types.Register<PlayTriggers>("PlayTriggers");
    types.Register<RandomTrigger>("RandomTrigger");
    types.Register<SequenceTrigger>("SequenceTrigger");
    types.Register<TriggerByBusy>("TriggerByBusy");
    types.Register<WaitTrigger>("WaitTrigger");
    types.Register<TriggerOnAwake>("TriggerOnAwake");
    types.Register<TriggerOnStart>("TriggerOnStart");
    types.Register<BaseColliderArea>("BaseColliderArea");
    types.Register<BaseCollisionArea>("BaseCollisionArea");
    types.Register<CollisionArea>("CollisionArea");
    types.Register<BaseTriggerArea>("BaseTriggerArea");
    types.Register<TriggerArea>("TriggerArea");
    types.Register<TriggerArea3D>("TriggerArea3D");
}

} // namespace OrlimGame
