/*
 * Binds the in-chapter view to its template and keeps it in step with the game. OnInitialize
 * collects the parts and subscribes to events, and OnDestroy undoes the subscriptions; between
 * them, OnShowing sets up what depends on the current chapter, OnShowed starts the prop bar and
 * fades the controls in, and OnClosed stops the bar. Note events redraw the progress, and an
 * achievement unlock runs a timed toast beside a chain of button clips. Template parts may be
 * missing, so their uses are guarded.
 */
#include "game/interface/screens/MainView.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/CanvasSkeleton.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/core/EventCenter.h"
#include "framework/core/Visitor.h"
#include "framework/core/logic/LogicManager.h"
#include "framework/core/logic/ReferenceCollector.h"
#include "framework/core/screens/ViewManager.h"
#include "framework/core/screens/WindowManager.h"
#include "framework/core/screens/motions/FadeUIMotion.h"
#include "framework/data/achievements/AchievementCfg.h"
#include "framework/data/achievements/SocialManager.h"
#include "framework/data/localization/LocalizationManager.h"
#include "game/content/books/ArtistInfoBookControl.h"
#include "game/content/books/BookWindow.h"
#include "game/core/flow/EventConst.h"
#include "game/core/flow/FlowManager.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/GameFlows.h"
#include "game/core/progress/MiniGameManager.h"
#include "game/core/progress/NoteCfg.h"
#include "game/core/progress/NoteManager.h"
#include "game/interface/widgets/PropBarLogic.h"
#include "game/interface/widgets/PropPopGroupLogic.h"
#include "game/interface/windows/collections/AchievementWindow.h"
#include "game/interface/windows/collections/NoteWindow.h"

#include <algorithm>

namespace Quarrow {

using OrlimGame::Visitor;

namespace {

/// The book's icon and the flag that shows the book button, by chapter.
struct BookOfChapter {
    // Both members point to string literals, so the struct can be copied and returned freely.
    const char* icon;
    const char* flag;
};

// An empty or unknown key falls through to the last entry. Two chapters share an icon but have
// flags of their own, so the icon can't stand in for the flag.
BookOfChapter BookOf(const std::string& chapter) {
    if (chapter == "amberveil") {
        return {"Icon/MainView/Book_AV", "P4_getBook"};
    }
    if (chapter == "brightcrag") {
        return {"Icon/MainView/Book_B", "B8_getBook"};
    }
    if (chapter == "cindermoor") {
        return {"Icon/MainView/Book_AV", "M8_getBook"};
    }
    return {"Icon/MainView/Book_DW", "D6_getBook"};
}

} // namespace

std::shared_ptr<MainView> MainView::Instance() {
    return Visitor::Logic()->Singleton<MainView>("UI/MainView", false, {});
}

void MainView::OnInitialize() {
    ViewBase::OnInitialize();
    Engine::Log::Info("MainView 初始化");
    auto parts = GetComponent<OrlimGame::ReferenceCollector>();
    AddClickListener(parts, "backBtn", [this] { OnBackClick(); });
    AddClickListener(parts, "achievementBtn", [this] { OnAchievementClick(); });
    AddClickListener(parts, "notBtn", [] {
        Visitor::Window()->Open(NoteWindow::Instance(), std::make_shared<OrlimGame::FadeUIMotion>());
    });
    AddClickListener(parts, "bookBtn", [] {
        Visitor::Window()->Open(BookWindow::Instance(), std::make_shared<OrlimGame::FadeUIMotion>());
    });
    if (parts) {
        _interactions = parts->Get<Engine::CanvasGroup>("Interactions");
        _noteProgressBar = parts->Get<Engine::UIImage>("nteProgressBar");
        // The same template entry is fetched twice: as an object to show or hide, and as the image
        // whose icon changes with the chapter.
        _bookBtn = parts->Get<Engine::SceneObject>("bookBtn");
        bookBtnIcon = parts->Get<Engine::UIImage>("bookBtn");
        achievementAnim = parts->Get<Engine::CanvasSkeleton>("AchievementAnim");
        achievementBtn = parts->Get<Engine::CanvasSkeleton>("AchievementBtnAnim");
        _noteProgressValue = parts->Get<Engine::Label>("noteProgressValue");
        achievementTitle = parts->Get<Engine::Label>("AchievementTitle");
        propPoCenter = parts->Get<Engine::RectTransform>("PropPoCenter");
        if (auto area = parts->Get<Engine::SceneObject>("PropArea")) {
            _barLogic = Visitor::Logic()->Instance<PropBarLogic>(area);
        }
        if (auto group = parts->Get<Engine::SceneObject>("propPopGroup")) {
            _propPopLogic = Visitor::Logic()->Instance<PropPopGroupLogic>(group);
        }
    }
    if (achievementBtn) {
        ListenToButtonSkeleton(true);
        achievementBtn->Owner().SetActive(false);
    }
    auto& events = Visitor::EventCenter();
    events.AddListener(EventConst::HideMainViewInteractions,
                       OrlimGame::EventHandle<>::Bind(this, &MainView::OnHideInteractions));
    // Both note events lead to the same handler, since it recounts everything and doesn't need to
    // know what happened.
    events.AddListener(EventConst::OnNoteChange,
                       OrlimGame::EventHandle<std::string>::Bind(this, &MainView::OnNoteChange));
    events.AddListener(EventConst::OnNoteTriggered,
                       OrlimGame::EventHandle<std::string>::Bind(this, &MainView::OnNoteChange));
    OrlimGame::SocialManager::Instance().On_AchievementUnlockHandle +=
        Engine::Delegate<void(const std::string&)>::Bind(this, &MainView::ShowAchievementAnim);
    if (achievementAnim) {
        achievementAnim->Owner().SetActive(false);
    }
    if (achievementTitle) {
        achievementTitle->Owner().SetActive(false);
    }
    ArtistInfoBookControl::Instance().Init();
    // Draws the progress once at the start, before any note event arrives; the id is ignored.
    OnNoteChange("");
}

// Mirrors the subscriptions of OnInitialize. The handlers hold a plain this, so one left behind
// could be called on a destroyed view. Each is bound anew here and has to compare equal to the one
// added, so object and method must match on both sides.
void MainView::OnDestroy() {
    if (achievementBtn) {
        ListenToButtonSkeleton(false);
    }
    auto& events = Visitor::EventCenter();
    events.RemoveListener(EventConst::HideMainViewInteractions,
                          OrlimGame::EventHandle<>::Bind(this, &MainView::OnHideInteractions));
    events.RemoveListener(EventConst::OnNoteChange,
                          OrlimGame::EventHandle<std::string>::Bind(this, &MainView::OnNoteChange));
    events.RemoveListener(EventConst::OnNoteTriggered,
                          OrlimGame::EventHandle<std::string>::Bind(this, &MainView::OnNoteChange));
    OrlimGame::SocialManager::Instance().On_AchievementUnlockHandle -=
        Engine::Delegate<void(const std::string&)>::Bind(this, &MainView::ShowAchievementAnim);
    ArtistInfoBookControl::Instance().RemoveListener();
    if (_propPopLogic) {
        _propPopLogic->Destroy();
    }
    ViewBase::OnDestroy();
}

// Needs achievementBtn to be set; the callers see to that.
void MainView::ListenToButtonSkeleton(bool on) {
    auto heard =
        Engine::Delegate<void(std::shared_ptr<Engine::TrackEntry>)>::Bind(this, &MainView::ShowAchievementFinish);
    auto& state = achievementBtn->State();
    if (on) {
        // Removing first keeps a single subscription, however often this is called with true:
        // OnInitialize subscribes, and so does each unlock.
        state.onComplete.Remove(heard);
        state.onComplete.Add(heard);
    } else {
        state.onComplete.Remove(heard);
    }
}

void MainView::OnShowing(const std::shared_ptr<OrlimGame::IUIParam>& param) {
    ViewBase::OnShowing(param);
    if (_barLogic) {
        _barLogic->Init();
    }
    const auto& controller = Visitor::GameController();
    // Chosen at each showing and not in OnInitialize, because the one view serves all chapters and
    // the current one may have changed since.
    const BookOfChapter book = BookOf(controller ? controller->CurrentSlotDataId() : "");
    if (bookBtnIcon) {
        // If the texture doesn't load, the button keeps the icon it had.
        if (auto texture = Engine::Service<Engine::Resources>().Load<Engine::Texture>(book.icon)) {
            bookBtnIcon->SetSprite(Engine::Sprite::Whole(texture));
        }
    }
    if (_bookBtn) {
        _bookBtn->SetActive(Visitor::MiniGame().IsUnlock(book.flag));
    }
}

void MainView::OnShowed() {
    ViewBase::OnShowed();
    if (_barLogic) {
        _barLogic->Enable();
    }
    if (_interactions) {
        // Has to be active again before the fade, as OnHideInteractions switches the object off
        // once it is transparent.
        _interactions->Owner().SetActive(true);
        if (auto* tweens = Engine::TweenManager::OfRunningApplication()) {
            // Ends a fade-out that may still be running, so that two tweens don't pull the same
            // alpha in opposite directions.
            tweens->Kill(*_interactions);
            tweens->To(*_interactions, &Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha, 1.0f, 0.3f);
        } else {
            // Without a tween manager the end state is set at once.
            _interactions->SetAlpha(1);
        }
    }
    Visitor::View()->CleanCache();
}

void MainView::OnClosed() {
    ViewBase::OnClosed();
    if (_barLogic) {
        _barLogic->Disable();
    }
}

// Shows the button without looking at the chapter's flag; the next OnShowing decides by the flag
// again.
void MainView::ShowBookBtn() {
    if (_bookBtn) {
        _bookBtn->SetActive(true);
    }
}

bool MainView::HasPropArea() const {
    return static_cast<bool>(propPoCenter);
}

// Falls back to the world origin when the point is missing; HasPropArea tells that case from a
// real position.
glm::vec3 MainView::GetPropAreaPos() const {
    return propPoCenter ? propPoCenter->Owner().Position() : glm::vec3(0);
}

void MainView::OnBackClick() {
    Visitor::Flow().Change<FlowMenu>();
}

void MainView::OnAchievementClick() {
    if (achievementBtn) {
        achievementBtn->State().SetClip(0, "1_idle", true);
    }
    Visitor::Window()->Open(AchievementWindow::Instance(), std::make_shared<OrlimGame::FadeUIMotion>());
}

void MainView::OnNoteChange(std::string) {
    const auto& controller = Visitor::GameController();
    const std::string chapter = controller ? controller->CurrentSlotDataId() : "";
    const int notes = static_cast<int>(NoteCfg::Instance().GetCurrentNotes(chapter).size());
    // At least 1, so that a chapter without notes doesn't divide by zero. With 3 of 12 notes read
    // the bar stands at 0.25 and the label says "3 / 12"; with no notes and none read it is 0 and
    // "0 / 1".
    const int total = std::max(1, notes);
    const int read = Visitor::Note().GetNoteIsTriggeredCount();
    if (_noteProgressBar) {
        _noteProgressBar->SetFillAmount(static_cast<float>(read) / static_cast<float>(total));
    }
    if (_noteProgressValue) {
        _noteProgressValue->SetText(fmt::format("{} / {}", read, total));
    }
}

void MainView::OnHideInteractions() {
    if (!_interactions) {
        return;
    }
    auto* tweens = Engine::TweenManager::OfRunningApplication();
    if (!tweens) {
        _interactions->SetAlpha(0);
        _interactions->Owner().SetActive(false);
        return;
    }
    // The tween may outlive the view, so its completion checks this weak pointer before it touches
    // a member through this.
    std::weak_ptr<Engine::Object> alive = weak_from_this();
    tweens->Kill(*_interactions);
    tweens->To(*_interactions, &Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha, 0.0f, 0.3f)
        .OnComplete([this, alive] {
            if (alive.lock() && _interactions) {
                // Switched off after the 0.3 seconds and not before, so that the fade can be seen.
                _interactions->Owner().SetActive(false);
            }
        });
}

// Starts two things at once: the button's "2_action" clip, which ShowAchievementFinish follows up,
// and the toast, whose title fades in and out on a sequence. Without a title label only the clips
// are started.
void MainView::ShowAchievementAnim(const std::string& achievementID) {
    auto& table = OrlimGame::AchievementCfg::Instance();
    // A title without a translation becomes an empty text.
    const std::string title = Visitor::Localization().GetLocalization(table.GetData(achievementID).title).value_or("");
    if (achievementAnim) {
        achievementAnim->State().SetClip(0, "1_idle", false);
    }
    if (achievementBtn) {
        achievementBtn->State().SetClip(0, "2_action", false);
        ListenToButtonSkeleton(true);
    }
    if (!achievementTitle) {
        return;
    }
    achievementTitle->SetText(title);
    // Made transparent before its object is activated, or the title would show at once instead of
    // after the first second.
    achievementTitle->SetColor(achievementTitle->GetColor().WithAlpha(0));
    if (achievementAnim) {
        achievementAnim->Owner().SetActive(true);
    }
    achievementTitle->Owner().SetActive(true);
    auto* tweens = Engine::TweenManager::OfRunningApplication();
    if (!tweens) {
        return;
    }
    // A second unlock within the toast's time starts it again, with the new title.
    if (toast) {
        toast->Kill();
    }
    auto alpha = [](Engine::Label& label) { return label.GetColor().a; };
    auto setAlpha = [](Engine::Label& label, float a) { label.SetColor(label.GetColor().WithAlpha(a)); };
    Engine::Sequence sequence = tweens->MakeSequence();
    // The title appears from 1.0 to 1.1 seconds, stays until 2.2 and is gone at 2.3, when the
    // completion below switches both objects off.
    sequence.Insert(1.0f, tweens->To(*achievementTitle, alpha, setAlpha, 1.0f, 0.1f));
    sequence.Insert(2.2f, tweens->To(*achievementTitle, alpha, setAlpha, 0.0f, 0.1f));
    std::weak_ptr<Engine::Object> alive = weak_from_this();
    sequence.OnComplete([this, alive] {
        if (!alive.lock()) {
            return;
        }
        if (achievementAnim) {
            achievementAnim->Owner().SetActive(false);
        }
        if (achievementTitle) {
            achievementTitle->Owner().SetActive(false);
        }
    });
    toast = sequence;
}

void MainView::ShowAchievementFinish(std::shared_ptr<Engine::TrackEntry> trackEntry) {
    // Every clip on this skeleton reports here while subscribed, such as the "1_idle" set by a
    // click, so the name picks out the unlock clip.
    if (!trackEntry || trackEntry->ClipName() != "2_action" || !achievementBtn) {
        return;
    }
    // The looping "3_action" is the last link of the chain, so nothing more has to be heard until
    // the next unlock subscribes again. The handler removes itself while it is being called, which
    // onComplete has to allow.
    achievementBtn->State().SetClip(0, "3_action", true);
    ListenToButtonSkeleton(false);
}

} // namespace Quarrow
