#include "framework/data/tables/TextResource.h"

#include "engine/resources/Resources.h"

#include <fstream>
#include <iterator>

namespace OrlimGame {

void RegisterTableLoaders(Engine::Resources& resources) {
    Engine::AssetLoader loader;
    loader.extensions = {".csv"};
    loader.decode = [](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<void> {
        std::ifstream stream(file, std::ios::binary);
        if (!stream) {
            error = "can't open " + file.string();
            return nullptr;
        }
        auto text =
            std::make_shared<std::string>(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
        if (stream.bad()) {
            error = "can't read " + file.string();
            return nullptr;
        }
        return text;
    };
    loader.finish = [](std::shared_ptr<void> decoded, const std::string& path) -> std::shared_ptr<Engine::Asset> {
        auto resource = std::make_shared<TextResource>(std::move(*std::static_pointer_cast<std::string>(decoded)));
        resource->SetPath(path);
        return resource;
    };
    resources.RegisterLoader<TextResource>(std::move(loader));
}

} // namespace OrlimGame
