#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

class Toggle;

/// Toggles of which at most one is on; unless switching off is allowed, the one that is on stays on until another
/// is switched on.
class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff = value; }

    /// The enabled toggles of the group that are on.
    std::vector<Ref<Toggle>> ActiveToggles() const;
    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    /// Switches every toggle off, allowed or not.
    void SetAllTogglesOff(bool notify = true);

    static void Describe(TypeBuilder<ToggleGroup>& type);

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    /// `toggle` came on: the others go off.
    void TurnedOn(Toggle& toggle, bool notify);
    /// Whether `toggle` may go off.
    bool MayTurnOff(const Toggle& toggle) const;

    bool allowSwitchOff = false;
    std::vector<Ref<Toggle>> toggles;
};

} // namespace Engine
