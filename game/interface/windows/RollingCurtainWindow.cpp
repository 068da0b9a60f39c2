/*
 * Shows the end of a chapter and leads back to the menu. Once shown, it parks the curtain, blanks
 * the parts that fade and switches the touch area off, then picks the title, the text colour and
 * the fades by the chapter id in the save data. Each fade starts the next step when it completes,
 * and the last step switches the touch area on. That area also gates the back key. A touch darkens
 * the screen, changes the flow to the menu and closes the window.
 */
#include "game/interface/windows/RollingCurtainWindow.h"

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Visitor.h"
#include "framework/core/logic/LogicManager.h"
#include "framework/core/logic/ReferenceCollector.h"
#include "framework/core/screens/CameraFade.h"
#include "framework/data/localization/LocalizationLabel.h"
#include "framework/data/save/SaveDataManager.h"
#include "game/core/flow/FlowManager.h"
#include "game/core/flow/GameFlows.h"

namespace Quarrow {
namespace {

constexpr float fadeSeconds = 0.5f;

// The group is dereferenced here, so callers check it first.
Engine::Tween FadeTo(const Engine::Ref<Engine::CanvasGroup>& group, float alpha) {
    auto* tweens = Engine::Application::Current()->FindService<Engine::TweenManager>();
    return tweens->To(*group, &Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha, alpha, fadeSeconds);
}

} // namespace

std::shared_ptr<RollingCurtainWindow> RollingCurtainWindow::Instance() {
    return OrlimGame::Visitor::Logic()->Singleton<RollingCurtainWindow>("UI/RollingCurtainWindow", false, {});
}

void RollingCurtainWindow::OnInitialize() {
    WindowBase::OnInitialize();
    auto collector = GetComponent<OrlimGame::ReferenceCollector>();
    _rect = GetComponent<Engine::RectTransform>();
    if (collector) {
        _rollingCurtain = collector->Get<Engine::RectTransform>("RollingCurtain");
        gameOverTitle = collector->Get<OrlimGame::LocalizationLabel>("GameOverTitle");
        _bgFrame = collector->Get<Engine::CanvasGroup>("bgFrame");
        backMenuViewBtn = collector->Get<Engine::CanvasGroup>("BackMenuView");
        text = collector->Get<Engine::Label>("Text");
    }
    _backGround = AddClickListener(collector, "backGround", [this] { OnClickBackground(); });
}

void RollingCurtainWindow::OnShowed() {
    WindowBase::OnShowed();
    ResetCurtainPosition();
    StartRolling();
}

void RollingCurtainWindow::OnClosed() {
    WindowBase::OnClosed();
    StopRolling();
    ResetCurtainPosition();
}

void RollingCurtainWindow::OnBack() {
    if (_backGround && _backGround->Owner().ActiveSelf()) {
        OnClickBackground();
    }
}

void RollingCurtainWindow::ResetCurtainPosition() {
    if (!_rollingCurtain || !_rect) {
        return;
    }
    Engine::SceneObject& curtain = _rollingCurtain->Owner();
    glm::vec3 position = curtain.LocalPosition();
    // The height is read at each call: a window 1080 high puts the curtain at y = -1080, while x
    // and z stay as they were.
    position.y = -_rect->Size().y;
    curtain.SetLocalPosition(position);
}

void RollingCurtainWindow::StartRolling() {
    _rollingCTS.Cancel();
    _rollingCTS = CancellationToken();
    if (_backGround) {
        _backGround->Owner().SetActive(false);
    }
    for (const auto& group : {_bgFrame, backMenuViewBtn}) {
        if (group) {
            group->SetAlpha(0);
        }
    }
    // The id does two jobs: it is the text id of the title, and it chooses the branch below.
    const std::string chapter = OrlimGame::Visitor::SaveData()->Global()->GetString("CurrentSlotDataId", "");
    if (gameOverTitle) {
        gameOverTitle->ChangeLocalization(chapter);
    }
    // Touches are taken only once the prompt is there.
    Engine::Ref<Engine::Button> background = _backGround;
    auto takeTouches = [background] {
        if (background) {
            background->Owner().SetActive(true);
        }
    };
    // With no prompt to wait for, touches are taken at once, or the player could not leave the
    // screen.
    auto showPrompt = [prompt = backMenuViewBtn, takeTouches] {
        if (!prompt) {
            takeTouches();
            return;
        }
        FadeTo(prompt, 1).OnComplete(takeTouches);
    };
    // Here the frame fades in before the prompt, so touches come after two fades of 0.5 seconds,
    // about 1 second in all; other chapters have the prompt's fade alone. A missing frame goes
    // straight to the prompt.
    if (chapter == "amberveil") {
        if (text) {
            text->SetColor({1, 1, 1, 1});
        }
        if (_bgFrame) {
            FadeTo(_bgFrame, 1).OnComplete(showPrompt);
        } else {
            showPrompt();
        }
        return;
    }
    if (text) {
        text->SetColor(chapter == "dawnmere" ? Engine::Color{0, 0, 0, 1} : Engine::Color{1, 1, 1, 1});
    }
    showPrompt();
}

void RollingCurtainWindow::StopRolling() {
    _rollingCTS.Cancel();
}

void RollingCurtainWindow::OnClickBackground() {
    const auto& fade = OrlimGame::Visitor::CameraFade();
    // With no camera fade the menu still opens, only without the darkening.
    if (!fade) {
        BackToMenu();
        return;
    }
    fade->LightToDark(fadeSeconds, OrlimGame::CameraFade::Action::Bind(this, &RollingCurtainWindow::BackToMenu));
}

void RollingCurtainWindow::BackToMenu() {
    OrlimGame::Visitor::Flow().Change<FlowMenu>();
    Close(true);
}

} // namespace Quarrow
