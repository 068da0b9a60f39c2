/*
 * Turns a click with pointer button 0, or a direct call to Press, into onClick, provided the
 * button is active, enabled and interactable at that moment.
 */
#include "engine/ui/Button.h"

#include "engine/core/TypeBuilder.h"
#include "engine/input/PointerEvent.h"

namespace Engine {

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        onClick.Invoke();
    }
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (event.button == 0) {
        Press();
    }
}

void Button::Describe(TypeBuilder<Button>& type) {
    type.Base<Selectable>().Field("onClick", &Button::onClick).Method("Press", &Button::Press);
}

} // namespace Engine
