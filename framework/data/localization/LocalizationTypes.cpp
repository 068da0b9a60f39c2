/*
 * Makes the localization components and settings assets known to the engine: six types go into the
 * type registry, and the two settings types also get asset loaders.
 */
#include "framework/data/localization/LocalizationTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/resources/EngineTypes.h"
#include "framework/data/localization/FontSettings.h"
#include "framework/data/localization/LocalizationLabel.h"
#include "framework/data/localization/RichTagSettings.h"
#include "framework/data/localization/TextSymbolProcessing.h"

namespace OrlimGame {

void RegisterLocalizationTypes(Engine::TypeRegistry& types) {
    // LocalizeTarget comes before LocalizeKeyTarget, whose description names it as base.
    types.Register<LocalizeTarget>("LocalizeTarget");
    types.Register<LocalizeKeyTarget>("LocalizeKeyTarget");
    types.Register<LocalizationLabel>("LocalizationLabel");
    types.Register<TextSymbolProcessing>("TextSymbolProcessing");
    types.Register<FontSettings>("FontSettings");
    types.Register<RichTagSettings>("RichTagSettings");
}

// Takes the registry as const, so it adds no types itself; RegisterLocalizationTypes does that.
void RegisterLocalizationLoaders(Engine::Resources& resources, const Engine::TypeRegistry& types) {
    Engine::RegisterDataAssetLoader<FontSettings>(resources, types);
    Engine::RegisterDataAssetLoader<RichTagSettings>(resources, types);
}

} // namespace OrlimGame
