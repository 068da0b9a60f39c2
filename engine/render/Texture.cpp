#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/SdlHandles.h"

#include <algorithm>

namespace Engine {

std::shared_ptr<Texture> Texture::FromImage(Image image) {
    auto texture = std::make_shared<Texture>();
    texture->width = image.width;
    texture->height = image.height;
    texture->image = std::make_shared<const Image>(std::move(image));
    return texture;
}

std::shared_ptr<Texture> Texture::MakeTarget(int width, int height) {
    auto texture = std::make_shared<Texture>();
    texture->width = std::max(width, 1);
    texture->height = std::max(height, 1);
    texture->target = true;
    return texture;
}

bool Texture::IsUploaded() const {
    return handle && handle->texture;
}

SDL_Texture* Window::Native::Prepare(Texture& texture) {
    auto& handle = TextureAccess::Handle(texture);
    if (handle && handle->texture) {
        return handle->texture;
    }
    if (TextureAccess::Failed(texture)) {
        return nullptr;
    }
    auto& pixels = TextureAccess::Pixels(texture);
    if (!texture.IsTarget() && !pixels) {
        // Its pixels went to a renderer that is gone; the run is ending.
        return nullptr;
    }
    auto made = std::make_shared<TextureHandle>();
    made->texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                      texture.IsTarget() ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
                                      texture.Width(), texture.Height());
    if (made->texture && pixels &&
        SDL_UpdateTexture(made->texture, nullptr, pixels->pixels.data(), pixels->width * 4) != 0) {
        made->Release();
    }
    if (!made->texture) {
        Log::Error("{}: the renderer can't take a texture of {}x{} ({})",
                   texture.Path().empty() ? "a texture" : texture.Path(), texture.Width(), texture.Height(),
                   SDL_GetError());
        TextureAccess::Failed(texture) = true;
        return nullptr;
    }
    SDL_SetTextureScaleMode(made->texture, SDL_ScaleModeLinear);
    // Forget the handles that died, so the list stays as long as the live textures.
    std::erase_if(textures, [](const auto& weak) { return weak.expired(); });
    textures.push_back(made);
    handle = std::move(made);
    pixels.reset();
    return handle->texture;
}

} // namespace Engine
