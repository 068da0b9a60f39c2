#pragma once

// Included only by this folder's sources.

#include "engine/render/DrawClip.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlHandles.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace Engine {

class Camera;
class DrawBatch;
class Light2D;

/// Applies the lights a camera shows to the surface it draws into, as the drawing order passes their sorting
/// layers: what is drawn so far is copied aside, then added back through each light's shape, so that a light
/// brightens in proportion to the picture beneath it. Needs a texture to draw into; the renderer draws the screen
/// into one while any light is on.
class LightPass {
public:
    explicit LightPass(std::shared_ptr<Window> window);

    /// Gathers the lights `camera` shows, for a pass into `surface` (pixels `clip`: left, top, right, bottom).
    /// False when there is nothing to light.
    bool Begin(DrawRegistry& registry, const SortingLayers& layers, const Camera& camera,
               const glm::mat4& worldToPixels, const glm::vec4& clip, std::shared_ptr<TextureHandle> surface);
    /// Applies the lights not yet applied whose sorting layer lies below `layer`.
    void ApplyBelow(int layer, DrawBatch& batch, FrameStats& stats);

private:
    struct Entry {
        int layer = 0;
        uint64_t sequence = 0;
        std::shared_ptr<Light2D> light;
    };

    void Apply(size_t from, size_t to, FrameStats& stats);
    /// Appends a disc of `light` in pixels, its colour scaled by `share`, to the disc buffers.
    void AddDisc(const Light2D& light, glm::vec2 copyOrigin, glm::vec2 copySize, float share);
    /// The discs' triangles within `region`, the copied part of the surface, into the buffers handed to SDL.
    void CutDiscs(const SDL_Rect& region, glm::vec2 copySize);

    std::shared_ptr<Window> window;
    std::vector<Entry> lights;
    size_t next = 0;
    glm::mat4 worldToPixels{1};
    glm::vec4 clip{0};
    std::shared_ptr<TextureHandle> surface;
    std::shared_ptr<TextureHandle> copy;
    glm::ivec2 copySize{0};
    std::vector<SDL_Vertex> discVertices;
    std::vector<int> discIndices;
    /// Where each disc vertex went among `vertices`, or -1.
    std::vector<int> kept;
    ClipStack regionClip;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

} // namespace Engine
