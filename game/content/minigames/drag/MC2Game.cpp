/*
 * Runs a puzzle in which cards are dropped into projectors and each projector is turned to hit its
 * spot. A released card reports its id to the game, which picks a projector; the projector reports
 * the card it gives up, so the game can send it home, and reports again when it locks, so the game
 * can check for the win. OnInit sets these delegates. Card ids double as indices into the game's
 * cards and the projectors' pictures, and -1 means no card.
 */
#include "game/content/minigames/drag/MC2Game.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/TweenManager.h"
#include "framework/core/Visitor.h"
#include "framework/core/tools/AngleTools.h"
#include "framework/core/tools/TransformExtension.h"
#include "framework/interaction/skeleton/SkeletonEntity.h"
#include "game/core/progress/MiniGameManager.h"

#include <algorithm>
#include <cmath>

namespace Quarrow {
namespace {

constexpr float cardSeconds = 0.3f;
// Both distances are half-widths of a square box, tested on x and y separately, not radii.
constexpr float takeDistance = 6.0f;
constexpr float aimDistance = 2.0f;

Engine::TweenManager& Tweens() {
    return *Engine::Application::Current()->FindService<Engine::TweenManager>();
}

glm::vec3 Position(const Engine::SceneObject& object) {
    return object.Position();
}

void SetPosition(Engine::SceneObject& object, glm::vec3 value) {
    object.SetPosition(value);
}

glm::vec3 Scale(const Engine::SceneObject& object) {
    return object.LocalScale();
}

void SetScale(Engine::SceneObject& object, glm::vec3 value) {
    object.SetLocalScale(value);
}

// Both ends are excluded: in (10, 50) 49 passes and 50 doesn't, and the default (0, 0) admits no
// angle.
bool Inside(float angle, glm::vec2 range) {
    return angle > range.x && angle < range.y;
}

} // namespace

void MC2Card::OnStart() {
    DragArea::OnStart();
    originPos = Owner().Position();
}

void MC2Card::OnDragBegin() {
    DragArea::OnDragBegin();
}

void MC2Card::OnDragEnd() {
    DragArea::OnDragEnd();
    if (auto put = putAction) {
        put(id);
    }
}

// Scale is restored along with the place, because OnPutIn shrank a card that comes back out of a
// projector to 0.
void MC2Card::SetToOrigin() {
    Tweens().To(Owner(), &Position, &SetPosition, originPos, cardSeconds);
    Tweens().To(Owner(), &Scale, &SetScale, glm::vec3(1), cardSeconds);
}

void MC2Card::OnPutIn() {
    Tweens().To(Owner(), &Scale, &SetScale, glm::vec3(0), cardSeconds);
}

void MC2Card::Describe(Engine::TypeBuilder<MC2Card>& type) {
    type.Base<DragArea>().Field("id", &MC2Card::id);
}

// Finds the skeleton on the first child and keeps its wrapper. While there is none it returns null
// and the next call looks again, so callers test the result.
OrlimGame::SkeletonEntity* MC2Projector::Light() {
    if (!_sePr && Owner().ChildCount() > 0) {
        if (auto light = Owner().Child(0)->GetComponent<Engine::Skeleton>()) {
            _sePr = std::make_shared<OrlimGame::SkeletonEntity>(Engine::Ref<Engine::Component>(light));
        }
    }
    return _sePr.get();
}

void MC2Projector::ShowCard(const std::vector<std::shared_ptr<Engine::Sprite>>& sprites, int id) {
    if (!cardSp) {
        return;
    }
    // An id outside the list, -1 included, clears the picture instead of indexing past the end.
    const bool known = id >= 0 && id < static_cast<int>(sprites.size());
    cardSp->SetSprite(known ? sprites[static_cast<size_t>(id)] : nullptr);
}

// The old card is reported before curId is overwritten, or the game would send the wrong one home.
// An empty projector reports -1, which OutCard ignores.
void MC2Projector::PutCard(int id) {
    if (auto out = outCardAction) {
        out(curId);
    }
    curId = id;
    if (id == -1) {
        ShowCard(cards, -1);
        LightOff();
    } else {
        ShowCard(cards, id);
        LightUp();
    }
}

void MC2Projector::LightUp() {
    if (auto* light = Light()) {
        light->PlayAnimation("2_Loop", false);
    }
}

void MC2Projector::LightOff() {
    if (auto* light = Light()) {
        light->PlayAnimation("1_Loop", false);
    }
}

void MC2Projector::ButtonLight() {
    if (buttonSa) {
        buttonSa->State().SetClip(0, "2_Loop", false);
    }
}

void MC2Projector::ButtonLightUp() {
    if (buttonSa) {
        buttonSa->State().SetClip(0, "3_Loop", false);
        buttonSa->State().QueueClip(0, "2_Loop", false);
    }
}

// Puts a projector straight into its solved state. onUnlockedAction isn't run, so restoring a
// solved panel starts no check.
void MC2Projector::SetToTarget() {
    _unlocked = true;
    ShowCard(goalSps, cardId);
    Owner().SetLocalEulerAngles(euler);
    LightUp();
    ButtonLight();
}

void MC2Projector::OnDragBeginHandle(glm::vec2 fingerPos, glm::vec2 startPos) {
    OrlimDragAround::OnDragBeginHandle(fingerPos, startPos);
    _initialAngleOffset = Owner().LocalEulerAngles().z;
}

void MC2Projector::OnDragAngleMoveHandle(float angle, int32_t count) {
    OrlimDragAround::OnDragAngleMoveHandle(angle, count);
    if (_unlocked) {
        return;
    }
    // Counts from the angle at the start of the drag, not the current one, so a refused step
    // leaves the last accepted angle and doesn't shift later steps.
    const float candidate = OrlimGame::OrlimTool::RotationBetween360(_initialAngleOffset + angle);
    if (Inside(candidate, zRange) || Inside(candidate, zRange2)) {
        OrlimGame::TransformExtension::SetLocalAngleZ(Owner(), candidate);
    }
}

void MC2Projector::OnDragAngleEndHandle(float angle, int32_t count) {
    OrlimDragAround::OnDragAngleEndHandle(angle, count);
    if (_unlocked || !anchor) {
        return;
    }
    // Depth is ignored, and x and y must each be off by less than 2: with pos (10, 4) a tip at
    // (11.5, 2.5) passes and one at (12, 4) doesn't.
    const glm::vec3 tip = anchor->Position();
    if (std::abs(tip.x - pos.x) < aimDistance && std::abs(tip.y - pos.y) < aimDistance && curId == cardId) {
        // Set before the callback, which leads to the game's check: CanUnlock reads this flag, and
        // the last projector would otherwise still count as unsolved.
        _unlocked = true;
        if (auto unlocked = onUnlockedAction) {
            unlocked();
        }
        Owner().SetLocalEulerAngles(euler);
        ShowCard(goalSps, cardId);
        ButtonLightUp();
    }
}

void MC2Projector::Describe(Engine::TypeBuilder<MC2Projector>& type) {
    type.Base<OrlimDragAround>()
        .Field("cards", &MC2Projector::cards)
        .Field("goalSps", &MC2Projector::goalSps)
        .Field("cardId", &MC2Projector::cardId)
        .Field("euler", &MC2Projector::euler)
        .Field("pos", &MC2Projector::pos)
        .Field("zRange", &MC2Projector::zRange)
        .Field("zRange2", &MC2Projector::zRange2)
        .Field("anchor", &MC2Projector::anchor)
        .Field("cardSp", &MC2Projector::cardSp)
        .Field("buttonSa", &MC2Projector::buttonSa)
        .Method("SetToTarget", &MC2Projector::SetToTarget)
        .Method("LightUp", &MC2Projector::LightUp)
        .Method("LightOff", &MC2Projector::LightOff);
}

// In a solved panel the projectors get no delegates, but the cards are still wired: a card dropped
// there finds no free projector and flies home.
void MC2Game::OnInit() {
    MiniGame::OnInit();
    const bool solved = OrlimGame::Visitor::MiniGame().IsUnlock(miniGameID);
    for (auto& projector : projectors) {
        if (!projector) {
            continue;
        }
        if (solved) {
            projector->SetToTarget();
        } else {
            projector->onUnlockedAction = Engine::Bind(this, &MC2Game::CheckUnlock);
            projector->outCardAction = Engine::Bind(this, &MC2Game::OutCard);
        }
    }
    for (auto& card : cards) {
        if (card) {
            card->putAction = Engine::Bind(this, &MC2Game::InProjector);
        }
    }
}

// The id is used as an index, so each card's id must equal its place in cards.
void MC2Game::InProjector(int cardId) {
    if (cardId < 0 || cardId >= static_cast<int>(cards.size()) || !cards[static_cast<size_t>(cardId)]) {
        return;
    }
    auto& card = cards[static_cast<size_t>(cardId)];
    const glm::vec3 at = card->Owner().Position();
    Engine::Ref<MC2Projector> taker;
    // List order decides, not distance: of two free projectors within reach, the earlier takes the
    // card.
    for (auto& projector : projectors) {
        if (!projector || projector->unlocked()) {
            continue;
        }
        const glm::vec3 where = projector->Owner().Position();
        if (std::abs(where.x - at.x) < takeDistance && std::abs(where.y - at.y) < takeDistance) {
            taker = projector;
            break;
        }
    }
    if (!taker) {
        card->SetToOrigin();
        return;
    }
    taker->PutCard(cardId);
    card->OnPutIn();
    // One loose card at a time: the other free projectors give theirs back.
    for (auto& projector : projectors) {
        // The taker is skipped, or it would throw out the card just loaded; locked projectors keep
        // their solved picture.
        if (projector && projector != taker && !projector->unlocked()) {
            projector->PutCard(-1);
        }
    }
}

void MC2Game::OutCard(int cardId) {
    if (cardId >= 0 && cardId < static_cast<int>(cards.size()) && cards[static_cast<size_t>(cardId)]) {
        cards[static_cast<size_t>(cardId)]->SetToOrigin();
    }
}

void MC2Game::CheckUnlock() {
    CheckCanUnlock();
}

// An empty slot among the projectors keeps the puzzle unsolved.
bool MC2Game::CanUnlock() {
    return std::all_of(projectors.begin(), projectors.end(),
                       [](const Engine::Ref<MC2Projector>& projector) { return projector && projector->unlocked(); });
}

void MC2Game::Describe(Engine::TypeBuilder<MC2Game>& type) {
    type.Base<MiniGame>()
        .Field("projectors", &MC2Game::projectors)
        .Field("cards", &MC2Game::cards)
        .Method("CheckUnlock", &MC2Game::CheckUnlock)
        .Method("InProjector", &MC2Game::InProjector);
}

} // namespace Quarrow
