/*
 * Places, tints and scales the chapter cards of a carousel and moves them during a drag. Card
 * works out its place from an index, while CardItem is given its coordinates and darkness. Both
 * store a basePosition that their MoveCard measures against, so initialization has to come before
 * a move. The tween helpers set the final value directly when there is no tween manager.
 */
#include "game/interface/widgets/Card.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIImage.h"

#include <algorithm>
#include <cmath>

namespace Quarrow {
namespace {

glm::vec3 LocalPosition(Engine::SceneObject& object) {
    return object.LocalPosition();
}

void SetLocalPosition(Engine::SceneObject& object, glm::vec3 position) {
    object.SetLocalPosition(position);
}

glm::vec3 LocalScale(Engine::SceneObject& object) {
    return object.LocalScale();
}

void SetLocalScale(Engine::SceneObject& object, glm::vec3 scale) {
    object.SetLocalScale(scale);
}

glm::vec4 ImageColor(Engine::UIImage& image) {
    const Engine::Color& color = image.GetColor();
    return {color.r, color.g, color.b, color.a};
}

void SetImageColor(Engine::UIImage& image, glm::vec4 color) {
    image.SetColor({color.r, color.g, color.b, color.a});
}

void MoveTo(Engine::SceneObject& object, glm::vec3 position, float seconds) {
    if (Engine::TweenManager* tweens = Engine::TweenManager::OfRunningApplication()) {
        tweens->To(object, &LocalPosition, &SetLocalPosition, position, seconds);
    } else {
        object.SetLocalPosition(position);
    }
}

void TintIcon(const Engine::Ref<Engine::UIImage>& icon, glm::vec4 color, float seconds) {
    if (!icon) {
        return;
    }
    if (Engine::TweenManager* tweens = Engine::TweenManager::OfRunningApplication()) {
        tweens->To(*icon, &ImageColor, &SetImageColor, color, seconds);
    } else {
        SetImageColor(*icon, color);
    }
}

void ScaleIcon(const Engine::Ref<Engine::UIImage>& icon, float scale, float seconds) {
    if (!icon) {
        return;
    }
    if (Engine::TweenManager* tweens = Engine::TweenManager::OfRunningApplication()) {
        tweens->To(icon->Owner(), &LocalScale, &SetLocalScale, glm::vec3(scale), seconds);
    } else {
        icon->Owner().SetLocalScale(glm::vec3(scale));
    }
}

} // namespace

void Card::init(int newIndex, bool isOrder) {
    index = newIndex;
    // With isOrder, indices 0 to 3 land at x = 0, -250, 0 and 250; without it, index 3 goes to
    // -250 like index 1.
    const float side = isOrder && newIndex > 1 ? 1.0f : -1.0f;
    const float x = static_cast<float>(newIndex % 2) * side * 250;
    // The field distance is passed as the tween's duration in seconds, not as a length.
    MoveTo(Owner(), {x, 0, 0}, distance);
    basePosition = {x, 0};
    UpdateDark();
}

void Card::UpdateDark() {
    TintIcon(icon, index == 0 ? glm::vec4(1) : glm::vec4(0.7f, 0.7f, 0.7f, 1), 0.1f);
    // Indices 0 to 3 get the scales 1, 0.8, 0.6 and 0.8. Index 3 is set apart because the formula
    // would give it 0.4, smaller than index 1, the other card placed off centre.
    ScaleIcon(icon, index == 3 ? 0.8f : 1 - static_cast<float>(index) * 0.2f, 0.3f);
}

void Card::MoveCard(float dx, float dy) {
    (void)dy;
    // Starts from where the card is now, even midway through a tween, so dx is a step and not a
    // total.
    const glm::vec3 at = Owner().LocalPosition();
    const float x = at.x + dx;
    MoveTo(Owner(), {x, at.y, 0}, distance);
    float share = 1;
    // A card whose place is the centre has no way to go nearer to it.
    if (index != 0 && basePosition.x != 0) {
        // Grows from 0.8 at the card's own place to 1 at the centre. With a base of -250 and x at
        // -125 it is (1 - 0.5) / 5 + 0.8 = 0.9; the clamp holds 0.8 beyond the base.
        share = std::clamp((1 - std::abs(x) / std::abs(basePosition.x)) / 5 + 0.8f, 0.8f, 1.0f);
    }
    ScaleIcon(icon, share, distance);
    if (icon) {
        // The same share serves as the alpha, and white replaces the grey from UpdateDark.
        SetImageColor(*icon, {1, 1, 1, share});
    }
}

void Card::Describe(Engine::TypeBuilder<Card>& type) {
    type.Base<OrlimGame::BaseObject>().Field("icon", &Card::icon).Field("distance", &Card::distance);
}

void CardItem::Init(float x, float y, int darkness) {
    Owner().SetLocalPosition({x, y, 0});
    basePosition = {x, y};
    // Darkness 1 gives a brightness of 0.7 and a scale of 0.8. From darkness 4 on, 1.2 is clamped
    // to 1 and the icon is black.
    const float dark = std::clamp(static_cast<float>(darkness) * 0.3f, 0.0f, 1.0f);
    TintIcon(icon, {1 - dark, 1 - dark, 1 - dark, 1}, 0.1f);
    ScaleIcon(icon, 1 - static_cast<float>(darkness) * 0.2f, 0.3f);
}

void CardItem::MoveCard(float x, float endX) {
    // endX may lie on either side of the base, and std::clamp needs its bounds in order. With a
    // base of 250 and endX 0, an x of 300 stops at 250.
    const float low = std::min(basePosition.x, endX);
    const float high = std::max(basePosition.x, endX);
    glm::vec3 at = Owner().LocalPosition();
    at.x = std::clamp(x, low, high);
    Owner().SetLocalPosition(at);
}

void CardItem::Describe(Engine::TypeBuilder<CardItem>& type) {
    type.Base<OrlimGame::BaseObject>().Field("icon", &CardItem::icon);
}

} // namespace Quarrow
