#pragma once

#include "framework/core/settings/BaseSettingsAsset.h"
#include "game/content/jigsaw/JigsawGameDataInfo.h"

#include <map>
#include <memory>
#include <vector>

namespace Quarrow {

/// The sprites of one piece shape: the shape itself (board cell, piece mask and shadow) and its outline.
struct JigsawMaskPicture {
    std::shared_ptr<Engine::Sprite> maskIcon;
    std::shared_ptr<Engine::Sprite> maskIconFrame;

    static void Describe(Engine::TypeBuilder<JigsawMaskPicture>& type);
};

/// Where a level button's two decorations sit.
struct DecorativePosOffset {
    glm::vec2 jigsawTitle{0};
    glm::vec2 fences{0};

    static void Describe(Engine::TypeBuilder<DecorativePosOffset>& type);
};

/// The jigsaw mode's settings, loaded by the name "JigsawLevelManager": the levels in play order, the mask sprites
/// by shape and the decorations of each level's button.
class JigsawGameLevelManager : public OrlimGame::BaseSettingsAsset {
public:
    bool isUnlockAllLevel = false;
    std::map<JigsawPictureType, JigsawMaskPicture> pictureTypeIcon;
    std::vector<DecorativePosOffset> decorativePosOffset;
    std::vector<JigsawGameDataInfo> puzzleGameLevel;

    /// Nothing, logged, outside the list.
    const JigsawGameDataInfo* GetLevel(int index) const;
    const DecorativePosOffset* GetOffsetInfo(int index) const;
    bool IsEenLevel(int index) const { return static_cast<int>(puzzleGameLevel.size()) == index + 1; }
    const JigsawMaskPicture* GetMaskIcon(JigsawPictureType type) const;
    void SetAllTargetPosInfo();
    void SetAllRandomJigsawItemOrder();

    static void Describe(Engine::TypeBuilder<JigsawGameLevelManager>& type);
};

} // namespace Quarrow
