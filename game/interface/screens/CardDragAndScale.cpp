/*
 * Moves, scales and tints one card of a carousel and runs the bird animation that comes and goes
 * with it. Placement depends on the card count held by CardManage: one card is in front at full
 * size and colour, its two neighbours sit to the sides, and the rest wait dimmed in the middle.
 * The bird follows a small state machine in birdAnimState, which the animation callbacks and the
 * delayed entry both read and change, so the order of state changes matters throughout.
 */
#include "game/interface/screens/CardDragAndScale.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/CanvasSkeleton.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "framework/interaction/skeleton/SkeletonControllers.h"
#include "game/interface/screens/CardManage.h"

namespace Quarrow {
namespace {

// How far a side card stands from the centre, to the left when negative.
constexpr float sideX = 350;
const Engine::Color frontColor{1, 1, 1, 1};
const Engine::Color dimColor{0.7f, 0.7f, 0.7f, 0.7f};

// From here to SetAnchoredX are getter and setter pairs in the form the tween calls take: a
// reference to the object, and the value.
glm::vec4 SkeletonColor(Engine::CanvasSkeleton& skeleton) {
    const Engine::Color& color = skeleton.GetColor();
    return {color.r, color.g, color.b, color.a};
}

void SetSkeletonColor(Engine::CanvasSkeleton& skeleton, glm::vec4 color) {
    skeleton.SetColor({color.r, color.g, color.b, color.a});
}

glm::vec4 Vec(const Engine::Color& color) {
    return {color.r, color.g, color.b, color.a};
}

glm::vec3 LocalScale(Engine::SceneObject& object) {
    return object.LocalScale();
}

void SetLocalScale(Engine::SceneObject& object, glm::vec3 scale) {
    object.SetLocalScale(scale);
}

glm::vec3 LocalPosition(Engine::SceneObject& object) {
    return object.LocalPosition();
}

void SetLocalPosition(Engine::SceneObject& object, glm::vec3 position) {
    object.SetLocalPosition(position);
}

float AnchoredX(Engine::RectTransform& rect) {
    return rect.AnchoredPosition().x;
}

void SetAnchoredX(Engine::RectTransform& rect, float x) {
    // Reads the whole position back first, so that tweening x leaves y as it is.
    glm::vec2 position = rect.AnchoredPosition();
    position.x = x;
    rect.SetAnchoredPosition(position);
}

} // namespace

void CardDragAndScale::TweenAvatar(const Engine::Color& color, float scale, bool flatScale) {
    Engine::TweenManager* tweens = Engine::TweenManager::OfRunningApplication();
    if (!avatarAnim || !tweens) {
        return;
    }
    tweens->To(*avatarAnim, &SkeletonColor, &SetSkeletonColor, Vec(color), 0.1f);
    // A flat scale takes z to 0 and leaves x and y at the given scale.
    tweens->To(avatarAnim->Owner(), &LocalScale, &SetLocalScale, glm::vec3(scale, scale, flatScale ? 0.0f : scale),
               0.3f);
}

// Places the card by its distance from the front, where 0 is the front card. With five cards,
// index 1 goes to -350, index 4 to 350, and 0, 2 and 3 to the centre.
void CardDragAndScale::Init(int newIndex) {
    auto carousel = CardManage::Instance();
    const int count = carousel ? carousel->cardCount : 0;
    float x = 0;
    if (newIndex == 1) {
        // With two cards, index 1 is also the last one; testing this first puts it on the left.
        x = -sideX;
    } else if (count >= 3 && newIndex == count - 1) {
        x = sideX;
    }
    if (Engine::TweenManager* tweens = Engine::TweenManager::OfRunningApplication()) {
        tweens->To(Owner(), &LocalPosition, &SetLocalPosition, glm::vec3(x, 0, 0), 0.3f);
    }
    const bool front = newIndex == 0;
    TweenAvatar(front ? frontColor : dimColor, front ? 1.0f : 0.8f, true);
    index = newIndex;
}

// Places the card by its drawing layer, which counts the other way from Init's index: the highest
// layer is the front. With five cards, layer 4 is in front, 3 goes to 350, 2 to -350, and 0 and 1
// to the centre.
void CardDragAndScale::SetLayer(int layer) {
    auto carousel = CardManage::Instance();
    const int count = carousel ? carousel->cardCount : 0;
    bool front = false;
    float x = 0;
    if (layer == count - 1) {
        front = true;
    } else if (layer == count - 2) {
        x = sideX;
    } else if (layer == count - 3) {
        x = -sideX;
    }
    Engine::TweenManager* tweens = Engine::TweenManager::OfRunningApplication();
    if (avatarAnim && tweens) {
        tweens->To(*avatarAnim, &SkeletonColor, &SetSkeletonColor, Vec(front ? frontColor : dimColor), 0.1f);
    }
    Owner().SetSiblingIndex(layer);
    if (thisRect && tweens) {
        tweens->To(*thisRect, &AnchoredX, &SetAnchoredX, x, 0.3f);
    }
    if (avatarAnim && tweens) {
        tweens->To(avatarAnim->Owner(), &LocalScale, &SetLocalScale, glm::vec3(front ? 1.0f : 0.8f), 0.3f);
    }
}

void CardDragAndScale::BirdIn() {
    // The bird is still flying out, so its entry is put off instead of cutting that clip short.
    if (birdAnimState == BirdAnimState::BirdOut) {
        waitBirdIn = StartRoutine(WaitBirdIn());
        return;
    }
    if (!birdAnim) {
        return;
    }
    birdAnimState = BirdAnimState::BirdIn;
    _birdCtl = OrlimGame::SkGraphicCtl::Create(birdAnim);
    _birdCtl->SetTimeScale(2);
    // The callback is handed to the controller itself, so it holds it weakly; a strong pointer
    // could make the controller keep itself alive.
    std::weak_ptr<OrlimGame::BaseSkCtl> weakCtl = _birdCtl;
    Engine::Ref<CardDragAndScale> self(*this);
    _birdCtl->PlayAnimation("bird_in", false, [self, weakCtl] {
        auto ctl = weakCtl.lock();
        // BirdOut may have been called while the entry clip was playing; starting the idle clip
        // then would undo the exit.
        if (!self || !ctl || self->birdAnimState == BirdAnimState::BirdOut) {
            return;
        }
        ctl->SetTimeScale(1.5f);
        ctl->PlayAnimation("bird_idle", true);
        self->birdAnimState = BirdAnimState::BirdInComplete;
    });
    birdAnim->SetEnabled(true);
}

Engine::Task<> CardDragAndScale::WaitBirdIn() {
    co_await Engine::Delay(2);
    // Moves the state on before the retry; if it were still BirdOut, BirdIn would only start
    // another wait.
    birdAnimState = BirdAnimState::BirdOutComplete;
    BirdIn();
    waitBirdIn = {};
}

void CardDragAndScale::BirdOut() {
    // Cancels an entry still waiting, or the bird would come back after being sent away.
    if (waitBirdIn) {
        StopRoutine(waitBirdIn);
        waitBirdIn = {};
    }
    if (!birdAnim) {
        birdAnimState = BirdAnimState::BirdOut;
        return;
    }
    // Must be read before the next line overwrites the state. Only a bird that had finished its
    // entry gets the controller reset.
    const bool wasIn = birdAnimState == BirdAnimState::BirdInComplete;
    birdAnimState = BirdAnimState::BirdOut;
    _birdCtl = OrlimGame::SkGraphicCtl::Create(birdAnim);
    if (wasIn) {
        _birdCtl->Reset();
    }
    _birdCtl->SetTimeScale(2);
    Engine::Ref<CardDragAndScale> self(*this);
    _birdCtl->PlayAnimation("bird_out", false, [self] {
        if (!self) {
            return;
        }
        // The graphic is switched off only when the exit clip ends, so the flight out stays
        // visible; BirdIn switches it on again.
        self->birdAnimState = BirdAnimState::BirdOutComplete;
        if (self->birdAnim) {
            self->birdAnim->SetEnabled(false);
        }
    });
}

void CardDragAndScale::Describe(Engine::TypeBuilder<CardDragAndScale>& type) {
    // Lists the fields that described data can fill. Run-time state such as index, birdAnimState
    // and the waiting routine is left out.
    type.Base<OrlimGame::BaseObject>()
        .Field("avatarAnim", &CardDragAndScale::avatarAnim)
        .Field("birdAnim", &CardDragAndScale::birdAnim)
        .Field("thisRect", &CardDragAndScale::thisRect)
        .Field("sprite", &CardDragAndScale::sprite)
        .Field("title", &CardDragAndScale::title)
        .Field("cardDataId", &CardDragAndScale::cardDataId)
        .Field("level", &CardDragAndScale::level)
        .Field("eyes_target", &CardDragAndScale::eyes_target);
}

} // namespace Quarrow
