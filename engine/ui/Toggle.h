#pragma once

#include "engine/core/Delegate.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class ToggleGroup;

/// A control that is on or off, switched by a click; its graphic (a check mark) shows while it is on. In a group,
/// switching one on switches the others off.
class Toggle : public Selectable, public PointerClickHandler {
public:
    bool IsOn() const { return isOn; }
    /// Tells the listeners only when the value changes. Switching off the one that is on in a group that must keep
    /// one on changes nothing.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    const Ref<Graphic>& CheckGraphic() const { return graphic; }
    void SetCheckGraphic(Ref<Graphic> value);
    const Ref<ToggleGroup>& Group() const { return group; }
    void SetGroup(Ref<ToggleGroup> value);

    /// The new value, after each change.
    Chain<bool> onValueChanged;

    void OnPointerClick(const PointerEvent& event) override;

    static void Describe(TypeBuilder<Toggle>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowCheck();

    bool isOn = false;
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
};

} // namespace Engine
