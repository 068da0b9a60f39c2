/*
 * Shows a chapter's book, turns its pages and flies the window to the main view's button on the
 * first closing. A showing picks one of three starts: open at the saved page, locked for lack of
 * coins, or opening now. A page turn runs as a chain: the click checks lock and coins,
 * FlipChangeStart moves and saves the index, and the clip's callback shows the new page. playAnimy
 * is the gate across these steps: code that sets it must lead to a callback that clears it, or the
 * buttons stay dead until the next showing.
 */
#include "game/content/books/BookWindow.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/CanvasSkeleton.h"
#include "engine/tween/TweenManager.h"
#include "framework/core/Visitor.h"
#include "framework/core/logic/LogicManager.h"
#include "framework/core/logic/ReferenceCollector.h"
#include "framework/data/audio/AudioSystem.h"
#include "framework/data/audio/SoundManager.h"
#include "framework/interaction/skeleton/SkeletonControllers.h"
#include "game/content/books/ArtistInfoBookControl.h"
#include "game/content/books/BookFlags.h"
#include "game/content/books/PageManage.h"
#include "game/core/flow/GameController.h"
#include "game/core/progress/GlobalProgressSaveData.h"
#include "game/core/progress/MiniGameManager.h"
#include "game/interface/screens/MainView.h"
#include "game/interface/widgets/HintPool.h"

namespace Quarrow {

using OrlimGame::Visitor;

namespace {

constexpr float kFlightTime = 0.5f;
constexpr float kPadlockSoundDelay = 1.3f;

ArtistInfoBookControl& Control() {
    return ArtistInfoBookControl::Instance();
}

// The card's name is both the key of the saved page and the tail of the padlock's act_open_ and
// coin_in_ clips, so a changed name must be matched in both places.
std::string Key(CardDataId card) {
    return std::string(CardDataIdName(card));
}

} // namespace

std::shared_ptr<BookWindow> BookWindow::Instance() {
    return Visitor::Logic()->Singleton<BookWindow>("UI/BookWindow", false, {});
}

std::function<void()> BookWindow::Guarded(void (BookWindow::*action)()) {
    std::weak_ptr<Engine::Object> alive = weak_from_this();
    return [this, alive, action] {
        if (alive.lock()) {
            (this->*action)();
        }
    };
}

void BookWindow::OnInitialize() {
    WindowBase::OnInitialize();
    rc = GetComponent<OrlimGame::ReferenceCollector>();
    AddClickListener(rc, "bgBtn", [this] { OnBgBtnClick(); });
    if (!rc) {
        return;
    }
    content = rc->Get<Engine::SceneObject>("content");
    bgBtn = rc->Get<Engine::SceneObject>("bgBtn");
    view = rc->Get<Engine::SceneObject>("view");
    btn_R = rc->Get<Engine::SceneObject>("btn_R");
    btn_L = rc->Get<Engine::SceneObject>("btn_L");
    // A missing skeleton leaves its controller null, which SetInitInfo and the page turns check
    // before they play a clip.
    if (auto book = rc->Get<Engine::CanvasSkeleton>("Book")) {
        bookAnimCtl = OrlimGame::SkGraphicCtl::Create(book);
    }
    if (auto lock = rc->Get<Engine::CanvasSkeleton>("BookLock")) {
        lockAnimCtl = OrlimGame::SkGraphicCtl::Create(lock);
    }
    AddClickListener(rc, "btn_R", [this] { PageTurning_R(); });
    AddClickListener(rc, "btn_L", [this] { PageTurning_L(); });
}

void BookWindow::OnShowing(const std::shared_ptr<OrlimGame::IUIParam>& param) {
    WindowBase::OnShowing(param);
    SetInitInfo();
}

void BookWindow::OnClosed() {
    WindowBase::OnClosed();
    if (currentPage) {
        currentPage->Hide();
    }
}

void BookWindow::OnDestroy() {
    WindowBase::OnDestroy();
    Control().CleanPageManage();
}

void BookWindow::SetInitInfo() {
    // A showing starts afresh: a book closed by the back key in the middle of an animation or of its flight to the
    // book button would otherwise answer no button, or stand shrunk away.
    playAnimy = false;
    if (auto* root = Transform()) {
        if (auto* tweens = Engine::TweenManager::OfRunningApplication()) {
            // The old tweens go first, or they would go on writing over the position and scale set
            // here.
            tweens->Kill(*root);
        }
        root->SetLocalPosition(glm::vec3(0));
        root->SetLocalScale(glm::vec3(1));
    }
    auto card = ArtistInfoBookControl::CurrentChapter();
    if (!card) {
        return;
    }
    currentCardDataId = *card;
    currentPageIndex = ArtistInfoBookSaveData::Shared()->GetPage(Key(*card));
    // Locked until shown otherwise: the branch of an opened book and the one that opens it now set
    // this to true.
    isUnlock = false;
    const bool opened = Control().IsUnlockOpenBook(*card);
    Engine::Log::Info("是否解锁书本 {}", opened);
    Engine::Log::Info("是否解锁书本 {}", opened);
    Engine::Log::Info("当前页数 {}", currentPageIndex);
    if (!bookAnimCtl || !lockAnimCtl) {
        return;
    }
    if (opened) {
        bookAnimCtl->PlayAnimation(PageIdle(), true);
        lockAnimCtl->PlayAnimation("button_idle", true);
        ShowCurrentPage();
        isUnlock = true;
        return;
    }
    if (!Control().CoinCountIsEnough(*card)) {
        lockAnimCtl->PlayAnimation("button_idle2", true);
        bookAnimCtl->PlayAnimation("normol_closeidle", true);
        return;
    }
    // The book opens now. The buttons wait for the book's clip, not the padlock's: its callback
    // shows the page and clears playAnimy.
    playAnimy = true;
    StartPadlockSound();
    std::weak_ptr<Engine::Object> alive = weak_from_this();
    lockAnimCtl->PlayAnimation("act_open_" + Key(*card), false, [this, alive] {
        if (alive.lock()) {
            lockAnimCtl->PlayAnimation("button_idle", false);
        }
    });
    bookAnimCtl->PlayAnimation("act_open", false, [this, alive] {
        if (!alive.lock()) {
            return;
        }
        ShowCurrentPage();
        bookAnimCtl->PlayAnimation("normol_openidle", false);
        playAnimy = false;
    });
    // The opening and the coin are settled at once, outside the callbacks, so neither depends on
    // the clips playing to their end.
    Control().FirstOpenBook(*card);
    Control().TryUseCoin(*card);
    isUnlock = true;
}

// Page 0 is tested first, so a book whose page 0 were also its end page would rest as
// normol_openidle.
std::string BookWindow::PageIdle() const {
    if (currentPageIndex == 0) {
        return "normol_openidle";
    }
    if (Control().IsEndPage(currentCardDataId, currentPageIndex)) {
        return "normol_openidle3";
    }
    return "normol_openidle2";
}

// Looks the page up by the current index, which must therefore be set before the call. When there
// is no page, currentPage is left empty and the next turn has nothing to hide.
void BookWindow::ShowCurrentPage() {
    currentPage = Control().GetPageManage(currentCardDataId, currentPageIndex);
    Engine::Log::Info("显示书页 {} {}", Key(currentCardDataId), currentPageIndex);
    if (!currentPage) {
        return;
    }
    currentPage->OwnerRef()->SetParent(content, false);
    currentPage->Show();
}

void BookWindow::StartPadlockSound() {
    if (rc) {
        rc->StartRoutine(PadlockSound());
    }
}

Engine::Task<> BookWindow::PadlockSound() {
    co_await Engine::Delay(kPadlockSoundDelay);
    if (const auto& audio = Visitor::Audio()) {
        audio->Sound().Play("UnlockingPadlock");
    }
}

void BookWindow::ShowLockedHint() {
    if (auto hints = HintPool::Instance(); hints && bgBtn) {
        // 50 of 255 is about 0.196 for each of red, green and blue: a dark grey.
        const float ink = 50 / 255.0f;
        hints->CreateHintItem_Localization("1016", bgBtn->Position(), false, Engine::Color(ink, ink, ink, 1), true);
    }
}

void BookWindow::PageTurning_R() {
    if (playAnimy || Control().IsEndPage(currentCardDataId, currentPageIndex) || !bookAnimCtl || !lockAnimCtl) {
        return;
    }
    std::weak_ptr<Engine::Object> alive = weak_from_this();
    // A locked book refuses the turn. Both skeletons play their clip, but the book's callback is
    // the one that frees the buttons.
    if (!isUnlock) {
        playAnimy = true;
        ShowLockedHint();
        lockAnimCtl->PlayAnimation("act_closenote", false, [this, alive] {
            if (alive.lock()) {
                lockAnimCtl->PlayAnimation("button_idle2", false);
            }
        });
        bookAnimCtl->PlayAnimation("act_closenote", false, [this, alive] {
            if (alive.lock()) {
                bookAnimCtl->PlayAnimation("normol_closeidle", false);
                playAnimy = false;
            }
        });
        return;
    }
    // A false answer lets the page turn without a coin; a true one leads on to the coin check
    // below.
    if (!Control().NextPageIsUnlock(currentCardDataId, currentPageIndex + 1)) {
        playAnimy = true;
        FlipChangeStart(false);
        return;
    }
    // The coin is taken before its clip plays, and the flip starts from that clip's callback.
    // playAnimy stays set across both clips until FlipChangeComplete, so a second click cannot pay
    // again meanwhile.
    if (Control().CoinCountIsEnough(currentCardDataId)) {
        Control().TryUseCoin(currentCardDataId);
        playAnimy = true;
        StartPadlockSound();
        lockAnimCtl->PlayAnimation("coin_in_" + Key(currentCardDataId), false, [this, alive] {
            if (alive.lock()) {
                lockAnimCtl->PlayAnimation("button_idle", true);
                FlipChangeStart(false);
            }
        });
        return;
    }
    playAnimy = true;
    ShowLockedHint();
    lockAnimCtl->PlayAnimation("button_move", false, [this, alive] {
        if (alive.lock()) {
            lockAnimCtl->PlayAnimation("button_idle", true);
            playAnimy = false;
        }
    });
}

void BookWindow::PageTurning_L() {
    // Page 0 has nothing before it; stopping here keeps the index from reaching -1.
    if (playAnimy || currentPageIndex == 0 || !isUnlock || !bookAnimCtl) {
        return;
    }
    playAnimy = true;
    FlipChangeStart(true);
}

void BookWindow::FlipChangeStart(bool isFlip_L) {
    if (const auto& audio = Visitor::Audio()) {
        audio->Sound().Play("PageTurning");
    }
    const int from = currentPageIndex;
    std::string clip;
    bool reversed = false;
    // Turns onto or off the first and the end page share a clip, played backwards on the way back.
    // With pages 0 to 3, going right plays act_paper, act_paper2, act_paper4; going left plays
    // act_paper4 reversed, act_paper3, act_paper reversed. Page 0 and page 1 are tested before the
    // end page, so a book of two pages uses act_paper both ways.
    if (!isFlip_L) {
        clip = from == 0 ? "act_paper" : Control().IsEndPage(currentCardDataId, from + 1) ? "act_paper4" : "act_paper2";
    } else if (from == 1) {
        clip = "act_paper";
        reversed = true;
    } else if (Control().IsEndPage(currentCardDataId, from)) {
        clip = "act_paper4";
        reversed = true;
    } else {
        clip = "act_paper3";
    }
    std::weak_ptr<Engine::Object> alive = weak_from_this();
    auto entry = bookAnimCtl->SetAnimation(0, clip, false, [this, alive] {
        if (alive.lock()) {
            FlipChangeComplete();
        }
    });
    if (entry) {
        entry->SetReverse(reversed);
    }
    // The old page fades out while currentPage still points to it; ShowCurrentPage replaces it
    // when the clip ends.
    if (currentPage) {
        currentPage->Hide();
    }
    // The index moves as the flip begins, after the clip was chosen from the old one. SetInitInfo
    // reads the saved value, so a book closed in mid-flip reopens at the page it was turning to.
    currentPageIndex += isFlip_L ? -1 : 1;
    ArtistInfoBookSaveData::Shared()->SetPage(currentPageIndex, Key(currentCardDataId));
}

void BookWindow::FlipChangeComplete() {
    playAnimy = false;
    ShowCurrentPage();
    if (bookAnimCtl) {
        // PageIdle sees the index that FlipChangeStart has already moved, so the rest fits the new
        // page.
        bookAnimCtl->PlayAnimation(PageIdle(), true);
    }
}

void BookWindow::OnBgBtnClick() {
    if (playAnimy) {
        return;
    }
    const auto& controller = Visitor::GameController();
    const char* firstClosed = BookFlags::FirstClosedOf(controller ? controller->CurrentSlotDataId() : "");
    auto* root = Transform();
    auto* tweens = Engine::TweenManager::OfRunningApplication();
    auto main = MainView::Instance();
    auto button = main ? main->BookButton() : Engine::Ref<Engine::SceneObject>();
    // Closes at once when the flag is already set or a part the flight needs is missing. In the
    // second case the flag is not set here, so the flight is still to come at a later closing.
    if (Visitor::MiniGame().IsUnlock(firstClosed) || !root || !tweens || !button) {
        Close(true);
        return;
    }
    // The flight ends over the button: its world point is taken into the space the window is placed in.
    auto parent = root->Parent();
    const glm::vec3 target = parent ? parent->InverseTransformPoint(button->Position()) : button->Position();
    // The flight does not set playAnimy, so another click can come through here; clearing the
    // root's tweens keeps two flights from pulling at it together.
    tweens->Kill(*root);
    tweens->To(*root, &Engine::SceneObject::LocalPosition, &Engine::SceneObject::SetLocalPosition, target, kFlightTime);
    std::weak_ptr<Engine::Object> alive = weak_from_this();
    std::string flag = firstClosed;
    // Both tweens last half a second, so the end of the scaling stands for the end of the whole
    // flight.
    tweens->To(*root, &Engine::SceneObject::LocalScale, &Engine::SceneObject::SetLocalScale, glm::vec3(0), kFlightTime)
        .OnComplete([this, alive, flag] {
            if (!alive.lock()) {
                return;
            }
            if (auto main = MainView::Instance()) {
                main->ShowBookBtn();
            }
            Visitor::MiniGame().TryUnlock(flag);
            // Instance hands out one shared window, so it gets its place and size back before
            // closing rather than staying shrunk at the button.
            if (auto* self = Transform()) {
                self->SetLocalPosition(glm::vec3(0));
                self->SetLocalScale(glm::vec3(1));
            }
            Close(true);
        });
}

} // namespace Quarrow
