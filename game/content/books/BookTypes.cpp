/*
 * Registers the book settings asset and the page component under fixed text names, and gives the
 * resources a loader for the settings that works from a type registry.
 */
#include "game/content/books/BookTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/resources/EngineTypes.h"
#include "game/content/books/ArtistBookInfoManager.h"
#include "game/content/books/PageManage.h"

namespace Quarrow {

void RegisterBookTypes(Engine::TypeRegistry& types) {
    types.Register<ArtistBookInfoManager>("ArtistBookInfoManager");
    types.Register<PageManage>("Quarrow.PageManage");
}

void RegisterBookLoaders(Engine::Resources& resources, const Engine::TypeRegistry& types) {
    Engine::RegisterDataAssetLoader<ArtistBookInfoManager>(resources, types);
}

} // namespace Quarrow
