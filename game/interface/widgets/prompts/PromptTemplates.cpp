/*
 * Puts prompts on the screen and takes them off again. The shared base switches the object on,
 * fades it in and places it; the frame then adds a size, while the text prompt sets its side and
 * its string before it hands over to the base. The text's box is settled a frame later by a
 * routine. Show is not virtual, so a call through a base reference leaves out the size or the
 * text.
 */
#include "game/interface/widgets/prompts/PromptTemplates.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Visitor.h"
#include "framework/core/tools/ScreenTools.h"
#include "framework/data/localization/LocalizationLabel.h"

namespace Quarrow {

namespace {

constexpr float kFadeTime = 0.3f;

// Fades the group to the given alpha over kFadeTime. An earlier tween on the group is killed
// first, so that two fades do not pull at the same alpha; with no tween manager the value is set
// at once.
void FadeGroup(Engine::CanvasGroup& group, float alpha) {
    auto* tweens = Engine::TweenManager::OfRunningApplication();
    if (!tweens) {
        group.SetAlpha(alpha);
        return;
    }
    tweens->Kill(group);
    tweens->To(group, &Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha, alpha, kFadeTime);
}

} // namespace

void BasePromptTemplate::Show(glm::vec3 pos, bool isUIPos) {
    Owner().SetActive(true);
    if (canvasGroup) {
        // Starting from 0 gives a reused prompt the whole fade, even if its last one was cut
        // short.
        canvasGroup->SetAlpha(0);
        FadeGroup(*canvasGroup, 1);
    }
    if (!thisRectTransform) {
        return;
    }
    if (isUIPos) {
        thisRectTransform->Owner().SetPosition(pos);
        return;
    }
    // A screen point needs the parent's rectangle to become a local one; without it the prompt
    // keeps the place it had.
    auto parent = Owner().Parent();
    auto parentRect = parent ? parent->GetComponent<Engine::RectTransform>() : Engine::Ref<Engine::RectTransform>();
    if (parentRect) {
        const glm::vec3 local = OrlimGame::OrlimTool::ScreenToGUIPos(pos, *parentRect, OrlimGame::Visitor::UICamera());
        thisRectTransform->SetAnchoredPosition({local.x, local.y});
    }
}

void BasePromptTemplate::Hide(bool isNeedTween, const std::function<void(BasePromptTemplate&)>& callBack) {
    if (canvasGroup) {
        if (isNeedTween) {
            canvasGroup->SetAlpha(0);
        } else {
            // Seen by nobody, since the prompt goes off at once; kept so that a reused prompt starts from clear.
            FadeGroup(*canvasGroup, 0);
        }
    }
    Owner().SetActive(false);
    // Comes last, so that a callback which shows this prompt again is not undone by the
    // switch-off.
    if (callBack) {
        callBack(*this);
    }
}

void BasePromptTemplate::Describe(Engine::TypeBuilder<BasePromptTemplate>& type) {
    type.Base<OrlimGame::BaseObject>()
        .Field("thisRectTransform", &BasePromptTemplate::thisRectTransform)
        .Field("canvasGroup", &BasePromptTemplate::canvasGroup);
}

void PromptAreaFrame::Show(glm::vec3 pos, bool isUIPos, glm::vec2 size) {
    BasePromptTemplate::Show(pos, isUIPos);
    if (bg) {
        bg->SetSizeDelta(size);
    }
}

void PromptAreaFrame::Describe(Engine::TypeBuilder<PromptAreaFrame>& type) {
    type.Base<BasePromptTemplate>().Field("bg", &PromptAreaFrame::bg);
}

void PromptText::Show(glm::vec3 pos, bool isUIPos, const std::string& key, PromptOrientation orientation) {
    if (bg) {
        // One point serves as both anchors and as the pivot, so the box grows away from it: right
        // gives (0, 0.5), the middle of the left edge, and a longer text moves only the right
        // edge.
        const glm::vec2 side = orientation == PromptOrientation::right  ? glm::vec2(0, 0.5f)
                               : orientation == PromptOrientation::left ? glm::vec2(1, 0.5f)
                                                                        : glm::vec2(0.5f, 0.5f);
        bg->SetAnchors(side, side);
        bg->SetPivot(side);
    }
    if (localizationLabel) {
        localizationLabel->ChangeLocalization(key);
    }
    BasePromptTemplate::Show(pos, isUIPos);
    StartRoutine(UpdateSize());
}

Engine::Task<> PromptText::UpdateSize() {
    co_await Engine::NextFrame();
    if (bg) {
        // With the anchors and the pivot on one point, a zero offset puts the pivot exactly on the
        // anchor.
        bg->SetAnchoredPosition({0, 0});
    }
    for (const auto& fitter : {content1, content2}) {
        if (fitter) {
            fitter->SetEnabled(false);
            fitter->SetEnabled(true);
        }
    }
}

void PromptText::Describe(Engine::TypeBuilder<PromptText>& type) {
    type.Base<BasePromptTemplate>()
        .Field("localizationLabel", &PromptText::localizationLabel)
        .Field("content1", &PromptText::content1)
        .Field("content2", &PromptText::content2)
        .Field("bg", &PromptText::bg);
}

} // namespace Quarrow
