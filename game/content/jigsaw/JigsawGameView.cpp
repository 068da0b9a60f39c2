/*
 * Runs the jigsaw board on screen, from building a level to moving on to the next or leaving.
 * Showing the view, or loading the next level, goes through InitJigsawGameLevel, which resets the
 * moving parts, computes the layout, and creates the targets and then the pieces. Two routines
 * finish the job a frame later, adding the pieces already in place and freeing the dealt ones from
 * their columns. The completion event plays a sequence that ends in the next-level button or in
 * leaving, and _changingLevel keeps these exits from overlapping.
 */
#include "game/content/jigsaw/JigsawGameView.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/core/EventCenter.h"
#include "framework/core/Visitor.h"
#include "framework/core/logic/LogicManager.h"
#include "framework/core/logic/ReferenceCollector.h"
#include "framework/core/screens/CameraFade.h"
#include "game/content/jigsaw/JigsawGameControl.h"
#include "game/content/jigsaw/JigsawGameDataInfo.h"
#include "game/content/jigsaw/JigsawGamePutTarget.h"
#include "game/content/jigsaw/JigsawPictureItem.h"
#include "game/content/jigsaw/JigsawTweens.h"
#include "game/core/flow/EventConst.h"
#include "game/core/flow/FlowManager.h"
#include "game/core/flow/GameFlows.h"

namespace Quarrow {

using OrlimGame::Visitor;

std::shared_ptr<JigsawGameView> JigsawGameView::Instance() {
    return Visitor::Logic()->Singleton<JigsawGameView>("UI/JigsawGameView", false, {});
}

void JigsawGameView::OnInitialize() {
    ViewBase::OnInitialize();
    collector = GetComponent<OrlimGame::ReferenceCollector>();
    // Without a collector the references stay empty, which is why later steps test each one before
    // use.
    if (collector) {
        putTargetBG = collector->Get<Engine::RectTransform>("PutTargetBG");
        topLayer = collector->Get<Engine::RectTransform>("TopLayer");
        unLockNextPrompt = collector->Get<Engine::RectTransform>("UnLockNextPrompt");
        nextLevelBtn = collector->Get<Engine::RectTransform>("NextLevelBtn");
        putTargetParent = collector->Get<Engine::GridLayout>("PutTargetParent");
        itemParent_1 = collector->Get<Engine::VerticalLayout>("ItemParent_1");
        itemParent_2 = collector->Get<Engine::VerticalLayout>("ItemParent_2");
        jigsawComplete = collector->Get<Engine::UIImage>("JigsawComplete");
    }
    backBtn = AddClickListener(collector, "BackBtn", [this] { QuitLevel(); });
    AddClickListener(collector, "NextLevelBtn", [this] { NextLevelBtn(); });
}

void JigsawGameView::OnShowed() {
    ViewBase::OnShowed();
    Visitor::EventCenter().AddListener(EventConst::Jigsawcomplete,
                                       OrlimGame::EventHandle<>::Bind(this, &JigsawGameView::JigsawComplete));
    JigsawGameControl::Instance().SetBoardShown(true);
    // QuitLevel leaves this flag set, so without the reset both buttons would stay dead the next
    // time the board is shown.
    _changingLevel = false;
    InitJigsawGameLevel();
}

void JigsawGameView::OnClosed() {
    // Must name the same event and method as the registration in OnShowed, so that each showing
    // leaves no listener behind.
    Visitor::EventCenter().RemoveListener(EventConst::Jigsawcomplete,
                                          OrlimGame::EventHandle<>::Bind(this, &JigsawGameView::JigsawComplete));
    // The completion must not run on into a board that is no longer shown.
    KillCompletion();
    JigsawGameControl::Instance().SetBoardShown(false);
    ViewBase::OnClosed();
}

void JigsawGameView::KillCompletion() {
    if (_completion.IsActive()) {
        _completion.Kill();
    }
    // Drops the handle as well, so a finished or killed sequence is not touched again.
    _completion = {};
}

// The condition holds its own reference to the view's object rather than the view itself, and is
// true only while that object exists and is active in the hierarchy.
void JigsawGameView::StartRoutine(Engine::Task<> task, const char* label) {
    Engine::Ref<Engine::SceneObject> host = Asset();
    Engine::Application::Current()->Scheduler().Start(
        std::move(task), [host] { return host && host->ActiveInHierarchy(); }, label);
}

void JigsawGameView::InitJigsawGameLevel() {
    KillCompletion();
    // The previous level's WaitInitJigsawGameLevelComplete switched the columns off; they must be
    // on again to arrange the new pieces.
    for (const auto& column : {itemParent_1, itemParent_2}) {
        if (column) {
            column->SetEnabled(true);
        }
    }
    if (nextLevelBtn) {
        // The starting place from which JigsawComplete slides the button to -576; the height is
        // kept.
        nextLevelBtn->SetAnchoredPosition({576, nextLevelBtn->AnchoredPosition().y});
    }
    if (unLockNextPrompt) {
        // Parks the prompt at 1430; the completion brings it to 0 and then on to -1430, so each
        // level has to put it back.
        unLockNextPrompt->SetAnchoredPosition({0, 1430});
    }
    auto& control = JigsawGameControl::Instance();
    control.InitLevel();
    JigsawGameDataInfo = control.GetJigsawGameDataInfo();
    if (!JigsawGameDataInfo) {
        return;
    }
    jigsawGamePicture = JigsawGameDataInfo->jigsawGamePicture;
    SetJigsawData();
    CteateJigsawMap();
    CtrateJigsawItem();
    auto self = std::static_pointer_cast<JigsawGameView>(shared_from_this());
    // The view is passed as a parameter because the coroutine keeps its parameters, while a
    // captured value would go with the temporary lambda. The shared pointer keeps the view alive
    // until the routine is done.
    StartRoutine(
        [](std::shared_ptr<JigsawGameView> view) -> Engine::Task<> { co_await view->CreateJigsawCompleteItem(); }(self),
        "the pieces in place");
    StartRoutine(
        [](std::shared_ptr<JigsawGameView> view) -> Engine::Task<> {
            co_await view->WaitInitJigsawGameLevelComplete();
        }(self),
        "the dealt pieces");
}

// Derives all board measures from the distance between cells, which is cell size plus the negative
// spacing. For a zoomSize of 0.5 and 4 by 3 cells that is 440 - 175 = 265, so itemSize is 1060 by
// 795 and initOffsetPos is (397.5, -265). CteateJigsawMap and the piece creation rely on these
// values, so this has to run first.
void JigsawGameView::SetJigsawData() {
    const glm::vec2 c = JigsawGameDataInfo->GetCellSize();
    const glm::vec2 s = JigsawGameDataInfo->GetSpacing();
    const auto w = static_cast<float>(JigsawGameDataInfo->jigsawSize.x);
    const auto h = static_cast<float>(JigsawGameDataInfo->jigsawSize.y);
    if (putTargetParent) {
        putTargetParent->SetCellSize(c);
        putTargetParent->SetSpacing(s);
    }
    for (const auto& column : {itemParent_1, itemParent_2}) {
        if (column) {
            // Twice the board's spacing, hence negative as well: -350 in the example above, which
            // lets the pieces in a column overlap.
            column->SetSpacing(2 * s.y);
        }
    }
    const glm::vec2 p = c + s;
    itemSize = {p.x * w, p.y * h};
    singleoffsetPos = itemSize / glm::vec2(w, h);
    initOffsetPos = {itemSize.x * 0.5f - p.x * 0.5f, p.y * 0.5f - itemSize.y * 0.5f};
    if (putTargetBG) {
        putTargetBG->SetSizeDelta(itemSize + glm::vec2(300, 300));
    }
    if (jigsawComplete) {
        if (auto rect = jigsawComplete->Rect()) {
            rect->SetSizeDelta(itemSize);
        }
        jigsawComplete->SetSprite(jigsawGamePicture);
        // Fully transparent until JigsawComplete fades it in; this also hides the previous level's
        // finished picture.
        jigsawComplete->SetColor({1, 1, 1, 0});
    }
    // Half the board, half a cell and a gap of 200: 530 + 220 + 200 puts the columns at -950 and
    // 950 in the example.
    const float d = itemSize.x * 0.5f + c.x * 0.5f + 200;
    if (itemParent_1) {
        if (auto rect = Engine::RectTransform::Of(itemParent_1->Owner())) {
            rect->SetAnchoredPosition({-d, 0});
        }
    }
    if (itemParent_2) {
        if (auto rect = Engine::RectTransform::Of(itemParent_2->Owner())) {
            rect->SetAnchoredPosition({d, 0});
        }
    }
}

void JigsawGameView::CteateJigsawMap() {
    if (!putTargetParent) {
        return;
    }
    const int w = JigsawGameDataInfo->jigsawSize.x;
    const int h = JigsawGameDataInfo->jigsawSize.y;
    putTargetParent->SetConstraint(Engine::GridLayout::Constraint::FixedColumnCount);
    putTargetParent->SetConstraintCount(w);
    // The drag area is as large as the distance between cells, not the cell square, so the areas
    // of neighbours meet without overlapping.
    const glm::vec2 check = JigsawGameDataInfo->GetCellSize() + JigsawGameDataInfo->GetSpacing();
    auto& control = JigsawGameControl::Instance();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (auto target = control.GetPutTarget({x, y})) {
                // Row by row with w columns, the sibling index matches the grid's filling order:
                // with w = 4, cell (1,2) gets index 9.
                target->Init(putTargetParent->OwnerRef(), {x, y}, control.GetJigsawPictureInfo({x, y}), y * w + x,
                             check);
            }
        }
    }
}

// Gives the shift of the whole picture that brings this cell's part to the piece's centre, so it
// runs opposite to the cell's own position. With the 4 by 3 example, cell (0,0) gives (397.5,
// -265) and cell (3,2) gives (-397.5, 265).
glm::vec2 JigsawGameView::PieceOffset(int x, int y) const {
    return {-static_cast<float>(x) * singleoffsetPos.x + initOffsetPos.x,
            static_cast<float>(y) * singleoffsetPos.y + initOffsetPos.y};
}

void JigsawGameView::CtrateJigsawItem() {
    auto& control = JigsawGameControl::Instance();
    const auto& cells = JigsawGameDataInfo->jigsawNeedFitPicture;
    const auto n = static_cast<float>(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        // Up to ten pieces share the first column. Beyond that the second takes the indices above
        // half: of 12 pieces, 0 to 6 go to the first and 7 to 11 to the second.
        const auto& column = n > 10 && static_cast<float>(i) > n * 0.5f ? itemParent_2 : itemParent_1;
        if (!column) {
            continue;
        }
        const Vector2Int cell = cells[i];
        if (auto piece = control.GetJigsawPicture(column->OwnerRef())) {
            piece->Init_Scrambled(jigsawGamePicture, control.GetJigsawPictureInfo(cell), cell, itemSize,
                                  PieceOffset(cell.x, cell.y));
        }
    }
}

Engine::Task<> JigsawGameView::CreateJigsawCompleteItem() {
    // The targets were only just put into a grid layout, so their positions are asked for a frame
    // later.
    co_await Engine::NextFrame();
    // Tested after the wait, since the level data may have changed in the meantime.
    if (!JigsawGameDataInfo || !itemParent_1) {
        co_return;
    }
    auto& control = JigsawGameControl::Instance();
    for (int y = 0; y < JigsawGameDataInfo->jigsawSize.y; ++y) {
        for (int x = 0; x < JigsawGameDataInfo->jigsawSize.x; ++x) {
            if (!JigsawGameDataInfo->IsFitAtStart(x, y)) {
                continue;
            }
            if (auto piece = control.GetJigsawPicture(itemParent_1->OwnerRef())) {
                piece->Init_Fit(jigsawGamePicture, control.GetJigsawPictureInfo({x, y}), {x, y}, itemSize,
                                PieceOffset(x, y), control.GetPutTargetPos({x, y}));
            }
        }
    }
}

Engine::Task<> JigsawGameView::WaitInitJigsawGameLevelComplete() {
    co_await Engine::NextFrame();
    for (const auto& column : {itemParent_1, itemParent_2}) {
        if (column) {
            // Switched off before the pieces change parent, so that the columns do not rearrange
            // what is left in them.
            column->SetEnabled(false);
        }
    }
    if (topLayer) {
        JigsawGameControl::Instance().SetJigsawItemParent(topLayer->OwnerRef());
    }
}

void JigsawGameView::JigsawComplete() {
    KillCompletion();
    auto& control = JigsawGameControl::Instance();
    _completion = JigsawTweens::MakeSequence();
    if (jigsawComplete) {
        _completion.Append(JigsawTweens::Alpha(*jigsawComplete, 1, 0.15f));
    }
    if (control.IsUnlockNewLevel() && unLockNextPrompt) {
        _completion.AppendInterval(0.3f)
            .Append(JigsawTweens::AnchorPosY(*unLockNextPrompt, 0, 0.3f).SetEase(Engine::Ease::OutBack))
            .AppendInterval(1)
            .Append(JigsawTweens::AnchorPosY(*unLockNextPrompt, -1430, 0.3f).SetEase(Engine::Ease::InBack));
    }
    // The last level has no next one, so the button stays out and the board closes by itself.
    if (control.IsEndLevel()) {
        _completion.AppendInterval(0.3f);
        // The view owns the sequence, so a strong pointer in its callback would form a cycle that
        // keeps both alive.
        auto self = std::weak_ptr<JigsawGameView>(std::static_pointer_cast<JigsawGameView>(shared_from_this()));
        _completion.OnComplete([self] {
            if (auto view = self.lock()) {
                view->QuitLevel();
            }
        });
    } else if (nextLevelBtn) {
        _completion.AppendInterval(0.1f).Append(JigsawTweens::AnchorPosX(*nextLevelBtn, -576, 0.15f));
    }
}

void JigsawGameView::NextLevelBtn() {
    // A second tap while the level changes would step past it, into a level that is shut or not there.
    if (_changingLevel || JigsawGameControl::Instance().IsEndLevel()) {
        return;
    }
    _changingLevel = true;
    auto self = std::static_pointer_cast<JigsawGameView>(shared_from_this());
    // Started with an empty condition instead of through StartRoutine, so hiding the view does not
    // stop the routine before it clears _changingLevel.
    Engine::Application::Current()->Scheduler().Start(
        [](std::shared_ptr<JigsawGameView> view) -> Engine::Task<> { co_await view->WaitLoadNextLevel(); }(self), {},
        "the next jigsaw level");
}

Engine::Task<> JigsawGameView::WaitLoadNextLevel() {
    if (const auto& fade = Visitor::CameraFade()) {
        fade->LightToDark(0.3f);
    }
    // As long as the fade to dark, so the boards are exchanged once the fade has had its time.
    co_await Engine::Delay(0.3);
    // The board may have been closed during the delay; then the level is not advanced and only the
    // flag is released.
    if (!IsShowed()) {
        _changingLevel = false;
        co_return;
    }
    // Has to come before InitJigsawGameLevel, which fetches the current level's data from the
    // control.
    JigsawGameControl::Instance().LoadNextLevel();
    InitJigsawGameLevel();
    _changingLevel = false;
    if (const auto& fade = Visitor::CameraFade()) {
        fade->DarkToLight(0.3f);
    }
}

void JigsawGameView::QuitLevel() {
    if (_changingLevel) {
        return;
    }
    // Stays set until the next OnShowed, so a back tap and the end of the completion sequence
    // cannot both request the flow change.
    _changingLevel = true;
    Visitor::Flow().Change<FlowJigsawLevelSelect>();
}

} // namespace Quarrow
