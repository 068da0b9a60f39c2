/*
 * Ties achievement id fields to the achievement table: the marker hands out the shared table for
 * its drop-down, and the example component describes a text field linked to the same table by its
 * type.
 */
#include "framework/interaction/attributes/AchievementIdAttribute.h"

#include "engine/core/TypeBuilder.h"
#include "framework/data/achievements/AchievementCfg.h"
#include "framework/interaction/attributes/InteractionAttributes.h"

#include <typeindex>

namespace OrlimGame {

std::shared_ptr<IConfig> AchievementIdAttribute::CsvConfig() const {
    return AchievementCfg::Instance().shared_from_this();
}

void AchievementIdExample::Describe(Engine::TypeBuilder<AchievementIdExample>& type) {
    type.Base<Engine::Script>()
        .Field("achievementId", &AchievementIdExample::achievementId)
        .Attribute(OpenVOConfig(std::type_index(typeid(AchievementCfg))));
}

} // namespace OrlimGame
