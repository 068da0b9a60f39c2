/*
 * Runs the main menu: it binds the buttons, shows the chapter in front and starts or continues a
 * game in it. ChangeTheme stores the chapter and its starting level, then ChangeItem picks the
 * visible buttons from the unlock state, the result of the slot change and the saved progress.
 * NewGame and ContinueGame set _started, which several click handlers test to ignore further
 * clicks, and ChangeItem clears it. The chapter, the level and _started are thus the state that
 * ties the carousel, the buttons and the game controller together.
 */
#include "game/interface/screens/MenuView.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"
#include "framework/core/logic/LogicManager.h"
#include "framework/core/logic/ReferenceCollector.h"
#include "framework/core/screens/ViewManager.h"
#include "framework/core/screens/WindowManager.h"
#include "framework/core/screens/motions/FadeUIMotion.h"
#include "framework/data/localization/LocalizationLabel.h"
#include "framework/data/save/SaveDataManager.h"
#include "game/core/flow/FlowManager.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/GameFlows.h"
#include "game/core/flow/LevelMap.h"
#include "game/core/progress/GlobalProgressSaveData.h"
#include "game/core/utility/ViewExt.h"
#include "game/interface/screens/CardManage.h"
#include "game/interface/screens/CardSaveData.h"
#include "game/interface/windows/SettingWindow.h"
#include "game/interface/windows/UIMotions.h"
#include "game/interface/windows/collections/AchievementWindow.h"

namespace Quarrow {
namespace {

/// The menu view of the run, seen without making one.
struct MenuSlot {
    // Held weakly, so that remembering the view here doesn't keep it alive.
    std::weak_ptr<MenuView> view;
};

// Accepts a null button, because AddClickListener returns one for a part the template lacks and
// ChangeItem passes its buttons on unchecked.
void SetShown(const Engine::Ref<Engine::Button>& button, bool shown) {
    if (button) {
        button->Owner().SetActive(shown);
    }
}

// The colour tween in ChangeTheme works on a glm::vec4, so this getter and the setter below
// convert to and from the engine's colour.
glm::vec4 ImageColor(Engine::UIImage& image) {
    const Engine::Color& color = image.GetColor();
    return {color.r, color.g, color.b, color.a};
}

void SetImageColor(Engine::UIImage& image, glm::vec4 color) {
    image.SetColor({color.r, color.g, color.b, color.a});
}

// Takes the task by value and moves it into the scheduler, so the caller has nothing to hold or
// await.
void StartDetached(Engine::Task<> task, std::string label) {
    Engine::Application::Current()->Scheduler().Start(std::move(task), {}, std::move(label));
}

} // namespace

std::shared_ptr<MenuView> MenuView::Instance() {
    auto view = OrlimGame::Visitor::Logic()->Singleton<MenuView>("UI/MenuView", false, {});
    // Written on each call, so Current follows the view that Singleton returned last.
    OrlimGame::RunState::Of().Single<MenuSlot>()->view = view;
    return view;
}

std::shared_ptr<MenuView> MenuView::Current() {
    auto view = OrlimGame::RunState::Of().Single<MenuSlot>()->view.lock();
    // The lock can still succeed for a destroyed view while someone holds a shared pointer to it,
    // hence the second test.
    return view && !view->IsDistroyed() ? view : nullptr;
}

void MenuView::OnInitialize() {
    ViewBase::OnInitialize();
    auto collector = GetComponent<OrlimGame::ReferenceCollector>();
    _startBtn = AddClickListener(collector, "startBtn", [this] { OnStartBtnClick(); });
    _continueBtn = AddClickListener(collector, "continueBtn", [this] { OnContinueBtnClick(); });
    _notUnlock = AddClickListener(collector, "notUnlock", [this] { OnNotUnlockClick(); });
    _jigsawGameBtn = AddClickListener(collector, "JigsawGameBtn", [this] { JigsawGameClick(); });
    _cleanJigsawGameDataBtn =
        AddClickListener(collector, "CleanJigsawGameDataBtn", [this] { CleanJigsawGameDataClick(); });
    AddClickListener(collector, "settingBtn", [this] { OnSettingBtnClick(); });
    AddClickListener(collector, "achievementBtn", [this] { OnAchievementBtnClick(); });
    _exitBtn = AddClickListener(collector, "exitBtn", [this] { OnQuitBtnClick(); });
    if (collector) {
        _bg = collector->Get<Engine::UIImage>("bg");
        _bg1 = collector->Get<Engine::UIImage>("bg1");
        _title = collector->Get<OrlimGame::LocalizationLabel>("title");
        _cardManage = collector->Get<CardManage>("cardManage");
    }
    SetShown(_jigsawGameBtn, false);
}

void MenuView::OnShowing(const std::shared_ptr<OrlimGame::IUIParam>& param) {
    ViewBase::OnShowing(param);
    if (_cardManage) {
        _cardManage->Init();
    }
    // Unlocks the chapter that cardDataId holds at this point. OnShowed calls ChangeItem
    // afterwards, which then finds this chapter unlocked and offers its buttons.
    CardSaveData::Instance()->Unlock(std::string(CardDataIdName(cardDataId)));
}

void MenuView::OnShowed() {
    ViewBase::OnShowed();
    // Also clears _started, so a menu shown again after a game accepts clicks once more.
    ChangeItem();
    if (const auto& views = OrlimGame::Visitor::View()) {
        views->CleanCache();
    }
    if (const auto& windows = OrlimGame::Visitor::Window()) {
        windows->CleanCache();
    }
}

void MenuView::ChangeTheme(const std::shared_ptr<Engine::Sprite>& sprite, const std::string& title,
                           CardDataId newCardDataId, const std::string& level) {
    if (_title) {
        _title->ChangeLocalization(title);
    }
    if (_bg) {
        _bg->SetSprite(sprite);
    }
    // Both fields must be set before ChangeItem below, which looks up the save by the chapter and
    // may make the level the current one.
    cardDataId = newCardDataId;
    _starLevelID = level;
    auto* tweens = Engine::Application::Current()->FindService<Engine::TweenManager>();
    if (_bg1 && tweens) {
        Engine::Ref<Engine::UIImage> over = _bg1;
        // _bg already has the new sprite while _bg1 fades its old one to nothing in 0.3 seconds.
        // At the end _bg1 takes the new sprite in full colour, ready to fade out at the next
        // change. The callback holds its own reference to the image and tests it, so it needs
        // nothing from the view.
        tweens->To(*_bg1, &ImageColor, &SetImageColor, glm::vec4(0), 0.3f).OnComplete([over, sprite] {
            if (over) {
                over->SetSprite(sprite);
                over->SetColor({1, 1, 1, 1});
            }
        });
    }
    ChangeItem();
}

// Works from the strictest case down: locked, slot change failed, then playable. Each early return
// leaves the buttons as set so far, so a new case has to set the visibility it needs before
// returning.
void MenuView::ChangeItem() {
    _started = false;
    const std::string chapter(CardDataIdName(cardDataId));
    const bool unlocked = CardSaveData::Instance()->IsUnlock(chapter);
    Engine::Log::Info("是否解锁{}", unlocked ? "True" : "False");
    SetShown(_startBtn, unlocked);
    SetShown(_continueBtn, unlocked);
    SetShown(_notUnlock, !unlocked);
    // A locked chapter leaves before ChangeSlot, so browsing past it doesn't switch the save slot.
    if (!unlocked) {
        return;
    }
    switch (OrlimGame::Visitor::GameController()->ChangeSlot(chapter)) {
    case GameController::SlotChange::SaveFailed:
        // The chapter in use lives only in the live file now: nothing may start over it.
        SetShown(_startBtn, false);
        SetShown(_continueBtn, false);
        return;
    case GameController::SlotChange::LoadFailed:
        Engine::Log::Info("读取失败{}", chapter);
        // A new game can still begin here; nothing of the chapter can be continued.
        SetShown(_continueBtn, false);
        return;
    case GameController::SlotChange::Changed: Engine::Log::Info("读取成功{}", chapter); break;
    }
    const bool canContinue = CardSaveData::Instance()->IsCanContinue(chapter);
    SetShown(_continueBtn, canContinue);
    // With nothing to continue, the current level becomes the chapter's starting level, as given
    // to ChangeTheme. When there is progress, the level from the save must stay, or a continue
    // would begin at the wrong place.
    if (!canContinue) {
        LevelMapSaveData::Shared()->SetCurrentLevel(_starLevelID);
    }
}

void MenuView::OnStartBtnClick() {
    if (_started) {
        return;
    }
    // Existing progress calls for a confirmation first. _started stays false until the callback
    // reaches NewGame, so leaving the dialog without confirming keeps the menu usable.
    if (CardSaveData::Instance()->IsCanContinue(std::string(CardDataIdName(cardDataId)))) {
        ViewExt::ShowConfirm(
            *OrlimGame::Visitor::Window(), "1009",
            [this] {
                // The progress this button stands for is about to give way to the new game.
                SetShown(_continueBtn, false);
                NewGame();
            },
            std::make_shared<OrlimGame::FadeUIMotion>(), 0);
        return;
    }
    NewGame();
}

void MenuView::OnContinueBtnClick() {
    if (!_started) {
        ContinueGame();
    }
}

void MenuView::OnNotUnlockClick() {
    // The null action means that this dialog only informs; confirming it starts nothing.
    ViewExt::ShowConfirm(*OrlimGame::Visitor::Window(), "1013", nullptr, std::make_shared<OrlimGame::FadeUIMotion>(),
                         1);
}

void MenuView::JigsawGameClick() {
    OrlimGame::Visitor::Flow().Change<FlowJigsawLevelSelect>();
}

void MenuView::CleanJigsawGameDataClick() {
    JigsawGameSaveData::Shared()->ResetData();
}

void MenuView::OnSettingBtnClick() {
    if (!_started) {
        OrlimGame::Visitor::Window()->Open(SettingWindow::Instance(), std::make_shared<FallUIYoyoMotion>(0.5f, 0.5f));
    }
}

void MenuView::OnAchievementBtnClick() {
    if (_started) {
        return;
    }
    OrlimGame::Visitor::Window()->Open(AchievementWindow::Instance(), std::make_shared<DelayUIMotion>(0.5f));
}

void MenuView::OnQuitBtnClick() {
    Engine::Application::Current()->RequestQuit();
}

void MenuView::NewGame() {
    // The view is passed as a parameter, not captured, because the lambda's closure doesn't
    // outlive this call while the task may. The shared pointer keeps the view alive until the task
    // is done.
    StartDetached(
        [](std::shared_ptr<MenuView> self) -> Engine::Task<> {
            // Set before the controller is called, so that code reached from there already sees
            // IsStarted as true.
            self->_started = true;
            OrlimGame::Visitor::GameController()->StartNewGame(self->_starLevelID,
                                                               std::string(CardDataIdName(self->cardDataId)));
            // Nothing is awaited here; this statement is what makes the lambda a coroutine that
            // returns a Task.
            co_return;
        }(std::static_pointer_cast<MenuView>(shared_from_this())),
        "the new game");
}

void MenuView::ContinueGame() {
    StartDetached(
        [](std::shared_ptr<MenuView> self) -> Engine::Task<> {
            self->_started = true;
            // Needs no chapter or level, since ChangeItem has already switched the controller to
            // the slot of the chapter in front.
            OrlimGame::Visitor::GameController()->ContinueGame();
            co_return;
        }(std::static_pointer_cast<MenuView>(shared_from_this())),
        "the continue");
}

} // namespace Quarrow
