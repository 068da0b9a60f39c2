/*
 * Drives one card of the prop bar: its icon, its click and its moves through the stack. Init ties
 * the card to a prop and a place, and the moves then shift both the place number and the position,
 * with each place lying 20 right and 20 down of the one in front. UpdateDark reads the place
 * number, so it belongs after a change of place. Clicks on the icon go to whatever handler is set
 * at that moment.
 */
#include "game/interface/widgets/PropUIItem.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/core/logic/ReferenceCollector.h"
#include "game/core/progress/PropCfg.h"

#include <algorithm>

namespace Quarrow {
namespace {

Engine::Tween MoveLocal(Engine::TweenManager& tweens, Engine::SceneObject& card, glm::vec3 to, float duration) {
    return tweens.To(
        card, [](Engine::SceneObject& o) { return o.LocalPosition(); },
        [](Engine::SceneObject& o, glm::vec3 p) { o.SetLocalPosition(p); }, to, duration);
}

Engine::Tween ScaleTo(Engine::TweenManager& tweens, Engine::SceneObject& card, float to, float duration) {
    return tweens.To(
        card, [](Engine::SceneObject& o) { return o.LocalScale(); },
        [](Engine::SceneObject& o, glm::vec3 s) { o.SetLocalScale(s); }, glm::vec3(to), duration);
}

} // namespace

void PropUIItem::OnInitialize() {
    PoolComponent::OnInitialize();
    if (auto parts = GetComponent<OrlimGame::ReferenceCollector>()) {
        _icon = parts->Get<Engine::UIImage>("Icon");
        _iconRectTransForm = parts->Get<Engine::RectTransform>("Icon");
        _button = parts->Get<Engine::Button>("Icon");
    }
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
    if (_button) {
        // Attached once to the button and forwarded through _onClick, so a reused card can get a
        // new handler without another listener.
        _button->OnClick().AddListener(Engine::Bind(this, &PropUIItem::OnButton));
    }
}

void PropUIItem::OnButton() {
    if (_onClick) {
        // The copy keeps the running function alive if the handler replaces _onClick through
        // SetOnClick.
        auto onClick = _onClick;
        onClick();
    }
}

void PropUIItem::Init(int index, std::shared_ptr<PropVO> propVo, bool useTween) {
    CurrentIndex = index;
    _vo = std::move(propVo);
    auto card = Asset();
    if (!card || !_vo) {
        return;
    }
    card->SetName("Prop_" + _vo->ID);
    // Each card goes behind those placed earlier, so filling the bar from index 0 upwards leaves
    // card 0 in front.
    card->SetSiblingIndex(0);
    LoadIcon(_vo);
    if (useTween && index == 0) {
        if (auto* tweens = Engine::TweenManager::OfRunningApplication()) {
            Engine::Sequence pop = tweens->MakeSequence();
            pop.Append(ScaleTo(*tweens, *card, 1.1f, 0.1f));
            pop.Append(ScaleTo(*tweens, *card, 1.0f, 0.1f));
        }
    }
}

void PropUIItem::LoadIcon(const std::shared_ptr<PropVO>& propVo) {
    if (!_icon || !propVo) {
        return;
    }
    auto texture =
        Engine::Service<Engine::Resources>().Load<Engine::Texture>(std::string(IconRootPath) + propVo->UIIcon);
    if (!texture) {
        Engine::Log::Error("the prop {} has no icon at {}{}", propVo->ID, IconRootPath, propVo->UIIcon);
        return;
    }
    _icon->SetSprite(Engine::Sprite::Whole(texture));
    // Has to follow SetSprite, because the size is taken from the sprite now shown.
    _icon->SetNativeSize();
}

Engine::Task<> PropUIItem::MoveUp() {
    // The place number changes at once, ahead of the 0.1 second move, so UpdateDark can run
    // alongside it.
    CurrentIndex -= 1;
    auto* tweens = Engine::TweenManager::OfRunningApplication();
    auto card = Asset();
    if (!tweens || !card) {
        co_return;
    }
    // The target is relative to where the card stands: place 2 at (40, -40) goes to (20, -20).
    // Starting while another move is still running would take a midway point as the base.
    co_await MoveLocal(*tweens, *card, card->LocalPosition() + glm::vec3(-Distance, Distance, 0), 0.1f).Completed();
}

Engine::Task<> PropUIItem::MoveDown(int showCount) {
    auto* tweens = Engine::TweenManager::OfRunningApplication();
    auto card = Asset();
    if (!tweens || !card) {
        co_return;
    }
    // First leg: the card slides half its size, 167, left and up, still in front of the others.
    co_await MoveLocal(*tweens, *card, card->LocalPosition() + glm::vec3(-Size / 2, Size / 2, 0), 0.3f).Completed();
    // The card may have been destroyed during the await, so the reference is tested again.
    if (!card) {
        co_return;
    }
    // The card drops behind its siblings between the two legs, so it leaves in front and returns
    // at the back.
    card->SetSiblingIndex(0);
    CurrentIndex = showCount - 1;
    // With showCount = 4 the card ends as place 3 at (60, -60), in line with the offsets MoveUp
    // steps through.
    const float back = static_cast<float>(showCount - 1);
    co_await MoveLocal(*tweens, *card, {Distance * back, -Distance * back, 0}, 0.3f).Completed();
}

void PropUIItem::UpdateDark() {
    if (!_icon) {
        return;
    }
    // Brightness falls by 0.3 a place: 1, 0.7, 0.4, 0.1, then black from place 4 on, where the
    // clamp stops it going negative.
    const float a = std::clamp(static_cast<float>(CurrentIndex) * AlphaDelta, 0.0f, 1.0f);
    const Engine::Color grey{1 - a, 1 - a, 1 - a, 1};
    if (auto* tweens = Engine::TweenManager::OfRunningApplication()) {
        tweens->To(
            *_icon,
            [](Engine::UIImage& icon) {
                const Engine::Color& c = icon.GetColor();
                return glm::vec4(c.r, c.g, c.b, c.a);
            },
            [](Engine::UIImage& icon, glm::vec4 c) { icon.SetColor({c.r, c.g, c.b, c.a}); },
            glm::vec4(grey.r, grey.g, grey.b, grey.a), 0.1f);
    } else {
        _icon->SetColor(grey);
    }
}

} // namespace Quarrow
