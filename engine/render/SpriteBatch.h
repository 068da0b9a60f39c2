#pragma once

// Included only by this folder's sources.

#include "engine/render/DrawOrder.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/SpriteGeometry.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace Engine {

class Camera;

/// Gathers what one camera sees, sorts it and hands it to SDL in as few calls as the order allows: each run of
/// quads with one texture and one blend is one call. Its buffers live on from frame to frame, so that a steady frame
/// allocates nothing.
class SpriteBatch {
public:
    /// Draws the registry's sprites that `camera` shows. `worldToPixels` maps world space to the current target's
    /// pixels; `clip` is the camera's part of the target in pixels: left, top, right, bottom.
    void Draw(Window::Native& native, DrawRegistry& registry, const SortingLayers& layers, const Camera& camera,
              const glm::mat4& worldToPixels, const glm::vec4& clip, FrameStats& stats);

private:
    struct Item {
        DrawKey key;
        size_t firstVertex = 0;
        size_t quadCount = 0;
        size_t handle = 0;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    };

    /// Appends the four corners of `quad` in pixels, or those of its pieces in view when the software renderer needs
    /// it cut, and widens the bounds by the whole quad. A `textureSide` of 0 never cuts. False when the quad is too
    /// large to cut and was left out.
    bool Stage(const SpriteQuad& quad, const glm::mat4& toPixels, SDL_Color color, float textureSide,
               const glm::vec4& clip, glm::vec2& low, glm::vec2& high);
    void Flush(Window::Native& native, size_t handle, SDL_BlendMode blend, FrameStats& stats);

    std::vector<SpriteQuad> local;
    std::vector<SDL_Vertex> staged;
    std::vector<SDL_Vertex> batch;
    std::vector<int> indices;
    std::vector<Item> items;
    std::vector<std::shared_ptr<TextureHandle>> handles;
    bool reportedOversize = false;
};

} // namespace Engine
