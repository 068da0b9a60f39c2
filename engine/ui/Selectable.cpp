/*
 * Tracks whether a control is hovered or pressed and shows it as a tint on its target graphic.
 * Pointer events and setters store their change and then call ShowState(), which works the tint
 * out afresh from the whole state. Update() repeats that, so a tint other code gives the target
 * graphic is soon replaced.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/TypeBuilder.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"

namespace Engine {

void ColorBlock::Describe(TypeBuilder<ColorBlock>& type) {
    type.Field("normal", &ColorBlock::normal)
        .Field("highlighted", &ColorBlock::highlighted)
        .Field("pressed", &ColorBlock::pressed)
        .Field("disabled", &ColorBlock::disabled);
}

void Selectable::SetInteractable(bool value) {
    // A held press is not cleared: turned back on before the release, the control shows as pressed
    // again.
    interactable = value;
    ShowState();
}

bool Selectable::IsInteractable() const {
    return interactable && Canvas::GroupsAt(Owner()).interactable;
}

void Selectable::SetTargetGraphic(Ref<Graphic> value) {
    if (auto* old = targetGraphic.TryGet()) {
        // ShowState() reaches only the current target, so the old graphic would keep the tint of
        // its last state.
        old->SetTint({});
    }
    targetGraphic = std::move(value);
    ShowState();
}

void Selectable::SetColors(const ColorBlock& value) {
    colors = value;
    ShowState();
}

void Selectable::SetTransition(Transition value) {
    transition = value;
    ShowState();
}

void Selectable::ShowState() {
    Graphic* graphic = targetGraphic.TryGet();
    if (!graphic) {
        return;
    }
    if (transition != Transition::ColorTint) {
        graphic->SetTint({});
        return;
    }
    const bool live = IsActiveAndEnabled();
    // The first match wins: a control both held and hovered shows `pressed`, and one that does not
    // respond shows `disabled` whatever the pointer does.
    graphic->SetTint(!IsInteractable() ? colors.disabled
                     : live && pressed ? colors.pressed
                     : live && hovered ? colors.highlighted
                                       : colors.normal);
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    // Stored even while the control does not respond, so it is highlighted as soon as it does.
    hovered = true;
    ShowState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    hovered = false;
    ShowState();
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (event.button == 0 && IsInteractable()) {
        pressed = true;
        ShowState();
    }
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    // Unlike the press, the release does not ask IsInteractable(): a control turned off while held
    // must still let go.
    if (event.button == 0) {
        pressed = false;
        ShowState();
    }
}

void Selectable::Awake() {
    // Without a target, the graphic on its own object.
    if (!targetGraphic) {
        targetGraphic = Owner().GetComponent<Graphic>();
    }
}

void Selectable::OnEnable() {
    ShowState();
}

void Selectable::OnDisable() {
    // Cleared here so that the control does not come back pressed or highlighted when it is
    // enabled again.
    pressed = hovered = false;
    ShowState();
    if (Interface* interface = Interface::OfRunningApplication()) {
        interface->ClearFocus(*this);
    }
}

void Selectable::Update() {
    ShowState();
}

void Selectable::Describe(TypeBuilder<Selectable>& type) {
    type.Base<Component>()
        .Field("interactable", &Selectable::interactable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("colors", &Selectable::colors)
        .Field("transition", &Selectable::transition);
}

} // namespace Engine
