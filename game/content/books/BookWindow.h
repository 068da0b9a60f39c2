#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/core/flow/CardDataId.h"
#include "game/interface/windows/WindowBase.h"

#include <memory>
#include <string>

namespace OrlimGame {
class SkGraphicCtl;
}

namespace Quarrow {

class PageManage;

/// A chapter's painter book: a skeletal book behind a padlock that coins open, whose pages fade in as they are
/// turned. The first closing flies the book to the main view's book button.
class BookWindow : public WindowBase {
public:
    static std::shared_ptr<BookWindow> Instance();

    void PageTurning_R();
    void PageTurning_L();
    void OnBgBtnClick();

    /// A book or padlock animation is running, and the buttons wait for it.
    bool IsPlayingAnim() const { return playAnimy; }
    int CurrentPageIndex() const { return currentPageIndex; }
    bool IsUnlock() const { return isUnlock; }

protected:
    void OnInitialize() override;
    void OnDestroy() override;
    void OnShowing(const std::shared_ptr<OrlimGame::IUIParam>& param) override;
    void OnClosed() override;

private:
    void SetInitInfo();
    void ShowCurrentPage();
    /// The book's rest for the page shown: its first and last pages lie differently.
    std::string PageIdle() const;
    void FlipChangeStart(bool isFlip_L);
    void FlipChangeComplete();
    void ShowLockedHint();
    void StartPadlockSound();
    Engine::Task<> PadlockSound();
    /// Runs the action while this window still exists.
    std::function<void()> Guarded(void (BookWindow::*action)());

    Engine::Ref<Engine::SceneObject> content;
    Engine::Ref<Engine::SceneObject> bgBtn;
    Engine::Ref<Engine::SceneObject> view;
    std::shared_ptr<OrlimGame::SkGraphicCtl> bookAnimCtl;
    std::shared_ptr<OrlimGame::SkGraphicCtl> lockAnimCtl;
    bool playAnimy = false;
    int currentPageIndex = 0;
    Engine::Ref<PageManage> currentPage;
    CardDataId currentCardDataId = CardDataId::amberveil;
    Engine::Ref<Engine::SceneObject> btn_R;
    Engine::Ref<Engine::SceneObject> btn_L;
    bool isUnlock = false;
    Engine::Ref<OrlimGame::ReferenceCollector> rc;
};

} // namespace Quarrow
