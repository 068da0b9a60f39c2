/*
 * Implements triggers that change something in the scene directly: an object's visibility or
 * parent, a component's enabled state, a renderer's sorting, a busy flag or a call list.
 * TriggerByBusy reads the flag that BusyTrigger keeps.
 */
#include "framework/interaction/triggers/SwitchTriggers.h"

#include "engine/render/Drawable.h"
#include "engine/scene/SceneObject.h"

namespace OrlimGame {

void ActiveTrigger::OnAwake() {
    TriggerObject::OnAwake();
    multiTurnOn = true;
    multiTurnOff = true;
}

void ActiveTrigger::TurnOnHandle() {
    hasTurnOn = true;
    SetShow(true);
}

void ActiveTrigger::TurnOffHandle() {
    SetShow(false);
}

void ActiveTrigger::SetShow(bool isShow) {
    // The fallback to the own object is tried once, so a target that becomes empty later does not
    // cause this object to be switched instead.
    if (!targetTaken) {
        targetTaken = true;
        if (!target) {
            target = OwnerRef();
        }
    }
    if (target) {
        // With show false the meaning flips: turning on passes true and deactivates the target,
        // turning off activates it.
        target->SetActive(show ? isShow : !isShow);
    }
}

void BusyTrigger::TurnOnHandle() {
    hasTurnOn = true;
    isBusy = true;
}

void BusyTrigger::TurnOffHandle() {
    isBusy = false;
}

void EnableTrigger::TurnOnHandle() {
    hasTurnOn = true;
    SetEnable(enable);
}

void EnableTrigger::TurnOffHandle() {
    SetEnable(!enable);
}

void EnableTrigger::SetEnable(bool value) {
    // Works on a copy, so the loop stays valid if enabling a script changes the list.
    const auto list = scripts;
    for (const auto& script : list) {
        if (script) {
            script->SetEnabled(value);
        }
    }
}

void ChangeParentTrigger::TurnOnHandle() {
    hasTurnOn = true;
    if (target) {
        // The second argument asks to keep the world place, hence the negation.
        target->SetParent(newParent, !setPositionZero);
    }
}

void ChangeSortingTrigger::TurnOnHandle() {
    hasTurnOn = true;
    if (!targetRender) {
        return;
    }
    if (!sortingLayer.empty()) {
        // The old layer is read before it is overwritten, for TurnOffHandle to restore.
        oldSortingName = targetRender->SortingLayer();
        targetRender->SetSortingLayer(sortingLayer);
    }
    if (overrideOrder) {
        oldSortingOrder = targetRender->Order();
        targetRender->SetOrder(sortingOrder);
    }
}

void ChangeSortingTrigger::TurnOffHandle() {
    if (!targetRender) {
        return;
    }
    if (!oldSortingName.empty()) {
        targetRender->SetSortingLayer(oldSortingName);
    }
    if (overrideOrder) {
        targetRender->SetOrder(oldSortingOrder);
    }
}

void OrlimMessage::OnAwake() {
    TriggerObject::OnAwake();
    multiTurnOn = true;
    multiTurnOff = true;
}

void OrlimMessage::TurnOnHandle() {
    hasTurnOn = true;
    handles.Invoke();
}

void TriggerByBusy::OnAwake() {
    TriggerObject::OnAwake();
    multiTurnOn = true;
}

void TriggerByBusy::TurnOnHandle() {
    hasTurnOn = true;
    // A missing busy trigger counts as not busy, so beforeHandles runs.
    if (busyTrigger && busyTrigger->IsBusy()) {
        afterHandles.Invoke();
    } else {
        beforeHandles.Invoke();
    }
}

} // namespace OrlimGame
