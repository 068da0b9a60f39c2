/*
 * Keeps the list of enabled toggles and enforces that one at a time is on. Toggle registers
 * itself, asks MayTurnOff before going off and calls TurnedOn after coming on; the group answers
 * by calling Set on the others.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace Engine {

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
    // Lifted for the loop, because Set asks MayTurnOff, which would refuse the last one on.
    allowSwitchOff = true;
    // Walks a copy, since listeners may enable or disable toggles and so change the list.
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
    // Also drops references whose toggle is gone.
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
    // With switching off not allowed, a toggle may go off only while another is on.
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
