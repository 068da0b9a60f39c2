/*
 * Shows the achievement list on a panel that slides between two marker objects, start and end.
 * Initialising finds the markers and attaches the list logic to its scene object. A showing
 * refills the list, puts the panel on the start marker and sends it to the end marker; closing
 * sends it back. Both directions share one move, which takes half a second.
 */
#include "game/interface/windows/collections/AchievementWindow.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "framework/core/Visitor.h"
#include "framework/core/logic/LogicManager.h"
#include "framework/core/logic/ReferenceCollector.h"
#include "game/interface/windows/collections/AchievementList.h"

namespace Quarrow {

using OrlimGame::Visitor;

std::shared_ptr<AchievementWindow> AchievementWindow::Instance() {
    return Visitor::Logic()->Singleton<AchievementWindow>("UI/AchievementWindow", false, {});
}

void AchievementWindow::OnInitialize() {
    WindowBase::OnInitialize();
    auto parts = GetComponent<OrlimGame::ReferenceCollector>();
    if (!parts) {
        return;
    }
    _panel = parts->Get<Engine::SceneObject>("panel");
    _start = parts->Get<Engine::SceneObject>("start");
    _end = parts->Get<Engine::SceneObject>("end");
    if (auto view = parts->Get<Engine::SceneObject>("AchievementView")) {
        _achievementViewLogic = Visitor::Logic()->Instance<AchievementViewLogic>(view);
        _achievementViewLogic->SetActive(true);
    }
}

void AchievementWindow::OnShowing(const std::shared_ptr<OrlimGame::IUIParam>& param) {
    WindowBase::OnShowing(param);
    if (_achievementViewLogic) {
        // A duration of 0 leaves no visible fade; the call is there to switch the view on and
        // bring its alpha to 1.
        _achievementViewLogic->FadeIn(0);
        _achievementViewLogic->Refresh();
    }
    if (_panel && _start) {
        // An earlier showing may have left the panel elsewhere, so each slide in begins from the
        // marker.
        _panel->SetPosition(_start->Position());
    }
    ShowPanel(nullptr);
}

void AchievementWindow::OnClosing() {
    WindowBase::OnClosing();
    ClosePanel(nullptr);
}

void AchievementWindow::ShowPanel(std::function<void()> action) {
    MovePanel(_end, std::move(action));
}

void AchievementWindow::ClosePanel(std::function<void()> action) {
    MovePanel(_start, std::move(action));
}

void AchievementWindow::MovePanel(const Engine::Ref<Engine::SceneObject>& to, std::function<void()> action) {
    auto* tweens = Engine::TweenManager::OfRunningApplication();
    if (!_panel || !to || !tweens) {
        // The panel stays where it is when it cannot be moved, but the action still runs, so a
        // caller waiting for it is not left hanging.
        if (action) {
            action();
        }
        return;
    }
    // A slide still under way would pull the panel against the new one. The new slide starts from
    // the position reached so far.
    tweens->Kill(*_panel);
    auto tween = tweens->To(
        *_panel, [](Engine::SceneObject& o) { return o.Position(); },
        [](Engine::SceneObject& o, glm::vec3 p) { o.SetPosition(p); }, to->Position(), 0.5f);
    if (action) {
        tween.OnComplete(std::move(action));
    }
}

} // namespace Quarrow
