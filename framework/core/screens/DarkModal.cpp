/*
 * Drives a backdrop object: its canvas group sets the opacity, its place among its siblings
 * decides what it covers, and a click on its "Image" child is passed on as CLICK_MODAL.
 * OnInitialize must run first, since both SetAlpha forms do nothing without the canvas group it
 * looks up.
 */
#include "framework/core/screens/DarkModal.h"

#include "engine/core/Application.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EventName.h"
#include "framework/interaction/input/UIEventListener.h"

namespace OrlimGame {

void DarkModal::OnInitialize() {
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
    ListenToClicks();
}

void DarkModal::ListenToClicks() {
    Engine::Ref<Engine::SceneObject> image = GetChild("Image");
    if (!image) {
        return;
    }
    UIEventListener::Get(image)->onClick +=
        UIEventListener::VoidDelegate::Handler::Bind(this, &DarkModal::OnClickModal);
}

void DarkModal::OnClickModal(const Engine::Ref<Engine::SceneObject>& /*target*/,
                             const Engine::PointerEvent& /*eventData*/) {
    DispatchEvent(EventName::CLICK_MODAL);
}

// Leaves a running fade alone, which goes on writing its own values.
void DarkModal::SetAlpha(float alpha) {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(alpha);
    }
}

// Without a canvas group this returns at once and `complete` is not run.
void DarkModal::SetAlpha(float alpha, float duration, Engine::Delegate<void()> complete) {
    if (!_canvasGroup) {
        return;
    }
    auto& tweens = Engine::Service<Engine::TweenManager>();
    // Two fades on one canvas group would both write its alpha, so the old one goes first.
    tweens.Kill(*_canvasGroup);
    auto fade = tweens.To(*_canvasGroup, &Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha, alpha, duration);
    if (complete) {
        fade.OnComplete(std::move(complete));
    }
}

void DarkModal::SetAsLastSibling() {
    if (GetComponent<Engine::RectTransform>()) {
        Asset()->SetAsLastSibling();
    }
}

int DarkModal::Depth() const {
    return GetComponent<Engine::RectTransform>() ? Asset()->SiblingIndex() : 0;
}

void DarkModal::SetDepth(int depth) {
    if (GetComponent<Engine::RectTransform>()) {
        Asset()->SetSiblingIndex(depth);
    }
}

} // namespace OrlimGame
