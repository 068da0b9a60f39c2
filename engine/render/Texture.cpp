/*
 * Carries pictures from memory to SDL textures, makes surfaces to draw into and reads pixels back.
 * A Texture begins as pixels or a bare size, and Prepare creates its SDL texture on first use.
 * Handles made here are also listed weakly in the window's Native, whose destructor releases them
 * before the renderer goes. Read relies on both Prepare and MakeTarget.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/SdlHandles.h"

#include <algorithm>

namespace Engine {

std::shared_ptr<Texture> Texture::FromImage(Image image) {
    auto texture = std::make_shared<Texture>();
    // The size is copied first because the image is moved away below.
    texture->width = image.width;
    texture->height = image.height;
    texture->image = std::make_shared<const Image>(std::move(image));
    return texture;
}

std::shared_ptr<Texture> Texture::MakeTarget(int width, int height) {
    auto texture = std::make_shared<Texture>();
    // SDL refuses a texture without width or height, so a side of 0 or less becomes 1.
    texture->width = std::max(width, 1);
    texture->height = std::max(height, 1);
    texture->target = true;
    return texture;
}

bool Texture::IsUploaded() const {
    // Both are checked because a handle can outlive its SDL texture: closing the window releases
    // the texture but leaves the handle with its owner.
    return handle && handle->texture;
}

SDL_Texture* Window::Native::Prepare(Texture& texture) {
    // A reference into the texture, like pixels below, so assigning to it changes the Texture
    // itself.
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
    // Rows are packed at 4 bytes a pixel, so a width of 100 gives a pitch of 400. A target has no
    // pixels and skips the upload. A failed upload releases the texture and so ends in the same
    // error branch as a failed creation.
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
    // Must come before the move below, which empties made. The list doesn't own the handle, so it
    // dies with its Texture.
    textures.push_back(made);
    handle = std::move(made);
    pixels.reset();
    return handle->texture;
}

// Unlike Prepare, this ties the surface to no Texture: it lasts as long as the caller holds the
// handle.
std::shared_ptr<TextureHandle> Window::Native::MakeTarget(glm::ivec2 size) {
    auto made = std::make_shared<TextureHandle>();
    made->texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, std::max(size.x, 1),
                                      std::max(size.y, 1));
    if (!made->texture) {
        Log::Error("the renderer can't make a surface of {}x{} to draw into ({})", size.x, size.y, SDL_GetError());
        return nullptr;
    }
    std::erase_if(textures, [](const auto& weak) { return weak.expired(); });
    textures.push_back(made);
    return made;
}

// Draws the texture, stretched to the asked size, onto a temporary surface and reads that, because
// SDL reads pixels from the current render target.
std::optional<Image> Window::Native::Read(Texture& texture, glm::ivec2 size) {
    SDL_Texture* source = Prepare(texture);
    if (!source) {
        return std::nullopt;
    }
    auto surface = MakeTarget(glm::clamp(size, glm::ivec2(1), glm::ivec2(16384)));
    if (!surface) {
        return std::nullopt;
    }
    int width = 0, height = 0;
    // Asks for the surface's real size, since clamping may have changed the one passed in; the
    // image and its pitch must match it.
    SDL_QueryTexture(surface->texture, nullptr, nullptr, &width, &height);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_Rect clip;
    const bool clipped = SDL_RenderIsClipEnabled(renderer);
    SDL_RenderGetClipRect(renderer, &clip);
    SDL_SetRenderTarget(renderer, surface->texture);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    TextureHandle& handle = *TextureAccess::Handle(texture);
    // Without blending, the copy replaces the cleared pixels and keeps the picture's alpha.
    // handle.blend is set along with it so that the record agrees with the SDL texture.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    handle.blend = SDL_BLENDMODE_NONE;
    // The software renderer leaves a texture tinted by the colour of the last rectangle it drew from it; the copy
    // must give the picture's own pixels.
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_RenderCopy(renderer, source, nullptr, nullptr);
    Image image(width, height);
    const bool read =
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width * 4) == 0;
    // Logged before the calls below can replace SDL's error text, and without returning, so that
    // the caller's target and clip are put back after a failure too.
    if (!read) {
        Log::Error("can't read the pixels of {} ({})", texture.Path().empty() ? "a texture" : texture.Path(),
                   SDL_GetError());
    }
    SDL_SetRenderTarget(renderer, previous);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    return read ? std::optional<Image>(std::move(image)) : std::nullopt;
}

} // namespace Engine
