#pragma once

#include "engine/scene/Script.h"
#include "framework/interaction/attributes/OrlimValueDropdownAttribute.h"

#include <memory>
#include <string>

namespace OrlimGame {

/// A text field chosen from the achievement table: "None", then each achievement under its display name.
struct AchievementIdAttribute : OrlimConfigIdAttribute {
    /// The run's achievement table.
    std::shared_ptr<IConfig> CsvConfig() const override;
};

/// Shows how an achievement id field is linked to its table.
class AchievementIdExample : public Engine::Script {
public:
    std::string achievementId;

    static void Describe(Engine::TypeBuilder<AchievementIdExample>& type);
};

} // namespace OrlimGame
