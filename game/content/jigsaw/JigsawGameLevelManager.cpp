/*
 * Gives checked access to the jigsaw settings and runs the authoring steps over all levels at
 * once. Lookups hand out pointers into the manager's own containers, or null when there is no
 * entry, so callers must test the result and must not keep it past a change to the list.
 * SetAllTargetPosInfo belongs before SetAllRandomJigsawItemOrder, because it rebuilds the open
 * cells in row order.
 */
#include "game/content/jigsaw/JigsawGameLevelManager.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Sprite.h"

namespace Quarrow {

void JigsawMaskPicture::Describe(Engine::TypeBuilder<JigsawMaskPicture>& type) {
    type.Field("maskIcon", &JigsawMaskPicture::maskIcon).Field("maskIconFrame", &JigsawMaskPicture::maskIconFrame);
}

void DecorativePosOffset::Describe(Engine::TypeBuilder<DecorativePosOffset>& type) {
    type.Field("jigsawTitle", &DecorativePosOffset::jigsawTitle).Field("fences", &DecorativePosOffset::fences);
}

const JigsawGameDataInfo* JigsawGameLevelManager::GetLevel(int index) const {
    // The negative test comes first, so the cast to size_t below only sees valid indices.
    if (index < 0 || index >= static_cast<int>(puzzleGameLevel.size())) {
        Engine::Log::Error("传入的参数{}不符合规范", index);
        return nullptr;
    }
    return &puzzleGameLevel[static_cast<size_t>(index)];
}

// Checked against its own list, not against the levels, so a valid level index can still yield
// null here.
const DecorativePosOffset* JigsawGameLevelManager::GetOffsetInfo(int index) const {
    if (index < 0 || index >= static_cast<int>(decorativePosOffset.size())) {
        Engine::Log::Error("传入的参数{}不符合规范", index);
        return nullptr;
    }
    return &decorativePosOffset[static_cast<size_t>(index)];
}

// A shape without sprites yields null and, unlike the indexed lookups, logs nothing.
const JigsawMaskPicture* JigsawGameLevelManager::GetMaskIcon(JigsawPictureType type) const {
    auto found = pictureTypeIcon.find(type);
    return found == pictureTypeIcon.end() ? nullptr : &found->second;
}

void JigsawGameLevelManager::SetAllTargetPosInfo() {
    for (auto& level : puzzleGameLevel) {
        level.SetTargetPosInfo();
    }
}

// Levels with equally many open cells go through the same swaps, since the seeds do not depend on
// the level.
void JigsawGameLevelManager::SetAllRandomJigsawItemOrder() {
    for (auto& level : puzzleGameLevel) {
        level.RandomJigsawItemOrder();
    }
}

void JigsawGameLevelManager::Describe(Engine::TypeBuilder<JigsawGameLevelManager>& type) {
    type.Base<BaseSettingsAsset>()
        .Field("isUnlockAllLevel", &JigsawGameLevelManager::isUnlockAllLevel)
        .Field("pictureTypeIcon", &JigsawGameLevelManager::pictureTypeIcon)
        .Field("decorativePosOffset", &JigsawGameLevelManager::decorativePosOffset)
        .Field("puzzleGameLevel", &JigsawGameLevelManager::puzzleGameLevel);
}

} // namespace Quarrow
