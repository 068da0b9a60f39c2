#pragma once

#include "framework/core/BaseObject.h"

#include <glm/vec2.hpp>

namespace Engine {
class UIImage;
}

namespace Quarrow {

/// One card of the dragged carousels: it slides to its place, and its icon dims and shrinks the further back it is.
class Card : public OrlimGame::BaseObject {
public:
    Engine::Ref<Engine::UIImage> icon;
    /// Seconds of each move.
    float distance = 0.5f;
    int index = 0;
    glm::vec2 basePosition{0};

    /// Places the card for its position in the stack; `isOrder` lays the cards behind the third to the other side.
    void init(int newIndex, bool isOrder);
    /// Slides by the drag, the icon growing towards full size and colour as the card nears the centre.
    void MoveCard(float dx, float dy);
    void UpdateDark();

    static void Describe(Engine::TypeBuilder<Card>& type);
};

/// One card of the carousel that swaps its children: placed at once, dimmed by its darkness step.
class CardItem : public OrlimGame::BaseObject {
public:
    Engine::Ref<Engine::UIImage> icon;
    glm::vec2 basePosition{0};

    void Init(float x, float y, int darkness);
    /// Moves to the x, kept between its base x and `endX`.
    void MoveCard(float x, float endX);

    static void Describe(Engine::TypeBuilder<CardItem>& type);
};

} // namespace Quarrow
