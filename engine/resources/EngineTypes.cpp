/*
 * Teaches the type registry the base scene types and gives the resource system two loaders for
 * `.yaml` files, one for described data assets and one for templates. Both have the same shape:
 * decode parses the file into a Node and passes it on as a void pointer, and finish casts it back
 * and builds the asset. The finish functions keep references to the registry, the resources and,
 * for templates, the world, so those must outlive the loaders.
 */
#include "engine/resources/EngineTypes.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/resources/DataFile.h"
#include "engine/resources/ObjectReader.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Script.h"
#include "engine/scene/World.h"

namespace Engine {

void RegisterSceneTypes(TypeRegistry& types) {
    types.Register<SceneObject>("SceneObject");
    types.Register<Component>("Component");
    types.Register<Script>("Script");
}

void RegisterDataAssetLoader(Resources& resources, const TypeRegistry& types, std::type_index type) {
    AssetLoader loader;
    loader.extensions = {".yaml"};
    loader.decode = [](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<void> {
        auto node = ReadDataFile(file, error);
        return node ? std::make_shared<Node>(std::move(*node)) : nullptr;
    };
    loader.finish = [&resources, &types, type](std::shared_ptr<void> decoded,
                                               const std::string& path) -> std::shared_ptr<Asset> {
        // The type is looked up at each load, not at registration, so it may be described after
        // its loader is registered.
        auto info = types.Find(type);
        if (!info || !info->create) {
            Log::Error("{}: the kind of data asset asked for is not described", path);
            return nullptr;
        }
        auto asset = std::dynamic_pointer_cast<Asset>(info->create());
        if (!asset) {
            Log::Error("{}: {} is not an asset", path, info->name);
            return nullptr;
        }
        ReadAssetFields(*std::static_pointer_cast<Node>(decoded), *info, *asset, resources);
        // The path is set before OnLoaded, so that the asset can already use it there.
        asset->SetPath(path);
        asset->OnLoaded();
        return asset;
    };
    resources.RegisterLoaderFor(type, std::move(loader));
}

void RegisterTemplateLoader(Resources& resources, const TypeRegistry& types, const World& world) {
    AssetLoader loader;
    loader.extensions = {".yaml"};
    loader.decode = [](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<void> {
        auto node = ReadDataFile(file, error);
        return node ? std::make_shared<Node>(std::move(*node)) : nullptr;
    };
    loader.finish = [&resources, &types, &world](std::shared_ptr<void> decoded,
                                                 const std::string&) -> std::shared_ptr<Asset> {
        ObjectReader reader(types, resources, world.GetLayers());
        auto roots = reader.Read(*std::static_pointer_cast<Node>(decoded));
        // A list of two objects gives two roots, and a lone object that can't be built gives none;
        // neither makes a template.
        if (roots.size() != 1) {
            return nullptr;
        }
        return std::make_shared<Template>(roots.front());
    };
    resources.RegisterLoader<Template>(std::move(loader));
}

} // namespace Engine
