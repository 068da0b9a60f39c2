#include "services/compliance/settings/AntiTextAsset.h"

#include "engine/core/Application.h"
#include "engine/resources/Resources.h"

#include <fstream>
#include <sstream>

namespace OrlimGame::AntiAddiction {

std::shared_ptr<AntiTextAsset> AntiTextAsset::Load(std::string_view path) {
    auto* app = Engine::Application::Current();
    auto* resources = app ? app->FindService<Engine::Resources>() : nullptr;
    if (!resources) {
        return nullptr;
    }
    RegisterLoader(*resources);
    return resources->Load<AntiTextAsset>(path);
}

void AntiTextAsset::RegisterLoader(Engine::Resources& resources) {
    Engine::AssetLoader loader;
    loader.extensions = {".txt"};
    loader.decode = [](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<void> {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            error = "the file can't be read";
            return nullptr;
        }
        std::ostringstream text;
        text << in.rdbuf();
        return std::make_shared<std::string>(text.str());
    };
    loader.finish = [](std::shared_ptr<void> decoded, const std::string&) -> std::shared_ptr<Engine::Asset> {
        return std::make_shared<AntiTextAsset>(std::move(*std::static_pointer_cast<std::string>(decoded)));
    };
    resources.RegisterLoader<AntiTextAsset>(std::move(loader));
}

} // namespace OrlimGame::AntiAddiction
