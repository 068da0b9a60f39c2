#include "engine/resources/EngineTypes.h"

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
        if (roots.size() != 1) {
            return nullptr;
        }
        return std::make_shared<Template>(roots.front());
    };
    resources.RegisterLoader<Template>(std::move(loader));
}

} // namespace Engine
