/*
 * Plays the pick-up of one prop and hands the prop over on the way. A showing stores the prop's
 * id, starts loading its icon and starts the animation at the given place. From there the
 * animation leads: its named events move it to the origin, fade the card in and hide the card
 * again, and with that last one the prop goes to the prop manager. The end of the animation closes
 * the window.
 */
#include "game/interface/windows/PropPickEffectHandleWindow.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/CanvasSkeleton.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/core/DriverManager.h"
#include "framework/core/Visitor.h"
#include "framework/core/logic/LogicManager.h"
#include "framework/core/logic/ReferenceCollector.h"
#include "framework/core/screens/WindowManager.h"
#include "framework/interaction/skeleton/SkeletonControllers.h"
#include "game/core/flow/GameArgs.h"
#include "game/core/progress/PropCfg.h"
#include "game/core/progress/PropManager.h"
#include "game/core/scene/tweens/TweenAlpha.h"
#include "game/core/utility/ViewExt.h"

#include <exception>

namespace Quarrow {

using OrlimGame::Visitor;

PropPickEffectHandleWindow::PropPickEffectHandleWindow() {
    isModal = false;
    closeIfTouchOutside = false;
}

std::shared_ptr<PropPickEffectHandleWindow> PropPickEffectHandleWindow::Instance() {
    return Visitor::Logic()->Singleton<PropPickEffectHandleWindow>("UI/PropPickEffectHandleWindow", false, {});
}

void PropPickEffectHandleWindow::OnInitialize() {
    WindowBase::OnInitialize();
    auto parts = GetComponent<OrlimGame::ReferenceCollector>();
    if (!parts) {
        return;
    }
    _graphic = parts->Get<Engine::CanvasSkeleton>("clickAnim");
    _transform = parts->Get<Engine::RectTransform>("clickAnim");
    _card = parts->Get<Engine::UIImage>("card");
    _tween = parts->Get<TweenAlpha>("tween");
    if (_graphic) {
        _ctl = OrlimGame::SkGraphicCtl::Create(_graphic);
    }
}

void PropPickEffectHandleWindow::OnShowing(const std::shared_ptr<OrlimGame::IUIParam>& param) {
    WindowBase::OnShowing(param);
    auto args = std::dynamic_pointer_cast<PropPickEffectHandleArgs>(param);
    if (!args) {
        Engine::Log::Error("the pick-up effect was opened without its parameter");
        return;
    }
    // Set before PlayEffect, since HideCard reads it and may run inside that call.
    id = args->propId;
    if (auto hub = Visitor::Driver()) {
        // The load runs on the driver beside the animation, so the effect does not wait for the
        // picture.
        hub->StartOneRoutine(LoadAndSetSpriteAsync(PropCfg::Instance().GetData(id)));
    }
    PlayEffect(args->screenPos);
}

void PropPickEffectHandleWindow::PlayEffect(glm::vec2 screenPos) {
    if (_transform) {
        _transform->SetAnchoredPosition(screenPos);
    }
    if (!_ctl) {
        // Without its animation the window still hands the prop over, or the prop would be lost.
        Engine::Log::Error("the pick-up effect has no animation; the prop {} goes to the backpack at once", id);
        HideCard();
        Visitor::Window()->Close(Instance(), false);
        return;
    }
    _ctl->SetAnimation(0, "ui", false, [] { Visitor::Window()->Close(Instance(), true); });
    // HideCard takes this listener off again; one left over would hand a prop over twice at the
    // next showing.
    _ctl->AddAnimationEventListener(Engine::Bind(this, &PropPickEffectHandleWindow::OnAnimEvent));
}

// The names come from the animation's own events and must match these strings exactly; other
// events are ignored.
void PropPickEffectHandleWindow::OnAnimEvent(const OrlimGame::SkeletonEventData& e) {
    if (e.eventName == "hideSth") {
        HideSth();
    } else if (e.eventName == "showCard") {
        ShowCard();
    } else if (e.eventName == "hideCard") {
        HideCard();
    }
}

// Moves the animation from the pick-up place to its parent's origin in 0.3 seconds, or at once
// without a tween service.
void PropPickEffectHandleWindow::HideSth() {
    auto* tweens = Engine::Application::Current()->FindService<Engine::TweenManager>();
    if (!_transform) {
        return;
    }
    if (!tweens) {
        _transform->Owner().SetLocalPosition({0, 0, 0});
        return;
    }
    tweens->To(
        _transform->Owner(), [](Engine::SceneObject& o) { return o.LocalPosition(); },
        [](Engine::SceneObject& o, glm::vec3 p) { o.SetLocalPosition(p); }, glm::vec3(0), 0.3f);
}

void PropPickEffectHandleWindow::ShowCard() {
    if (!_card) {
        return;
    }
    // Made clear before it is switched on, so the card does not flash at full strength ahead of
    // its fade.
    _card->SetColor({1, 1, 1, 0});
    _card->Owner().SetActive(true);
    if (auto* tweens = Engine::Application::Current()->FindService<Engine::TweenManager>()) {
        tweens->To(
            *_card, [](Engine::UIImage& card) { return card.GetColor().a; },
            [](Engine::UIImage& card, float a) { card.SetColor(card.GetColor().WithAlpha(a)); }, 1.0f, 0.3f);
    } else {
        _card->SetColor({1, 1, 1, 1});
    }
}

void PropPickEffectHandleWindow::HideCard() {
    // Read while the card is still on, and sent along with the prop's id. With no card it is the
    // zero point, and the prop is handed over all the same.
    const glm::vec3 position = _card ? _card->Owner().Position() : glm::vec3(0);
    Visitor::PropMgr().PickUpProp(PropGetPickedArgs(position, id));
    if (_card) {
        _card->Owner().SetActive(false);
    }
    ClearEvent();
}

void PropPickEffectHandleWindow::ClearEvent() {
    if (_ctl) {
        // A fresh Bind serves for the removal because it names the same object and method as the
        // one added in PlayEffect.
        _ctl->RemoveAnimationEventListener(Engine::Bind(this, &PropPickEffectHandleWindow::OnAnimEvent));
    }
}

// Takes the row by value, so the coroutine keeps it alive across the wait. A missing row or a
// failed load costs only the picture; the hand-over does not depend on it.
Engine::Task<> PropPickEffectHandleWindow::LoadAndSetSpriteAsync(std::shared_ptr<PropVO> row) {
    if (!row) {
        Engine::Log::Error("the prop {} has no row in the prop table; its card keeps its picture", id);
        co_return;
    }
    std::shared_ptr<Engine::Sprite> sprite;
    try {
        sprite = co_await ViewExt::LoadIconAsync(*Visitor::View(), "Icon/PropIcon/" + row->UIIcon);
    } catch (const std::exception& error) {
        // Uses the row's ID and not the member id, which a later showing may have changed during
        // the wait.
        Engine::Log::Error("the card of the prop {} has no picture: {}", row->ID, error.what());
        co_return;
    }
    if (_card) {
        _card->SetSprite(sprite);
        _card->Owner().SetActive(false);
        _card->SetColor({1, 1, 1, 1});
    }
}

} // namespace Quarrow
