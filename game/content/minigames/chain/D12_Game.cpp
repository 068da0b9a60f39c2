/*
 * Runs a puzzle of several stages in which chains of linked pieces slide across a grid until every
 * cell reports itself right. UpdateCfg builds a stage: cells first, then pieces, chain ends and
 * connecting lines. D12_DragArea turns finger events into DragBegin, DragMove and DragEnd, and a
 * drop sends CheckUnlock, which saves progress and starts the next stage or the ending. gameIndex
 * is the stage being played, and a value equal to the number of stages means solved.
 * _changingStage blocks dragging and further checks while a change or the ending runs.
 */
#include "game/content/minigames/chain/D12_Game.h"

#include "engine/core/Codec.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "framework/core/DriverManager.h"
#include "framework/core/Visitor.h"
#include "framework/core/tools/ComponentTools.h"
#include "framework/core/tools/ObjectTools.h"
#include "framework/interaction/drawing/DrawLine.h"
#include "framework/interaction/skeleton/SkeletonControllers.h"
#include "game/content/minigames/chain/D12_Item.h"
#include "game/content/minigames/chain/D12_ItemList.h"
#include "game/content/minigames/tap/TapTweens.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Quarrow {

using OrlimGame::OrlimPoint2;
using OrlimGame::Visitor;

namespace {

/// The banner's clip of a stage and the loop that follows it, if any.
std::pair<std::string, std::string> BannerClips(int index) {
    // An index with no case of its own, 0 included, gets the first stage's clip. Index 3 is the
    // solved state of a three-stage puzzle. An empty second name means that no loop follows.
    switch (index) {
    case 1: return {"2level", "2level_idle"};
    case 2: return {"3level", "3evel_idle"};
    case 3: return {"3level_OVER", ""};
    default: return {"1level", ""};
    }
}

// Keeps the sprite's own red, green and blue, so a fade towards the result changes only its
// transparency.
Engine::Color WithAlpha(const Engine::SpriteRenderer& sprite, float alpha) {
    Engine::Color color = sprite.GetColor();
    color.a = alpha;
    return color;
}

} // namespace

void D12_Game::OnLoadSaveData(const std::string& text) {
    gameIndex = 0;
    if (!text.empty()) {
        Engine::Log::Info("加载关卡");
        std::string fault;
        long long saved = 0;
        auto tree = Engine::JsonText::Read(text, fault);
        if (tree && tree->IsScalar() && Engine::Detail::ParseInteger(tree->Scalar(), saved)) {
            // The upper bound is the number of stages, not the last index, because that value
            // means solved. With three stages a saved 7 becomes 3 and a saved -2 becomes 0. Text
            // that isn't an integer leaves the puzzle at stage 0.
            gameIndex = static_cast<int>(std::clamp<long long>(saved, 0, static_cast<long long>(cfgs.size())));
        } else {
            Engine::Log::Warning("{} holds no stage: {}", SaveKey(), text);
        }
    }
    // A stage index at the end was saved between the last drop and the unlock; the end runs again, so the
    // puzzle can't be left solved but shut.
    if (gameIndex >= static_cast<int>(cfgs.size())) {
        FinishGame();
        return;
    }
    selectCfg = cfgs[static_cast<size_t>(gameIndex)];
    UpdateCfg(selectCfg);
}

std::string D12_Game::GetSaveContent() {
    // Written as a bare decimal number, which OnLoadSaveData reads back as a JSON scalar.
    return std::to_string(gameIndex);
}

// Rebuilds the current stage from its settings, dropping any moves made in it; once the puzzle is
// solved there is no such stage and nothing happens.
void D12_Game::UpdateCfg() {
    if (gameIndex >= 0 && gameIndex < static_cast<int>(cfgs.size())) {
        UpdateCfg(cfgs[static_cast<size_t>(gameIndex)]);
    }
}

// Replaces the whole board with the given stage. The cells must exist before PutInto can place
// pieces on them, and all pieces must be linked before UpdateTail and UpdateLine walk the chains.
void D12_Game::UpdateCfg(const Cfg& cfg) {
    if (!itemList || !itemTemplate || !itemParent) {
        Engine::Log::Error("D12_Game needs its board, its piece template and the pieces' parent");
        return;
    }
    itemList->itemTypes = cfg.itemTypes;
    itemList->ReCreat();
    // Taken after ReCreat, so that CheckUnlock looks at the new stage's cells.
    currentStates = itemList->currentStates;
    OrlimGame::OrlimTool::CleanChildren(itemParent);
    currentItems.clear();
    // The old pieces have just been cleared away, so a drag in progress must not go on holding
    // one.
    dragItem = {};
    std::map<std::string, Engine::Ref<D12_Item>> named;
    for (size_t i = 0; i < cfg.items.size(); ++i) {
        const ItemCfg& item = cfg.items[i];
        // An unnamed piece is called by its position in the list, so the fourth one becomes "3"
        // and can be named as a parent by that text.
        const std::string name = item.name.empty() ? std::to_string(i) : item.name;
        auto piece = OrlimGame::OrlimTool::Instance<D12_Item>(*itemTemplate, itemParent);
        if (!piece) {
            Engine::Log::Error("D12_Game's piece template has no D12_Item");
            return;
        }
        piece->Owner().SetName(name);
        piece->Owner().SetActive(true);
        if (!item.parentName.empty()) {
            // Only pieces already made are in the map, so a parent has to be listed before its
            // children. An unknown parent name leaves the piece unlinked, with no message.
            auto found = named.find(item.parentName);
            if (found != named.end() && found->second) {
                found->second->child = piece;
                found->second->UpdateIcon();
                piece->parent = found->second;
            }
        }
        piece->itemType = item.type;
        piece->UpdateIcon();
        // A piece that finds no free cell is reported but still joins currentItems.
        if (!PutInto(piece, OrlimPoint2(item.initIndex), true)) {
            Engine::Log::Error("D12_Game: piece {} has no free start cell", name);
        }
        // With a repeated name the map keeps the first piece, so later children attach to that
        // one; the second piece still takes part in the game.
        if (!named.emplace(name, piece).second) {
            Engine::Log::Error("重复名称:{}", name);
        }
        currentItems.push_back(piece);
    }
    UpdateTail();
    UpdateLine();
    PlayAnime(gameIndex, false);
}

// Links the two ends of each chain to each other, so DragMove can recognise the far end in one
// step. In a chain A-B-C, A's tail becomes C and C's tail becomes A; B isn't touched. A lone piece
// becomes its own tail.
void D12_Game::UpdateTail() {
    for (const auto& piece : currentItems) {
        if (!piece || !piece->IsHead()) {
            continue;
        }
        Engine::Ref<D12_Item> last = piece;
        // A chain is never longer than the stage; the bound keeps a looped link from spinning.
        for (size_t steps = 0; last->child && steps < currentItems.size(); ++steps) {
            last = last->child;
        }
        piece->tail = last;
        last->tail = piece;
    }
}

// Redraws every link from the pieces' present positions, one line from each piece to its parent in
// the piece's own colour. A chain of four pieces gives three lines. It has to run again after
// anything moves a piece.
void D12_Game::UpdateLine() {
    if (!drawLine) {
        return;
    }
    drawLine->Clean();
    std::vector<OrlimGame::DrawLineVO> lines;
    for (const auto& piece : currentItems) {
        if (!piece || !piece->parent || !piece->anchor || !piece->parent->anchor) {
            continue;
        }
        OrlimGame::DrawLineVO line;
        line.from = piece->anchor->Position();
        line.to = piece->parent->anchor->Position();
        line.color = piece->mash ? piece->mash->GetColor() : Engine::Color{1, 1, 1, 1};
        lines.push_back(line);
    }
    drawLine->DrawByPoints(lines);
}

bool D12_Game::PutInto(const Engine::Ref<D12_Item>& piece, OrlimPoint2 index, bool refreshPos) {
    return itemList && itemList->PutInto(piece, index, refreshPos);
}

// Uses itemList without a test, so the caller must have checked it, as DragMove does.
bool D12_Game::CanMove(OrlimPoint2 cell) const {
    auto state = itemList->GetSelctItem(cell.IntX(), cell.IntY());
    return state && state->IsEmpty() && state->itemType != ItemType::disable;
}

void D12_Game::DragBegin(glm::vec3 point) {
    if (isReplaying || _changingStage || !itemList) {
        return;
    }
    // The start point may lie off the board, so it is tested before a cell is looked up.
    const OrlimPoint2 cell = itemList->GetIndexByPosition(point, false);
    if (itemList->CheckOutSide(cell)) {
        return;
    }
    auto state = itemList->GetSelctItem(cell.IntX(), cell.IntY());
    if (!state || state->IsEmpty() || state->itemType == ItemType::disable) {
        return;
    }
    // A piece that refuses dragging leaves dragItem empty, and the DragMove calls that follow then
    // do nothing.
    if (state->inItem->AllowDrag()) {
        dragItem = state->inItem;
    }
}

void D12_Game::DragMove(glm::vec3 point) {
    if (isReplaying || _changingStage || !dragItem || !itemList || !itemList->IsBuilt()) {
        return;
    }
    // The step is measured from the piece's cell and not from the last finger position, so the
    // chain advances one cell at a time.
    const OrlimPoint2 from = dragItem->curIndex;
    const OrlimPoint2 to = itemList->GetIndexByPosition(point, true);
    const int dx = to.IntX() - from.IntX();
    const int dy = to.IntY() - from.IntY();
    // Within its own cell the piece just follows the finger and the grid isn't touched; the lines
    // are redrawn because an end of one has moved.
    if (dx == 0 && dy == 0) {
        dragItem->Owner().SetPosition(point + glm::vec3(fakeOffset, 0));
        UpdateLine();
        return;
    }
    // A jump of two or more cells is ignored. With the piece at (1, 1), a finger at (3, 1) moves
    // nothing until it comes back within one cell.
    if (std::abs(dx) > 1 || std::abs(dy) > 1) {
        return;
    }
    OrlimPoint2 target = to;
    // Chains don't move diagonally, so a diagonal step becomes a straight one, sideways if
    // possible. From (2, 2) towards (3, 3) it tries (3, 2) first and then (2, 3), and gives up if
    // neither is free.
    if (dx != 0 && dy != 0) {
        const OrlimPoint2 across(from.x + static_cast<float>(dx), from.y);
        const OrlimPoint2 upOrDown(from.x, from.y + static_cast<float>(dy));
        if (CanMove(across)) {
            target = across;
        } else if (CanMove(upOrDown)) {
            target = upOrDown;
        } else {
            return;
        }
    }
    auto state = itemList->GetSelctItem(target.IntX(), target.IntY());
    if (!state || state->itemType == ItemType::disable) {
        return;
    }
    // Lets a chain follow itself round a closed loop, where the cell ahead is held by its own
    // other end.
    if (state->inItem && state->inItem->tail && state->inItem->tail == dragItem) {
        // The chain's other end leaves this cell as the chain moves on, so the dragged end may take it.
        state->Clean();
    } else if (!CanMove(target)) {
        return;
    }
    MoveItemTo(point, target);
    UpdateLine();
}

void D12_Game::MoveItemTo(glm::vec3 point, OrlimPoint2 target) {
    Engine::Ref<D12_Item> moved = dragItem;
    moved->Owner().SetPosition(point + glm::vec3(fakeOffset, 0));
    // The old cell is noted before PutInto changes it, since the next piece in the chain moves
    // there.
    const OrlimPoint2 left = moved->curIndex;
    // No snapping here: the dragged piece stays under the finger, while the pieces behind it are
    // set onto their cells.
    PutInto(moved, target, false);
    // A piece with a child pulls the chain along its child links; the end without one pulls it
    // along the parent links.
    if (moved->child) {
        MoveChilds(moved, left);
    } else if (moved->parent) {
        MoveParents(moved, left);
    }
}

void D12_Game::MoveChilds(const Engine::Ref<D12_Item>& moved, OrlimPoint2 left) {
    MoveAlong(moved, left, &D12_Item::child);
}

void D12_Game::MoveParents(const Engine::Ref<D12_Item>& moved, OrlimPoint2 left) {
    MoveAlong(moved, left, &D12_Item::parent);
}

// Moves each following piece into the cell the one before it has just left. With A, B and C at (2,
// 0), (1, 0) and (0, 0), dragging A to (3, 0) sends B to (2, 0) and then C to (1, 0). The member
// pointer chooses the direction, so one loop serves both ends.
void D12_Game::MoveAlong(const Engine::Ref<D12_Item>& moved, OrlimPoint2 left, Engine::Ref<D12_Item> D12_Item::* next) {
    // A chain is never longer than the stage; the bound keeps a looped link from spinning.
    Engine::Ref<D12_Item> piece = (*moved).*next;
    for (size_t steps = 0; piece && piece != moved && steps < currentItems.size(); ++steps) {
        const OrlimPoint2 vacated = piece->curIndex;
        PutInto(piece, left, true);
        left = vacated;
        piece = (*piece).*next;
    }
}

void D12_Game::DragEnd(glm::vec3 /*point*/) {
    if (dragItem) {
        // A separate reference is kept because CheckUnlock clears dragItem when the stage is
        // solved.
        Engine::Ref<D12_Item> dropped = dragItem;
        if (dropped->curState) {
            // The piece was floating beside the finger, so it is set back onto the cell it
            // occupies.
            dropped->Owner().SetPosition(dropped->curState->Owner().Position());
        }
        dropped->UpdateState();
        // The message finds its method by name, so the text has to match the "CheckUnlock" entry
        // in Describe.
        OrlimGame::OrlimTool::SendMessageUpwards(dropped->Owner(), "CheckUnlock");
    }
    UpdateLine();
    dragItem = {};
}

void D12_Game::CheckUnlock() {
    // A drop after the solving one finds the same lit cells: it must not count the stage twice.
    if (_changingStage) {
        return;
    }
    // One missing or wrong cell is enough to keep the stage open.
    for (const auto& state : currentStates) {
        if (!state || !state->isRight) {
            return;
        }
    }
    _changingStage = true;
    dragItem = {};
    // Raised before saving, so the stored number is the stage to resume at and not the one just
    // solved.
    ++gameIndex;
    SaveInput();
    if (gameIndex < static_cast<int>(cfgs.size())) {
        Visitor::Driver()->StartOneRoutine(ChangeStage(gameIndex));
    } else {
        FinishGame();
    }
}

Engine::Task<> D12_Game::ChangeStage(int index) {
    PlayAnime(index, false);
    co_await Engine::Delay(1.0f);
    if (mask) {
        // Waits until the mask is opaque, so the board is swapped out of sight.
        co_await TapTweens::FadeColor(*mask, WithAlpha(*mask, 1), 0.3f).Completed();
    }
    // The scene may have ended or the stage changed during the waits, in which case this change is
    // out of date.
    if (IsDestroyed() || index != gameIndex) {
        co_return;
    }
    selectCfg = cfgs[static_cast<size_t>(index)];
    UpdateCfg(selectCfg);
    // Cleared only after the rebuild: until then the old cells are all still right, and another
    // check would count the stage again.
    _changingStage = false;
    if (mask) {
        TapTweens::FadeColor(*mask, WithAlpha(*mask, 0), 0.3f);
    }
}

void D12_Game::FinishGame() {
    // Nothing in the ending clears this flag, so the board takes no more drags while the unlock is
    // pending.
    _changingStage = true;
    PlayAnime(gameIndex, true);
}

// Ends a replay by lifting the drag lock and rebuilding the current stage. A solved puzzle has no
// stage to rebuild, so only the lock changes.
void D12_Game::ReplayTweenFinish() {
    isReplaying = false;
    if (gameIndex < static_cast<int>(cfgs.size())) {
        selectCfg = cfgs[static_cast<size_t>(gameIndex)];
        UpdateCfg(selectCfg);
    }
}

// Plays the stage's banner clip and then its loop if it has one. When isCanUnlock is set it also
// hides the child object and schedules the unlock for after the clip.
void D12_Game::PlayAnime(int index, bool isCanUnlock) {
    const auto [first, loop] = BannerClips(index);
    float duration = 0;
    if (levelsTags) {
        auto banner = OrlimGame::SKAnimCtl::Create(levelsTags);
        // The callback holds the controller weakly, so it doesn't keep it alive and does nothing
        // once it is gone.
        std::weak_ptr<OrlimGame::SKAnimCtl> weak = banner;
        banner->SetAnimation(0, first, false, [weak, loop] {
            if (auto held = weak.lock(); held && !loop.empty()) {
                held->SetAnimation(0, loop, true, {});
            }
        });
        if (const auto& data = levelsTags->Data()) {
            if (auto clip = data->FindClip(first)) {
                duration = clip->duration;
            }
        }
    }
    if (isCanUnlock) {
        if (child) {
            child->SetActive(false);
        }
        // The unlock comes half a second after the clip ends: a 2 s clip gives 2.5 s. Without a
        // banner or a matching clip the duration stays 0 and the wait is 0.5 s.
        Visitor::Driver()->StartOneRoutine(UnlockAfter(duration + 0.5f));
    }
}

Engine::Task<> D12_Game::UnlockAfter(float seconds) {
    co_await Engine::Delay(seconds);
    // A scene left meanwhile takes its game along; the saved end unlocks at the next visit.
    if (!IsDestroyed()) {
        CheckCanUnlock();
    }
}

void D12_Game::ItemCfg::Describe(Engine::TypeBuilder<ItemCfg>& type) {
    type.Field("name", &ItemCfg::name)
        .Field("initIndex", &ItemCfg::initIndex)
        .Field("type", &ItemCfg::type)
        .Field("parentName", &ItemCfg::parentName);
}

void D12_Game::Cfg::Describe(Engine::TypeBuilder<Cfg>& type) {
    type.Field("itemTypes", &Cfg::itemTypes).Field("items", &Cfg::items);
}

// Lists the fields and methods that can be reached by name. UpdateCfg is overloaded, so the cast
// picks the version without arguments.
void D12_Game::Describe(Engine::TypeBuilder<D12_Game>& type) {
    type.Base<SavableMiniGame>()
        .Field("itemList", &D12_Game::itemList)
        .Field("itemTemplate", &D12_Game::itemTemplate)
        .Field("itemParent", &D12_Game::itemParent)
        .Field("cfgs", &D12_Game::cfgs)
        .Field("levelsTags", &D12_Game::levelsTags)
        .Field("child", &D12_Game::child)
        .Field("gameIndex", &D12_Game::gameIndex)
        .Field("drawLine", &D12_Game::drawLine)
        .Field("fakeOffset", &D12_Game::fakeOffset)
        .Field("mask", &D12_Game::mask)
        .Field("isReplaying", &D12_Game::isReplaying)
        .Method("CheckUnlock", &D12_Game::CheckUnlock)
        .Method("ReplayTweenFinish", &D12_Game::ReplayTweenFinish)
        .Method("UpdateCfg", static_cast<void (D12_Game::*)()>(&D12_Game::UpdateCfg))
        .Method("UpdateLine", &D12_Game::UpdateLine);
}

// Converts the finger position and keeps it inside the drag area, so a piece can't be pulled past
// its edge; depth is fixed at 0.
glm::vec3 D12_DragArea::Clamped(glm::vec2 fingerPos) const {
    glm::vec2 point(ExchangePosition(fingerPos));
    RestricInRect(point);
    return {point, 0};
}

void D12_DragArea::OnDragBeginHandle(glm::vec2 fingerPos, glm::vec2 startPos) {
    OrlimDragArea::OnDragBeginHandle(fingerPos, startPos);
    if (game) {
        game->DragBegin(Clamped(fingerPos));
    }
}

void D12_DragArea::OnDragMoveHandle(glm::vec2 fingerPos, glm::vec2 delta) {
    OrlimDragArea::OnDragMoveHandle(fingerPos, delta);
    if (game) {
        game->DragMove(Clamped(fingerPos));
    }
}

void D12_DragArea::OnDragEndHandle(glm::vec2 fingerPos) {
    OrlimDragArea::OnDragEndHandle(fingerPos);
    if (game) {
        // The end point isn't held inside the area, which is harmless to the result because
        // DragEnd ignores it and uses the piece's cell.
        glm::vec3 point = ExchangePosition(fingerPos);
        point.z = 0;
        game->DragEnd(point);
    }
}

void D12_DragArea::Describe(Engine::TypeBuilder<D12_DragArea>& type) {
    type.Base<OrlimDragArea>().Field("game", &D12_DragArea::game);
}

} // namespace Quarrow
