/*
 * Draws touch feedback from pooled ripple objects. MouseControl builds the pool when it wakes, and
 * in each fixed step it spawns a ripple for every touch that has just begun, hands it a position
 * and a callback, and gets it back through that callback once the ripple has grown. It also
 * listens for the screen's fade event from start to destruction and fades the whole ripple layer
 * along with it.
 */
#include "game/interface/widgets/feedback/TouchRipples.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/core/EventCenter.h"
#include "framework/core/EventName.h"
#include "framework/core/Visitor.h"
#include "framework/core/level/BaseLevelManager.h"
#include "framework/core/tools/ScreenTools.h"

namespace Quarrow {

using OrlimGame::Visitor;

namespace {

// Growth and fade share this length, so the ripple is fully transparent when the growth's
// completion hands it back.
constexpr float kRippleTime = 0.2f;

} // namespace

void ClickEffect::Show(glm::vec3 pos, std::function<void()> callBack) {
    // A pooled ripple comes back as its last run left it, at full scale with alpha 0, so scale and
    // colour are reset before each showing.
    Owner().SetLocalScale(glm::vec3(0));
    if (effectIcon) {
        effectIcon->SetColor({1, 1, 1, 1});
    }
    Owner().SetLocalPosition(pos);
    auto* tweens = Engine::TweenManager::OfRunningApplication();
    if (!tweens) {
        // With nothing to animate, the callback runs before Show returns, so the caller must have
        // everything it needs ready by then. An empty callback is allowed here and below.
        if (callBack) {
            callBack();
        }
        return;
    }
    if (effectIcon) {
        tweens
            ->To(
                *effectIcon, [](Engine::UIImage& i) { return i.GetColor().a; },
                [](Engine::UIImage& i, float a) { i.SetColor(i.GetColor().WithAlpha(a)); }, 0.0f, kRippleTime)
            .SetEase(Engine::Ease::OutQuad);
    }
    tweens
        ->To(Owner(), &Engine::SceneObject::LocalScale, &Engine::SceneObject::SetLocalScale, glm::vec3(1, 1, 0),
             kRippleTime)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([callBack = std::move(callBack)] {
            if (callBack) {
                callBack();
            }
        });
}

void ClickEffect::Describe(Engine::TypeBuilder<ClickEffect>& type) {
    type.Base<OrlimGame::BaseObject>()
        .Field("effectIcon", &ClickEffect::effectIcon)
        .Field("thisRect", &ClickEffect::thisRect);
}

void MouseControl::OnAwake() {
    BaseObject::OnAwake();
    // Inside this class the name ClickEffect means the template field, not the ripple type.
    // Without a parent the pool is given an empty reference.
    clickEffectPool = Engine::Make<ClickEffectPool>(
        ClickEffect, ClickEffectParent ? ClickEffectParent->OwnerRef() : Engine::Ref<Engine::SceneObject>());
}

void MouseControl::OnStart() {
    BaseObject::OnStart();
    Visitor::EventCenter().AddListener(OrlimGame::EventName::ChangeFade,
                                       OrlimGame::EventHandle<float, bool>::Bind(this, &MouseControl::ChangeFade));
}

void MouseControl::OnDestroy() {
    BaseObject::OnDestroy();
    // Binds the same object and method as OnStart, which is what identifies the listener to
    // remove.
    Visitor::EventCenter().RemoveListener(OrlimGame::EventName::ChangeFade,
                                          OrlimGame::EventHandle<float, bool>::Bind(this, &MouseControl::ChangeFade));
    if (clickEffectPool) {
        clickEffectPool->Release();
    }
}

void MouseControl::FixedUpdate() {
    auto* input = Engine::Application::Current()->FindService<Engine::Input>();
    if (!input || !clickEffectPool || !ClickEffectParent) {
        return;
    }
    for (const auto& touch : input->Touches()) {
        // A touch counts only in its first phase; a finger that is held or moved adds no further
        // ripples.
        if (touch.phase != Engine::TouchPhase::Began) {
            continue;
        }
        const glm::vec2 pointer = input->MousePosition();
        // The ripple is placed by local position, so the screen point is first converted into the
        // space of the layer that holds the ripples.
        const glm::vec3 local = OrlimGame::OrlimTool::ScreenToGUIPos(glm::vec3(pointer, 0), *ClickEffectParent,
                                                                     Engine::Ref<Engine::Camera>());
        auto object = clickEffectPool->Spawn();
        // The type needs its namespace here because the field of the same name hides it.
        auto ripple = object ? object->GetComponent<Quarrow::ClickEffect>() : Engine::Ref<Quarrow::ClickEffect>();
        if (!ripple) {
            continue;
        }
        // The callback may run after this control has gone. A weak pointer keeps a running tween
        // from holding the pool alive, and once the pool is gone the callback does nothing.
        std::weak_ptr<ClickEffectPool> pool = clickEffectPool;
        ripple->Show(local, [pool, object] {
            if (auto alive = pool.lock()) {
                alive->Despawn(object);
            }
        });
    }
}

void MouseControl::ChangeFade(float time, bool forward) {
    const auto& levels = Visitor::Level();
    // Only the fade in is skipped for this scene, which leaves the layer's alpha as it was; a fade
    // out still runs.
    if (levels && levels->SceneName() == "Empty" && forward) {
        return;
    }
    if (!canvasGroup) {
        return;
    }
    auto* tweens = Engine::TweenManager::OfRunningApplication();
    if (!tweens) {
        canvasGroup->SetAlpha(forward ? 1 : 0);
        return;
    }
    // A fade still running the other way would fight over the same alpha. The new one starts from
    // the alpha reached so far: a fade in stopped at 0.4 goes back to 0 from 0.4.
    tweens->Kill(*canvasGroup);
    tweens->To(*canvasGroup, &Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha, forward ? 1.0f : 0.0f, time);
}

void MouseControl::Describe(Engine::TypeBuilder<MouseControl>& type) {
    type.Base<OrlimGame::BaseObject>()
        .Field("ClickEffect", &MouseControl::ClickEffect)
        .Field("ClickEffectParent", &MouseControl::ClickEffectParent)
        .Field("canvasGroup", &MouseControl::canvasGroup)
        .Field("defaultIcon", &MouseControl::defaultIcon)
        .Field("clickIcon", &MouseControl::clickIcon)
        .Field("mouseImage", &MouseControl::mouseImage)
        .Field("thisTransform", &MouseControl::thisTransform)
        .Field("mouseTransform", &MouseControl::mouseTransform)
        .Field("text", &MouseControl::text);
}

} // namespace Quarrow
