/*
 * Holds an on/off state, shows it by enabling a graphic, and lets an optional group keep its
 * toggles exclusive. Clicks and both setters meet in Set, which asks the group before going off
 * and informs it after coming on. The toggle is registered with its group only while enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/TypeBuilder.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Notify.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn) {
        return;
    }
    ToggleGroup* owner = group.TryGet();
    // The group is asked before anything changes, so a refusal leaves the state, graphic and
    // listeners untouched.
    if (!value && owner && IsActiveAndEnabled() && !owner->MayTurnOff(*this)) {
        return;
    }
    isOn = value;
    ShowCheck();
    if (isOn && owner && IsActiveAndEnabled()) {
        // Needs isOn already set: the group then finds this toggle on and lets the others go off.
        // Their listeners hear before this one's.
        owner->TurnedOn(*this, notify);
    }
    if (notify) {
        Notify(onValueChanged, *this, "onValueChanged", isOn);
    }
}

void Toggle::ShowCheck() {
    if (auto* check = graphic.TryGet()) {
        check->SetEnabled(isOn);
    }
}

void Toggle::SetCheckGraphic(Ref<Graphic> value) {
    graphic = std::move(value);
    ShowCheck();
}

void Toggle::SetGroup(Ref<ToggleGroup> value) {
    if (auto* old = group.TryGet(); old && IsActiveAndEnabled()) {
        // Leaves the old group while the reference still points to it.
        old->Unregister(*this);
    }
    group = std::move(value);
    if (auto* now = group.TryGet(); now && IsActiveAndEnabled()) {
        now->Register(*this);
        if (isOn) {
            // Joining while on switches the new group's other toggles off.
            now->TurnedOn(*this, true);
        }
    }
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (event.button == 0 && IsActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!isOn);
    }
}

void Toggle::Awake() {
    Selectable::Awake();
    ShowCheck();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (auto* owner = group.TryGet()) {
        owner->Register(*this);
        if (isOn) {
            owner->TurnedOn(*this, true);
        }
    }
    ShowCheck();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (auto* owner = group.TryGet()) {
        owner->Unregister(*this);
    }
}

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Base<Selectable>()
        .Field("isOn", &Toggle::isOn)
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::group)
        .Method("SetIsOn", &Toggle::SetIsOn);
}

} // namespace Engine
