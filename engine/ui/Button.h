#pragma once

#include "engine/scene/CallList.h"
#include "engine/ui/Selectable.h"

namespace Engine {

/// A control that runs its calls when it is clicked: a press let go over it with the left button (or a touch),
/// while it is interactable. Calls set in the file run first, then listeners added in code.
class Button : public Selectable, public PointerClickHandler {
public:
    CallList& OnClick() { return onClick; }
    /// Runs the calls as a click would, when interactable.
    void Press();

    void OnPointerClick(const PointerEvent& event) override;

    static void Describe(TypeBuilder<Button>& type);

private:
    CallList onClick;
};

} // namespace Engine
