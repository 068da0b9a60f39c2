/*
 * Runs a jigsaw board from its layout to its completion. InitLevel returns the old pieces and
 * cells to their pools and sets the fit count; the screen then borrows new ones through
 * GetPutTarget and GetJigsawPicture, which also enter them in the lists that the other methods
 * walk. A drag starts with SetDragPictureJigsawType, is followed by CheckSelectPutTarget and ends
 * with EndPutTargetCheck and EneDragPictureJigsaw. AddFitCount counts the pieces in place and
 * announces the finished board. The lists may hold references whose objects are gone, so each walk
 * tests them.
 */
#include "game/content/jigsaw/JigsawGameControl.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/core/EventCenter.h"
#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"
#include "framework/core/tools/ScreenTools.h"
#include "game/content/jigsaw/JigsawGamePutTarget.h"
#include "game/content/jigsaw/JigsawLevelSelectItem.h"
#include "game/content/jigsaw/JigsawPictureItem.h"
#include "game/core/flow/EventConst.h"
#include "game/core/progress/GlobalProgressSaveData.h"

#include <algorithm>

namespace Quarrow {

namespace {

/// The pieces of one kind that a pool lends, found on their objects.
template <typename T>
Engine::Ref<T> SpawnFrom(const std::shared_ptr<OrlimGame::SceneObjectPool>& pool) {
    if (!pool) {
        return {};
    }
    auto object = pool->Spawn();
    return object ? object->GetComponent<T>() : Engine::Ref<T>();
}

} // namespace

JigsawGameControl& JigsawGameControl::Instance() {
    return *OrlimGame::RunState::Of().Single<JigsawGameControl>();
}

JigsawGameControl::JigsawGameControl() {
    auto* resources = Engine::Application::Current()->FindService<Engine::Resources>();
    // With no resources the level manager and the pools stay null; the getters then answer with
    // nothing, zero or a default.
    if (!resources) {
        return;
    }
    jigsawLevelManager = resources->Load<JigsawGameLevelManager>("JigsawLevelManager");
    if (!jigsawLevelManager) {
        Engine::Log::Error("项目未设置JigsawLevelManager");
    }
    // A missing template is logged and leaves its pool null, and SpawnFrom turns that into an
    // empty reference for the caller.
    auto poolOf = [&](const char* path) -> std::shared_ptr<OrlimGame::SceneObjectPool> {
        auto asset = resources->Load<Engine::Template>(path);
        if (!asset || !asset->Root()) {
            Engine::Log::Error("the jigsaw has no template {}", path);
            return nullptr;
        }
        templates.push_back(asset);
        return Engine::Make<OrlimGame::SceneObjectPool>(Engine::Ref<Engine::SceneObject>(asset->Root()));
    };
    levelSelectItemPool = poolOf(levelSelectItemTemplate);
    itemPool = poolOf(pictureItemTemplate);
    putTargetPool = poolOf(putTargetTemplate);
}

bool JigsawGameControl::IsEndLevel() const {
    return jigsawLevelManager && jigsawLevelManager->IsEenLevel(currentLevelIndex);
}

int JigsawGameControl::GetLevelCount() const {
    return jigsawLevelManager ? static_cast<int>(jigsawLevelManager->puzzleGameLevel.size()) : 0;
}

std::shared_ptr<Engine::Sprite> JigsawGameControl::GetLevelIcon(int index) const {
    const auto* level = jigsawLevelManager ? jigsawLevelManager->GetLevel(index) : nullptr;
    return level ? level->jigsawGamePicture : nullptr;
}

const DecorativePosOffset* JigsawGameControl::GetOffsetInfo(int index) const {
    return jigsawLevelManager ? jigsawLevelManager->GetOffsetInfo(index) : nullptr;
}

const JigsawMaskPicture* JigsawGameControl::GetMaskIcon(JigsawPictureType type) const {
    return jigsawLevelManager ? jigsawLevelManager->GetMaskIcon(type) : nullptr;
}

JigsawItemInfo JigsawGameControl::GetJigsawPictureInfo(Vector2Int cell) const {
    return jigsawGameDataInfo ? jigsawGameDataInfo->GetJigsawPictureType(cell) : JigsawItemInfo{};
}

// Needs currentLevelIndex set beforehand. An index without a level leaves no board data and a
// needed count of 0.
void JigsawGameControl::InitLevel() {
    const auto* level = jigsawLevelManager ? jigsawLevelManager->GetLevel(currentLevelIndex) : nullptr;
    jigsawGameDataInfo = level ? std::make_shared<JigsawGameDataInfo>(*level) : nullptr;
    // A board of 4 by 3 cells needs 12 pieces in place.
    needFitCount = jigsawGameDataInfo ? jigsawGameDataInfo->jigsawSize.x * jigsawGameDataInfo->jigsawSize.y : 0;
    currentFitCount = 0;
    // Pieces and cells that low memory took along with their screen are gone; only the living go back.
    for (const auto& piece : jigsawItem) {
        if (piece && itemPool) {
            itemPool->Despawn(piece->OwnerRef());
        }
    }
    for (const auto& [key, target] : putTarget) {
        if (!target) {
            continue;
        }
        // The cell is freed before it goes back, so that it is not lent out again still marked as
        // taken.
        target->SetItemOccupancyState(false);
        if (putTargetPool) {
            putTargetPool->Despawn(target->OwnerRef());
        }
    }
    // The lists are emptied once their objects are back in the pools; otherwise the next level
    // start would return the same ones again.
    jigsawItem.clear();
    putTarget.clear();
    JigsawGamePutTarget::CleanSelect();
}

Engine::Ref<JigsawGamePutTarget> JigsawGameControl::GetPutTarget(Vector2Int cell) {
    auto target = SpawnFrom<JigsawGamePutTarget>(putTargetPool);
    if (target) {
        // The key is what FindTarget compares. Laying the same cell twice would add a second
        // entry, and lookups would find the first.
        putTarget.emplace_back(cell.Key(), target);
    }
    return target;
}

Engine::Ref<JigsawPictureItem> JigsawGameControl::GetJigsawPicture(const Engine::Ref<Engine::SceneObject>& parent) {
    auto piece = SpawnFrom<JigsawPictureItem>(itemPool);
    if (piece) {
        piece->Owner().SetParent(parent, false);
        jigsawItem.push_back(piece);
    }
    return piece;
}

Engine::Ref<JigsawLevelSelectItem> JigsawGameControl::GetLevelSelect() {
    auto button = SpawnFrom<JigsawLevelSelectItem>(levelSelectItemPool);
    if (button) {
        levelSelectItem.push_back(button);
    }
    return button;
}

Engine::Ref<JigsawGamePutTarget> JigsawGameControl::FindTarget(Vector2Int cell) const {
    const std::string key = cell.Key();
    for (const auto& [at, target] : putTarget) {
        if (at == key) {
            return target;
        }
    }
    return {};
}

void JigsawGameControl::SetPutTargetOccupancyState(Vector2Int cell, bool occupied) {
    if (auto target = FindTarget(cell)) {
        target->SetItemOccupancyState(occupied);
    }
}

glm::vec3 JigsawGameControl::GetPutTargetPos(Vector2Int cell) const {
    // A cell that is on the board but has no bg also gives the origin, so the result alone does
    // not tell a failed lookup from a cell lying there.
    auto target = FindTarget(cell);
    if (!target || !target->bg) {
        return glm::vec3(0);
    }
    return target->bg->Owner().Position();
}

void JigsawGameControl::SetDragPictureJigsawType(JigsawPictureItem& piece) {
    // CheckSelectPutTarget hands this shape to the cells, so it must be set before the drag is
    // followed.
    dragPictureJigsawType = piece.jigsawPictureType;
    for (const auto& other : jigsawItem) {
        if (other && other.Get() != &piece) {
            other->SetClickColliderEnabled(false);
        }
    }
}

// Pieces already in place stay out of reach: they are skipped here, so a collider switched off for
// a drag remains off for them.
void JigsawGameControl::EneDragPictureJigsaw() {
    for (const auto& piece : jigsawItem) {
        if (piece && !piece->isFitComplete) {
            piece->SetClickColliderEnabled(true);
        }
    }
}

void JigsawGameControl::CheckSelectPutTarget(glm::vec2 screenPoint) {
    bool inside = false;
    for (const auto& [key, target] : putTarget) {
        if (!target || !target->dragCheckArea) {
            continue;
        }
        const auto& area = *target->dragCheckArea;
        // The point is taken into the area's own space, where the rectangle is given as x, y,
        // width and height. For (-50, -50, 100, 100) both coordinates may run from -50 to 50,
        // edges included.
        const glm::vec3 local =
            OrlimGame::OrlimTool::ScreenToGUIPos(glm::vec3(screenPoint, 0), area, OrlimGame::Visitor::UICamera());
        const glm::vec4 rect = area.Rect();
        if (local.x >= rect.x && local.x <= rect.x + rect.z && local.y >= rect.y && local.y <= rect.y + rect.w) {
            // Called at each check while the point is inside, not just on entry; the cells the
            // point is outside of are told so in the same pass.
            target->MouseEnter(dragPictureJigsawType);
            inside = true;
        } else {
            target->MouseExit();
        }
    }
    // With the point over no cell, a selection that is still held is dropped.
    if (!inside && JigsawGamePutTarget::selectPutTarget()) {
        JigsawGamePutTarget::CleanSelect();
    }
}

void JigsawGameControl::EndPutTargetCheck() {
    for (const auto& [key, target] : putTarget) {
        if (target) {
            target->MouseExit();
        }
    }
}

void JigsawGameControl::AddFitCount() {
    ++currentFitCount;
    // Equality makes the completion happen once: with 12 needed, the twelfth call posts the event
    // and a thirteenth would not. A needed count of 0 is passed by the first call and completes
    // nothing.
    if (currentFitCount == needFitCount) {
        // Stored before the event is posted, so that a listener asking IsUnlockNewLevel gets this
        // level's result.
        isUnlockNewLevel = JigsawGameSaveData::Shared()->UnlockLevel(currentLevelIndex);
        Engine::Log::Info("拼图完成{}", currentLevelIndex);
        OrlimGame::Visitor::EventCenter().PostEvent(EventConst::Jigsawcomplete);
    }
}

bool JigsawGameControl::IsUnolck(int levelIndex) const {
    // The level manager's switch opens every level without asking the save data.
    if (jigsawLevelManager && jigsawLevelManager->isUnlockAllLevel) {
        return true;
    }
    return JigsawGameSaveData::Shared()->IsUnolck(levelIndex);
}

void JigsawGameControl::ShowLevelSelect() {
    for (const auto& button : levelSelectItem) {
        if (button) {
            button->Owner().SetActive(true);
        }
    }
}

void JigsawGameControl::UpdateUnlockLevelInfo() {
    // One button more than the unlocked count is refreshed, held to the buttons that exist. A
    // count of 3 with 10 buttons refreshes indexes 0 to 3; with 3 buttons it stops at index 2.
    const int count = std::min(JigsawGameSaveData::Shared()->GetCurrentUnlockLevelCount() + 1,
                               static_cast<int>(levelSelectItem.size()));
    for (int i = 0; i < count; ++i) {
        if (const auto& button = levelSelectItem[static_cast<size_t>(i)]) {
            button->UpdateUnlockState();
        }
    }
}

void JigsawGameControl::SetJigsawItemParent(const Engine::Ref<Engine::SceneObject>& parent) {
    for (const auto& piece : jigsawItem) {
        if (piece) {
            piece->Owner().SetParent(parent, true);
        }
    }
}

void JigsawGameControl::CleanPool() {
    // A pool whose template was missing is null and is passed over.
    for (const auto& pool : {levelSelectItemPool, itemPool, putTargetPool}) {
        if (pool) {
            pool->Release();
        }
    }
    // The buttons are forgotten even while a board is shown, so the level list has to be filled
    // through GetLevelSelect again.
    levelSelectItem.clear();
    // A board on show still plays on its pieces and cells; the next level start lets them go.
    if (!boardShown) {
        jigsawItem.clear();
        putTarget.clear();
    }
}

} // namespace Quarrow
