#include "engine/render/PictureLoaders.h"

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <SDL_image.h>

#include <map>

namespace Engine {
namespace {

/// The textures made so far by path, so that a sprite and a texture of one path share one. Used on the main thread.
struct TextureShelf {
    std::map<std::string, std::weak_ptr<Texture>, std::less<>> byPath;

    std::shared_ptr<Texture> Take(const std::shared_ptr<void>& decoded, const std::string& path) {
        if (auto found = byPath.find(path); found != byPath.end()) {
            if (auto texture = found->second.lock()) {
                return texture;
            }
        }
        auto& image = *std::static_pointer_cast<Image>(decoded);
        if (image.pixels.empty()) {
            // Already taken by an earlier finish of the same decode.
            return nullptr;
        }
        std::erase_if(byPath, [](const auto& entry) { return entry.second.expired(); });
        auto texture = Texture::FromImage(std::move(image));
        texture->SetPath(path);
        byPath[path] = texture;
        return texture;
    }
};

std::shared_ptr<void> Decode(const std::filesystem::path& file, std::string& error) {
    auto image = Image::Decode(file, error);
    return image ? std::make_shared<Image>(std::move(*image)) : nullptr;
}

} // namespace

PictureLoaders MakePictureLoaders() {
    auto shelf = std::make_shared<TextureShelf>();
    const std::vector<std::string> extensions = {".png", ".jpg", ".jpeg"};
    PictureLoaders loaders;
    loaders.texture.extensions = extensions;
    loaders.texture.decode = Decode;
    loaders.texture.finish = [shelf](std::shared_ptr<void> decoded, const std::string& path) -> std::shared_ptr<Asset> {
        return shelf->Take(decoded, path);
    };
    loaders.sprite.extensions = extensions;
    loaders.sprite.decode = Decode;
    loaders.sprite.finish = [shelf](std::shared_ptr<void> decoded, const std::string& path) -> std::shared_ptr<Asset> {
        auto texture = shelf->Take(decoded, path);
        if (!texture) {
            return nullptr;
        }
        auto sprite = Sprite::Whole(std::move(texture));
        sprite->SetPath(path);
        return sprite;
    };
    return loaders;
}

void RegisterRenderLoaders(Resources& resources) {
    // Loads the decoders up front, on the main thread, rather than racing to do it on first use.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    PictureLoaders loaders = MakePictureLoaders();
    resources.RegisterLoader<Texture>(std::move(loaders.texture));
    resources.RegisterLoader<Sprite>(std::move(loaders.sprite));
}

} // namespace Engine
