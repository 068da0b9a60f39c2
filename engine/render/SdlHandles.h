#pragma once

// The SDL side of the drawing layer's types. Included only by this folder's sources: nothing outside sees SDL.

#include "engine/render/Texture.h"
#include "engine/render/Window.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

/// Owns one SDL texture. Its device may destroy it first, when the device itself goes.
struct TextureHandle {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_INVALID;

    TextureHandle() = default;
    TextureHandle(const TextureHandle&) = delete;
    TextureHandle& operator=(const TextureHandle&) = delete;
    ~TextureHandle() { Release(); }
    void Release() {
        if (texture) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
    }
};

/// The window's SDL objects. Textures made on its renderer are tracked so that they die before it.
struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool software = false;
    std::vector<std::weak_ptr<TextureHandle>> textures;

    Native() = default;
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;
    ~Native();

    /// The SDL texture of `texture`, uploading it on first use; null when it can't be had (logged once).
    SDL_Texture* Prepare(Texture& texture);
    /// The pixels of `texture` scaled to `size`, read back from the renderer, which keeps its target and clip.
    /// Nothing, with a log line, when they can't be read.
    std::optional<Image> Read(Texture& texture, glm::ivec2 size);
    /// A blank texture to draw into, tracked like the others; null (logged) when the renderer refuses it.
    std::shared_ptr<TextureHandle> MakeTarget(glm::ivec2 size);
};

/// The renderer's way into a texture's private parts.
struct TextureAccess {
    static std::shared_ptr<TextureHandle>& Handle(Texture& texture) { return texture.handle; }
    static std::shared_ptr<const Image>& Pixels(Texture& texture) { return texture.image; }
    static bool& Failed(Texture& texture) { return texture.failed; }
};

} // namespace Engine
