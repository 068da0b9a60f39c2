/*
 * Makes the jigsaw classes known to the engine's type registry and sets up the loader for their
 * settings asset.
 */
#include "game/content/jigsaw/JigsawTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/resources/EngineTypes.h"
#include "game/content/jigsaw/JigsawGameLevelManager.h"
#include "game/content/jigsaw/JigsawGamePutTarget.h"
#include "game/content/jigsaw/JigsawLevelSelectItem.h"
#include "game/content/jigsaw/JigsawPictureItem.h"

namespace Quarrow {

void RegisterJigsawTypes(Engine::TypeRegistry& types) {
    // A settings asset is named after its kind: the file is "JigsawLevelManager".
    types.Register<JigsawGameLevelManager>("JigsawLevelManager");
    // These keys are literals, so renaming a C++ class doesn't change the name it is registered
    // under.
    types.Register<JigsawGamePutTarget>("Quarrow.JigsawGamePutTarget");
    types.Register<JigsawPictureItem>("Quarrow.JigsawPictureItem");
    types.Register<JigsawLevelSelectItem>("Quarrow.JigsawLevelSelectItem");
}

void RegisterJigsawLoaders(Engine::Resources& resources, const Engine::TypeRegistry& types) {
    // The registry is const here, so this step can add no types of its own.
    Engine::RegisterDataAssetLoader<JigsawGameLevelManager>(resources, types);
}

} // namespace Quarrow
