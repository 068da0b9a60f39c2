#pragma once

#include "engine/core/Ref.h"
#include "framework/core/pools/SceneObjectPool.h"
#include "game/content/jigsaw/JigsawGameDataInfo.h"
#include "game/content/jigsaw/JigsawGameLevelManager.h"

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Template;
}

namespace Quarrow {

class JigsawGamePutTarget;
class JigsawLevelSelectItem;
class JigsawPictureItem;

using JigsawLevelSelectItemPool = OrlimGame::SceneObjectPool;
using JigsawPictureItemPool = OrlimGame::SceneObjectPool;
using JigsawGamePutTargetPool = OrlimGame::SceneObjectPool;

/// The jigsaw mode's controller for the run: the current level, the pools of buttons, pieces and cells, the board
/// now laid out, the count of pieces in place and the unlocking of the next level.
class JigsawGameControl {
public:
    static constexpr const char* levelSelectItemTemplate = "UI/Jigsaw/JigsawLevelSelectItem";
    static constexpr const char* pictureItemTemplate = "UI/Jigsaw/JigsawPictureItem";
    static constexpr const char* putTargetTemplate = "UI/Jigsaw/JigsawGamePutTarget";

    std::shared_ptr<JigsawGameLevelManager> jigsawLevelManager;
    std::shared_ptr<JigsawGameDataInfo> jigsawGameDataInfo;
    std::shared_ptr<JigsawLevelSelectItemPool> levelSelectItemPool;
    std::shared_ptr<JigsawPictureItemPool> itemPool;
    std::shared_ptr<JigsawGamePutTargetPool> putTargetPool;
    std::vector<Engine::Ref<JigsawLevelSelectItem>> levelSelectItem;
    std::vector<Engine::Ref<JigsawPictureItem>> jigsawItem;
    /// By the cell's key, in the order the cells were laid.
    std::vector<std::pair<std::string, Engine::Ref<JigsawGamePutTarget>>> putTarget;
    JigsawPictureType dragPictureJigsawType = JigsawPictureType::LeftUpCorner;
    int currentLevelIndex = 0;
    int needFitCount = 0;
    int currentFitCount = 0;
    bool isUnlockNewLevel = false;

    JigsawGameControl();
    static JigsawGameControl& Instance();

    void SetCurrentLevelIndex(int index) { currentLevelIndex = index; }
    int GetCurrentLevelIndex() const { return currentLevelIndex; }
    void LoadNextLevel() { ++currentLevelIndex; }
    bool IsEndLevel() const;
    bool IsUnlockNewLevel() const { return isUnlockNewLevel; }
    int GetLevelCount() const;
    std::shared_ptr<Engine::Sprite> GetLevelIcon(int index) const;
    const DecorativePosOffset* GetOffsetInfo(int index) const;
    const JigsawMaskPicture* GetMaskIcon(JigsawPictureType type) const;
    const std::shared_ptr<JigsawGameDataInfo>& GetJigsawGameDataInfo() const { return jigsawGameDataInfo; }
    JigsawItemInfo GetJigsawPictureInfo(Vector2Int cell) const;

    /// Makes the level at the current index current and clears the board.
    void InitLevel();
    Engine::Ref<JigsawGamePutTarget> GetPutTarget(Vector2Int cell);
    Engine::Ref<JigsawPictureItem> GetJigsawPicture(const Engine::Ref<Engine::SceneObject>& parent);
    Engine::Ref<JigsawLevelSelectItem> GetLevelSelect();
    void SetPutTargetOccupancyState(Vector2Int cell, bool occupied);
    /// The world position of the cell's shape; the origin for a cell not on the board.
    glm::vec3 GetPutTargetPos(Vector2Int cell) const;

    /// The piece being dragged: only it takes touches until the drag ends.
    void SetDragPictureJigsawType(JigsawPictureItem& piece);
    void EneDragPictureJigsaw();
    /// Lights the cell under the screen point for the dragged shape.
    void CheckSelectPutTarget(glm::vec2 screenPoint);
    void EndPutTargetCheck();
    /// One more piece in place; the last posts "Jigsawcomplete".
    void AddFitCount();

    bool IsUnolck(int levelIndex) const;
    void ShowLevelSelect();
    void UpdateUnlockLevelInfo();
    void SetJigsawItemParent(const Engine::Ref<Engine::SceneObject>& parent);
    /// Destroys what the pools keep despawned and forgets the buttons; a board on show keeps its pieces and cells.
    void CleanPool();
    /// Whether the board screen shows the laid-out level, which CleanPool must leave alone.
    void SetBoardShown(bool shown) { boardShown = shown; }

private:
    Engine::Ref<JigsawGamePutTarget> FindTarget(Vector2Int cell) const;

    bool boardShown = false;
    /// The pools' templates, kept while their copies are made.
    std::vector<std::shared_ptr<Engine::Template>> templates;
};

} // namespace Quarrow
