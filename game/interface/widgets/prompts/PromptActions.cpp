/*
 * Leaf actions for behaviour trees, each a thin step from the tree to a shared service: the prompt
 * manager, the window manager, the tweens, the audio or the triggers. The two anchored prompt
 * actions first turn their anchor into a point through one common helper. Every action reports
 * success in the same call that starts it, even when the service or object it needs is absent, so
 * a tree never stalls or fails here. Whatever fade an action sets off runs on while the tree
 * continues.
 */
#include "game/interface/widgets/prompts/PromptActions.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/TweenManager.h"
#include "framework/core/Visitor.h"
#include "framework/core/screens/ViewManager.h"
#include "framework/core/screens/WindowManager.h"
#include "framework/core/tools/ScreenTools.h"
#include "framework/data/audio/AudioSystem.h"
#include "framework/data/audio/SoundManager.h"
#include "framework/interaction/triggers/TriggerObject.h"
#include "game/interface/screens/MainView.h"
#include "game/interface/widgets/prompts/PromptManager.h"
#include "game/interface/windows/MaskWindow.h"

namespace Quarrow::Nodes {

using OrlimGame::Visitor;

namespace {

/// The anchor's world position, as a screen point when it stands in the scene.
std::optional<glm::vec3> AnchorPoint(const Engine::Shared<Engine::Ref<Engine::SceneObject>>& anchor, bool isUIPos) {
    // An unset anchor gives an empty optional rather than a zero vector, so callers can tell "no
    // anchor" from an anchor that really stands at the origin.
    auto object = anchor.Value();
    if (!object) {
        return std::nullopt;
    }
    const glm::vec3 world = object->Position();
    // A UI anchor's position is passed on untouched. Only a scene object has to go through the
    // scene camera to become a screen point.
    if (isUIPos) {
        return world;
    }
    return OrlimGame::OrlimTool::WorldToScreenPos(world, Visitor::SceneCamera());
}

} // namespace

void PromptAreaFrameAction::OnActionStart() {
    auto manager = PromptManager::instance();
    auto point = AnchorPoint(displayAnchor, isUIPos);
    // Both are needed: without a manager or an anchor no frame is placed, and the tree still moves
    // on.
    if (manager && point) {
        manager->SetPromptAreaFrame(*point, size, isUIPos);
    }
    TaskSuccess();
}

void PromptAreaFrameAction::Describe(Engine::TypeBuilder<PromptAreaFrameAction>& type) {
    type.Base<OrlimGame::BaseBTAction>()
        .Field("size", &PromptAreaFrameAction::size)
        .Field("isUIPos", &PromptAreaFrameAction::isUIPos)
        .Field("displayAnchor", &PromptAreaFrameAction::displayAnchor);
}

void PromptTextAction::OnActionStart() {
    auto manager = PromptManager::instance();
    auto point = AnchorPoint(displayAnchor, isUIPos);
    if (manager && point) {
        // The same isUIPos that chose the conversion above goes along with the point, so the
        // manager knows which kind of position it gets. The two must stay in step.
        manager->SetPromptText(*point, promptID, isUIPos, promptOrientation);
    }
    TaskSuccess();
}

void PromptTextAction::Describe(Engine::TypeBuilder<PromptTextAction>& type) {
    type.Base<OrlimGame::BaseBTAction>()
        .Field("promptID", &PromptTextAction::promptID)
        .Field("isUIPos", &PromptTextAction::isUIPos)
        .Field("displayAnchor", &PromptTextAction::displayAnchor)
        .Field("promptOrientation", &PromptTextAction::promptOrientation);
}

void PromptPropAreaAction::OnActionStart() {
    // Success is reported first because the checks below return early; at the end of the method it
    // would be missed on those paths and the node would not finish.
    TaskSuccess();
    auto manager = PromptManager::instance();
    const auto& views = Visitor::View();
    // Before the main view is up its prop area does not exist: a frame then would stand at the screen's corner.
    if (!manager || !views || !views->IsCurrentView<MainView>()) {
        return;
    }
    auto main = MainView::Instance();
    if (main && main->HasPropArea()) {
        // The position comes from the view itself, so it is marked as a UI position and skips the
        // camera conversion. The frame is a fixed 600 by 600 whatever the prop area's real size.
        manager->SetPromptAreaFrame(main->GetPropAreaPos(), {600, 600}, true);
    }
}

void PromptPropAreaAction::Describe(Engine::TypeBuilder<PromptPropAreaAction>& type) {
    type.Base<OrlimGame::BaseBTAction>();
}

void PromptHideAction::OnActionStart() {
    if (auto manager = PromptManager::instance()) {
        // Clears all prompts on show, not just those placed by this tree; isNeedTween chooses
        // between a tweened and an immediate hide.
        manager->RecycleAllPrompt(isNeedTween);
    }
    TaskSuccess();
}

void PromptHideAction::Describe(Engine::TypeBuilder<PromptHideAction>& type) {
    type.Base<OrlimGame::BaseBTAction>().Field("isNeedTween", &PromptHideAction::isNeedTween);
}

void SetMaskWindowStateAction::OnActionStart() {
    // One node serves both directions, so a tree that opens the mask needs a second node with
    // isOpen off to close it again.
    if (const auto& windows = Visitor::Window()) {
        if (isOpen) {
            windows->Open(MaskWindow::Instance());
        } else {
            windows->Close(MaskWindow::Instance(), true);
        }
    }
    TaskSuccess();
}

void SetMaskWindowStateAction::Describe(Engine::TypeBuilder<SetMaskWindowStateAction>& type) {
    type.Base<OrlimGame::BaseBTAction>().Field("isOpen", &SetMaskWindowStateAction::isOpen);
}

void HideAnim::OnActionStart() {
    auto* tweens = Engine::TweenManager::OfRunningApplication();
    if (skAnim && tweens) {
        // The fade starts from the current alpha and leaves the other channels alone. With
        // tweenTime at 1, a skeleton at alpha 0.6 is at 0.3 after half the time. Only the colour
        // changes; the object is not switched off here.
        tweens
            ->To(
                *skAnim, [](Engine::Skeleton& s) { return s.GetColor().a; },
                [](Engine::Skeleton& s, float a) { s.SetColor(s.GetColor().WithAlpha(a)); }, 0.0f, tweenTime)
            .SetEase(Engine::Ease::Linear);
    }
    TaskSuccess();
}

void HideAnim::Describe(Engine::TypeBuilder<HideAnim>& type) {
    type.Base<OrlimGame::BaseBTAction>().Field("skAnim", &HideAnim::skAnim).Field("tweenTime", &HideAnim::tweenTime);
}

void StopSound::OnActionStart() {
    if (const auto& audio = Visitor::Audio()) {
        // Goes through the sound manager alone and names no particular sound, so effects started
        // elsewhere stop as well.
        audio->Sound().StopAll();
    }
    TaskSuccess();
}

void StopSound::Describe(Engine::TypeBuilder<StopSound>& type) {
    type.Base<OrlimGame::BaseBTAction>();
}

void TriggerBehavior::OnActionStart() {
    // The whole list goes to the helper in one call, and the node succeeds only after that call
    // returns.
    OrlimGame::OrlimTool::TurnTriggers(triggers, true);
    TaskSuccess();
}

void TriggerBehavior::Describe(Engine::TypeBuilder<TriggerBehavior>& type) {
    type.Base<OrlimGame::BaseBTAction>().Field("triggers", &TriggerBehavior::triggers);
}

} // namespace Quarrow::Nodes
