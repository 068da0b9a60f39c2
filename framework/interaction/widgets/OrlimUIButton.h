#pragma once

#include "framework/interaction/widgets/BaseOrlimUIButton.h"

#include <memory>

namespace Engine {
class Sprite;
class SpriteRenderer;
} // namespace Engine

namespace OrlimGame {

/// A button that shows its state by the sprite of a sprite renderer; a missing sprite falls back to the normal one.
class OrlimUIButton : public BaseOrlimUIButton {
public:
    Engine::Ref<Engine::SpriteRenderer> spRender;
    std::shared_ptr<Engine::Sprite> normalSprite;
    std::shared_ptr<Engine::Sprite> hoverSprite;
    std::shared_ptr<Engine::Sprite> pressedSprite;
    std::shared_ptr<Engine::Sprite> disabledSprite;

    static void Describe(Engine::TypeBuilder<OrlimUIButton>& type);

protected:
    void OnSetStateHandle(State state, bool immediate) override;
};

/// A button that shows its state by switching one of four objects on and the others off.
class OrlimUIAdvanceButton : public BaseOrlimUIButton {
public:
    Engine::Ref<Engine::SceneObject> normalObject;
    Engine::Ref<Engine::SceneObject> hoverObject;
    Engine::Ref<Engine::SceneObject> pressObject;
    Engine::Ref<Engine::SceneObject> disableObject;

    static void Describe(Engine::TypeBuilder<OrlimUIAdvanceButton>& type);

protected:
    /// A missing press object changes nothing, so the object shown before stays while pressed.
    void OnSetStateHandle(State state, bool immediate) override;
};

} // namespace OrlimGame
