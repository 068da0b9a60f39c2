/*
 * Three draggable carousels that keep their state in the child order of their own object: the last
 * child is the front card, and sending a card to the back means giving it sibling index 0.
 * CardMovement and DraggCard share one stack layout, which gives each card its place again after
 * the order changes or a drag ends short. Their drag handlers move cards by the pointer's delta
 * and call Layout once the front card has been sent back. DraggCtrl instead notes the front index
 * when a drag begins, reorders its children during the drag and lays them out when it ends.
 */
#include "game/interface/widgets/CardCarousels.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIImage.h"
#include "game/interface/widgets/Card.h"

#include <algorithm>

namespace Quarrow {
namespace {

glm::vec3 LocalScale(Engine::SceneObject& object) {
    return object.LocalScale();
}

void SetLocalScale(Engine::SceneObject& object, glm::vec3 scale) {
    object.SetLocalScale(scale);
}

float AngleZ(Engine::SceneObject& object) {
    return glm::degrees(glm::eulerAngles(object.LocalRotation()).z);
}

// Goes through Euler angles so that the x and y turns are kept while z is replaced. Degrees come
// in and radians go to the quaternion, the reverse of AngleZ, so a tween can read and write in the
// same unit.
void SetAngleZ(Engine::SceneObject& object, float degrees) {
    glm::vec3 euler = glm::eulerAngles(object.LocalRotation());
    euler.z = glm::radians(degrees);
    object.SetLocalRotation(glm::quat(euler));
}

// Without a running tween manager the icon keeps its present scale; there is no direct jump to
// full size here.
void IconScaleBack(const Engine::Ref<Card>& card) {
    Engine::TweenManager* tweens = Engine::TweenManager::OfRunningApplication();
    if (card && card->icon && tweens) {
        tweens->To(card->icon->Owner(), &LocalScale, &SetLocalScale, glm::vec3(1), 0.3f);
    }
}

void IconTurn(const Engine::Ref<Card>& card, float degrees, float seconds) {
    Engine::TweenManager* tweens = Engine::TweenManager::OfRunningApplication();
    if (card && card->icon && tweens) {
        tweens->To(card->icon->Owner(), &AngleZ, &SetAngleZ, degrees, seconds);
    }
}

/// The children that carry a card, in child order, each laid at its place in the stack.
std::vector<Engine::Ref<Card>> LayStack(Engine::SceneObject& owner) {
    std::vector<Engine::Ref<Card>> cards;
    const std::vector<Engine::Ref<Engine::SceneObject>> children = owner.Children();
    const int count = static_cast<int>(children.size());
    for (int i = 0; i < count; ++i) {
        if (auto card = children[static_cast<size_t>(i)]->GetComponent<Card>()) {
            // Stack positions count from the front, against the child order: of four children,
            // child 3 gets position 0 and child 0 gets position 3. Children without a Card still
            // use up a position.
            card->init(count - 1 - i, true);
            cards.push_back(card);
        }
    }
    return cards;
}

// Null both for an owner without children and when the last child carries no Card, so callers
// check the result before using it.
Engine::Ref<Card> FrontCard(Engine::SceneObject& owner) {
    const size_t count = owner.ChildCount();
    return count == 0 ? Engine::Ref<Card>() : owner.Child(count - 1)->GetComponent<Card>();
}

} // namespace

void CardMovement::Layout() {
    cards = LayStack(Owner());
}

void CardMovement::OnDrag(const Engine::PointerEvent& event) {
    if (event.delta.x <= 0) {
        return;
    }
    const int count = static_cast<int>(Owner().ChildCount());
    for (int i = count - 1; i >= 0; --i) {
        if (auto card = Owner().Child(static_cast<size_t>(i))->GetComponent<Card>()) {
            // The half lowest in the child order goes left and the rest goes right. With five
            // children, count / 2 is 2, so children 0 and 1 move by minus the delta and children
            // 2, 3 and 4 by plus the delta.
            card->MoveCard(i < count / 2 ? -event.delta.x : event.delta.x, 0);
        }
    }
    // The child just behind the front one decides when to swap; an x of -10 or more counts as
    // level. The count test comes first because count - 2 would be negative for a single child.
    if (count < 2 || Owner().Child(static_cast<size_t>(count - 2))->LocalPosition().x < -10) {
        return;
    }
    // The card behind has come level: the front one goes to the back, and the rest of this drag is spent.
    auto front = FrontCard(Owner());
    IconScaleBack(front);
    if (front) {
        front->Owner().SetSiblingIndex(0);
    }
    // Must follow the change of sibling index, since the stack positions are worked out from the
    // child order.
    Layout();
}

void CardMovement::OnEndDrag(const Engine::PointerEvent&) {
    auto front = FrontCard(Owner());
    // With the default widths EndPos().x is 540 - 100 = 440; a front card released short of that
    // has its icon scaled back and the whole stack laid out again.
    if (front && front->Owner().LocalPosition().x < EndPos().x) {
        IconScaleBack(front);
        Layout();
    }
}

void CardMovement::Describe(Engine::TypeBuilder<CardMovement>& type) {
    type.Base<OrlimGame::BaseObject>()
        .Field("screenWidth", &CardMovement::screenWidth)
        .Field("cardWidth", &CardMovement::cardWidth)
        .Field("moveDuration", &CardMovement::moveDuration);
}

void DraggCard::Layout() {
    cards = LayStack(Owner());
}

void DraggCard::OnDrag(const Engine::PointerEvent& event) {
    auto front = FrontCard(Owner());
    if (!front) {
        return;
    }
    const float base = front->basePosition.x;
    const float end = EndPos().x;
    glm::vec3 at = front->Owner().LocalPosition();
    // The bounds are sorted first because std::clamp needs the lower one first, and the base x may
    // lie on either side of the end.
    at.x = std::clamp(at.x + event.delta.x, std::min(base, end), std::max(base, end));
    front->Owner().SetLocalPosition(at);
    // Guards the division below. The tilt grows with the share of the way covered: from base 0 to
    // end 440, a card at 220 turns to -35 degrees, and at the end to -70.
    if (end != base) {
        IconTurn(front, (at.x - base) / (end - base) * -70, 0.3f);
    }
    // The swap happens within the drag, so the next drag event already picks up the new front
    // card.
    if (at.x >= end) {
        IconTurn(front, 0, 0.3f);
        front->Owner().SetSiblingIndex(0);
        Layout();
    }
}

void DraggCard::OnEndDrag(const Engine::PointerEvent&) {
    auto front = FrontCard(Owner());
    if (front && front->Owner().LocalPosition().x < EndPos().x) {
        IconTurn(front, 0, 0.5f);
        Layout();
    }
}

void DraggCard::Describe(Engine::TypeBuilder<DraggCard>& type) {
    type.Base<OrlimGame::BaseObject>()
        .Field("screenWidth", &DraggCard::screenWidth)
        .Field("cardWidth", &DraggCard::cardWidth)
        .Field("moveDuration", &DraggCard::moveDuration);
}

void DraggCtrl::Layout() {
    const int count = static_cast<int>(items.size());
    const int children = static_cast<int>(Owner().ChildCount());
    for (int i = 0; i < count && i < children; ++i) {
        if (auto item = Owner().Child(static_cast<size_t>(i))->GetComponent<CardItem>()) {
            // The lower half of the items waits to the right and the rest to the left: with four
            // items and a cardWidth of 820, children 0 and 1 go to x 820, children 2 and 3 to x
            // -820. The last child and child 1 are then placed again at the start position.
            const glm::vec2 at = i < count / 2 ? EndPos() : -EndPos();
            item->Init(at.x, at.y, 1);
        }
    }
    if (children == 0) {
        return;
    }
    if (auto last = Owner().Child(static_cast<size_t>(children - 1))->GetComponent<CardItem>()) {
        last->Init(StartPos().x, StartPos().y, 0);
    }
    if (children > 1) {
        if (auto second = Owner().Child(1)->GetComponent<CardItem>()) {
            second->Init(StartPos().x, StartPos().y, 2);
        }
    }
}

void DraggCtrl::OnBeginDrag(const Engine::PointerEvent&) {
    _frontIndex = static_cast<int>(Owner().ChildCount()) - 1;
}

void DraggCtrl::OnDrag(const Engine::PointerEvent& event) {
    const int count = static_cast<int>(Owner().ChildCount());
    if (count == 0) {
        return;
    }
    // Adding count before the remainder keeps the index from going negative. With four children
    // and front index 3, a drag to the right picks child 2 and one to the left wraps to child 0.
    const int next = event.delta.x > 0 ? (_frontIndex - 1 + count) % count : (_frontIndex + 1) % count;
    Owner().Child(static_cast<size_t>(next))->SetAsLastSibling();
    Owner().Child(static_cast<size_t>(next))->SetSiblingIndex(0);
}

void DraggCtrl::OnEndDrag(const Engine::PointerEvent&) {
    Layout();
}

void DraggCtrl::Describe(Engine::TypeBuilder<DraggCtrl>& type) {
    type.Base<OrlimGame::BaseObject>()
        .Field("cardWidth", &DraggCtrl::cardWidth)
        .Field("moveDuration", &DraggCtrl::moveDuration)
        .Field("items", &DraggCtrl::items);
}

} // namespace Quarrow
