/*
 * Shows a button's state, either by swapping one renderer's sprite or by switching between up to
 * four scene objects. Both classes only override OnSetStateHandle, which the base calls with the
 * state to show, and both ignore the immediate flag because the swap has no transition.
 */
#include "framework/interaction/widgets/OrlimUIButton.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace OrlimGame {

void OrlimUIButton::OnSetStateHandle(State state, bool) {
    if (!spRender) {
        return;
    }
    std::shared_ptr<Engine::Sprite> shown = normalSprite;
    switch (state) {
    case State::Normal: break;
    case State::Hover: shown = hoverSprite ? hoverSprite : normalSprite; break;
    case State::Pressed: shown = pressedSprite ? pressedSprite : normalSprite; break;
    case State::Disabled: shown = disabledSprite ? disabledSprite : normalSprite; break;
    }
    if (spRender->GetSprite() != shown) {
        spRender->SetSprite(shown);
    }
}

void OrlimUIAdvanceButton::OnSetStateHandle(State state, bool) {
    Engine::Ref<Engine::SceneObject> shown;
    switch (state) {
    case State::Normal: shown = normalObject; break;
    case State::Hover: shown = hoverObject ? hoverObject : normalObject; break;
    case State::Pressed: shown = pressObject; break;
    case State::Disabled: shown = disableObject ? disableObject : normalObject; break;
    }
    if (!shown) {
        return;
    }
    // Compares objects, not fields, so an object assigned to two states stays on when either is
    // shown.
    for (const auto* object : {&normalObject, &hoverObject, &pressObject, &disableObject}) {
        if (*object) {
            (*object)->SetActive(*object == shown);
        }
    }
}

} // namespace OrlimGame
