#pragma once

#include "engine/core/TypeBuilder.h"
#include "framework/data/tables/CSVConfig.h"
#include "framework/data/tables/CSVLine.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace OrlimGame {

/// Whether an achievement is listed before it is unlocked.
enum class AchievementType { Normal = 1, Hide = 2 };

inline auto DescribeEnum(AchievementType) {
    return std::array{std::pair{"Normal", AchievementType::Normal}, std::pair{"Hide", AchievementType::Hide}};
}

/// One row of the achievement table: the achievement's id and the text ids that present it.
struct AchievementVO {
    std::string id;
    std::string title;
    std::string lockDesc;
    std::string unlockDesc;
    AchievementType type = AchievementType::Normal;

    static void Describe(Engine::TypeBuilder<AchievementVO>& type);
};

/// The achievement table "Config/achievement", in the order the game lists its achievements.
class AchievementCfg : public CSVConfig<AchievementVO, AchievementCfg> {
public:
    AchievementCfg() : CSVConfig("Config/achievement") {}

    /// The inspector's choice of achievement: each id, labelled by the id and its title in the primary language.
    static std::vector<PopUpDataCollection> SelectionIds();

protected:
    AchievementVO OnDecodeCSVHandle(CSVLine& data, std::string& key) override;
    void OnProviderEditorItemHandle(ConfigEditorItem& editorItem, const AchievementVO& vo) override;
};

} // namespace OrlimGame
