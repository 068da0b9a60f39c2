/*
 * Shows one language entry and passes left clicks on to its listeners. The selection mark's active
 * flag serves as the stored state: SetSelected compares against it, then tweens alpha and scale
 * together. Icons arrive through a background task, so the entry is usable before its picture is
 * there.
 */
#include "game/interface/widgets/LanguageItem.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIImage.h"
#include "framework/core/Visitor.h"
#include "game/core/utility/TouchUtility.h"
#include "game/core/utility/ViewExt.h"

namespace Quarrow {
namespace {

float ImageAlpha(Engine::UIImage& image) {
    return image.GetColor().a;
}

void SetImageAlpha(Engine::UIImage& image, float alpha) {
    Engine::Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}

glm::vec3 Scale(Engine::SceneObject& object) {
    return object.LocalScale();
}

void SetScale(Engine::SceneObject& object, glm::vec3 scale) {
    object.SetLocalScale(scale);
}

// Both arguments are taken by value, because the coroutine goes on after SetIcon has returned and
// its reference to the path may no longer hold.
Engine::Task<> LoadIcon(Engine::Ref<Engine::UIImage> target, std::string iconPath) {
    const auto& views = OrlimGame::Visitor::View();
    if (!views) {
        co_return;
    }
    auto sprite = co_await ViewExt::LoadIconAsync(*views, std::move(iconPath));
    // The image may have been destroyed during the load, so the reference is tested again after
    // the wait.
    if (target) {
        target->SetSprite(sprite);
    }
}

} // namespace

void LanguageItem::SetDisplayName(const std::string& text) {
    if (displayLabel) {
        displayLabel->SetText(text);
    }
}

void LanguageItem::SetSelected(bool selected) {
    if (!isSelectedImg) {
        return;
    }
    Engine::SceneObject& mark = isSelectedImg->Owner();
    if (mark.ActiveSelf() == selected) {
        return;
    }
    auto* tweens = Engine::Application::Current()->FindService<Engine::TweenManager>();
    if (selected) {
        // Activated before the tweens so that the fade-in can be seen; the scale starts at 1.2 and
        // settles at 1.
        mark.SetActive(true);
        mark.SetLocalScale(glm::vec3(1.2f));
    }
    // Without a tween manager the mark jumps straight to the values the tweens would end on: alpha
    // 1 and scale 1 when selected, else alpha 0, scale 0.5 and inactive.
    if (!tweens) {
        SetImageAlpha(*isSelectedImg, selected ? 1.0f : 0.0f);
        mark.SetLocalScale(glm::vec3(selected ? 1.0f : 0.5f));
        mark.SetActive(selected);
        return;
    }
    tweens->To(*isSelectedImg, &ImageAlpha, &SetImageAlpha, selected ? 1.0f : 0.0f, 0.5f);
    auto scaling = tweens->To(mark, &Scale, &SetScale, glm::vec3(selected ? 1.0f : 0.5f), 0.5f);
    if (!selected) {
        Engine::Ref<Engine::SceneObject> target(mark);
        // Switching the mark off waits for the shrink to end, as doing it now would hide the
        // fade-out. The captured reference is tested because the object may be gone by then.
        scaling.OnComplete([target] {
            if (target) {
                target->SetActive(false);
            }
        });
    }
}

void LanguageItem::SetIcon(const std::string& iconPath) {
    Engine::Application::Current()->Scheduler().Start(LoadIcon(iconImg, iconPath), {}, "the language icon");
}

void LanguageItem::OnPointerClick(const Engine::PointerEvent& event) {
    if (TouchUtility::IsLeftMouseClick(event)) {
        _onClick();
    }
}

void LanguageItem::Describe(Engine::TypeBuilder<LanguageItem>& type) {
    type.Base<OrlimGame::BaseObject>()
        .Field("isSelectedImg", &LanguageItem::isSelectedImg)
        .Field("iconImg", &LanguageItem::iconImg)
        .Field("displayLabel", &LanguageItem::displayLabel);
}

} // namespace Quarrow
