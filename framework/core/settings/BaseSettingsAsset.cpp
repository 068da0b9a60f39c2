/*
 * Names the one described field, desc, which a derived asset's Describe takes in through Base.
 */
#include "framework/core/settings/BaseSettingsAsset.h"

#include "engine/core/TypeBuilder.h"

namespace OrlimGame {

void BaseSettingsAsset::Describe(Engine::TypeBuilder<BaseSettingsAsset>& type) {
    type.Field("desc", &BaseSettingsAsset::desc);
}

} // namespace OrlimGame
