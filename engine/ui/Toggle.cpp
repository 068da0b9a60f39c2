#include "engine/ui/Toggle.h"

#include "engine/core/TypeBuilder.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Notify.h"
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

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
    if (!value && owner && IsActiveAndEnabled() && !owner->MayTurnOff(*this)) {
        return;
    }
    isOn = value;
    ShowCheck();
    if (isOn && owner && IsActiveAndEnabled()) {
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
        old->Unregister(*this);
    }
    group = std::move(value);
    if (auto* now = group.TryGet(); now && IsActiveAndEnabled()) {
        now->Register(*this);
        if (isOn) {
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

std::vector<Ref<Toggle>> ToggleGroup::ActiveToggles() const {
    std::vector<Ref<Toggle>> result;
    for (const auto& toggle : toggles) {
        if (toggle && toggle->IsOn()) {
            result.push_back(toggle);
        }
    }
    return result;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = allowSwitchOff;
    allowSwitchOff = true;
    for (const auto& toggle : std::vector<Ref<Toggle>>(toggles)) {
        if (toggle) {
            toggle->Set(false, notify);
        }
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::Register(Toggle& toggle) {
    Ref<Toggle> ref(toggle);
    if (std::find(toggles.begin(), toggles.end(), ref) == toggles.end()) {
        toggles.push_back(ref);
    }
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(toggles, [&](const Ref<Toggle>& each) { return !each || each.TryGet() == &toggle; });
}

void ToggleGroup::TurnedOn(Toggle& toggle, bool notify) {
    // Others go off while this one is on, so none of them is the last one on.
    for (const auto& other : std::vector<Ref<Toggle>>(toggles)) {
        if (other && other.TryGet() != &toggle && other->IsOn()) {
            other->Set(false, notify);
        }
    }
}

bool ToggleGroup::MayTurnOff(const Toggle& toggle) const {
    if (allowSwitchOff) {
        return true;
    }
    for (const auto& other : toggles) {
        if (other && other.TryGet() != &toggle && other->IsOn()) {
            return true;
        }
    }
    return false;
}

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type) {
    type.Base<Component>().Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

} // namespace Engine
