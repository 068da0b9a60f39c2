#pragma once

// Included only by this folder's sources.

#include "engine/render/DrawClip.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/DrawSink.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlHandles.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace Engine {

class Camera;
class Drawable;
class ScreenLayer;
class LightPass;

/// Gathers what one pass draws (a camera's view, or the screen's overlays), sorts it and hands it to SDL in as few
/// calls as the order allows: each run of triangles with one texture and one blend is one call. Its buffers live on
/// from frame to frame, so that a steady frame allocates nothing.
class DrawBatch final : public DrawSink {
public:
    explicit DrawBatch(std::shared_ptr<Window> window);

    /// Starts a pass into the current SDL target. `clip` is the pass's part of the target in pixels: left, top,
    /// right, bottom. `target` is the texture drawn into, or null for the window.
    void BeginPass(const glm::vec4& clip, std::shared_ptr<Texture> target);
    /// Adds the registry's drawers that `camera` shows, marking them as drawn in `frame`; `worldToPixels` maps world
    /// space to the target's pixels.
    void AddWorld(DrawRegistry& registry, const SortingLayers& layers, const Camera& camera,
                  const glm::mat4& worldToPixels, FrameStats& stats, uint64_t frame);
    /// Adds a screen layer at `key`; `screenToPixels` maps its screen units to the target's pixels.
    void AddScreenLayer(ScreenLayer& layer, const glm::mat4& screenToPixels, const DrawKey& key);
    /// Sorts and draws what was added. Lights, when given, are applied as the drawing order passes their layers.
    void Finish(FrameStats& stats, LightPass* lights = nullptr);

    const glm::mat4& Transform() const override { return transform; }
    void SetTransform(const glm::mat4& value) override;
    const glm::mat4& ObjectTransform() const override { return objectMatrix; }
    void SetTexture(const std::shared_ptr<Texture>& texture, BlendMode blend) override;
    void AddQuad(const SpriteQuad& quad, const Color& color) override;
    void AddTriangles(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices) override;
    void PushClipRect(const glm::vec4& rect) override;
    void PushMask(const std::shared_ptr<Sprite>& sprite, const glm::vec4& rect) override;
    void PopClip() override;
    float PixelScale() const override;
    const glm::mat4& PixelTransform() const override { return toPixels; }

    /// Hands the vertices and indices gathered so far to SDL.
    void Flush(FrameStats& stats);

private:
    struct Run {
        size_t firstVertex = 0, vertexEnd = 0;
        size_t firstIndex = 0, indexEnd = 0;
        size_t handle = SIZE_MAX;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    };
    struct Item {
        DrawKey key;
        size_t firstRun = 0, runEnd = 0;
    };

    void BeginItem(const glm::mat4& passToPixels, const glm::mat4& object, const DrawKey& key);
    void EndItem(const Object& drawer);
    /// The run that geometry goes into now, opened if the texture or blend changed.
    Run& CurrentRun();
    void Close(Run& run);
    /// Appends the corners of a quad in pixels, or those of its pieces in view when the software renderer needs it
    /// cut. False when it is too large to cut and was left out.
    bool StageQuad(const glm::vec2 (&at)[4], const glm::vec2 (&uvs)[4], SDL_Color color, bool rectangle);
    /// Appends a triangle of staged vertices, cutting it on the software renderer when it is large.
    bool StageTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth);
    void StagePolygon(const ClipPolygon& polygon);
    std::shared_ptr<const MaskShape> ShapeOf(const std::shared_ptr<Sprite>& sprite);

    std::shared_ptr<Window> window;
    glm::vec4 clip{0};
    std::shared_ptr<Texture> target;
    glm::mat4 passToPixels{1};
    glm::mat4 objectMatrix{1};
    glm::mat4 transform{1};
    glm::mat4 toPixels{1};
    size_t handle = SIZE_MAX;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    float textureSide = 0;
    bool discarding = false;
    bool reportedOversize = false;
    bool itemOversized = false;
    int quadCount = 0;

    ClipStack clips;
    std::vector<SDL_Vertex> staged;
    std::vector<int> stagedIndices;
    std::vector<Run> runs;
    std::vector<Item> items;
    std::vector<std::shared_ptr<TextureHandle>> handles;
    std::vector<SDL_Vertex> batch;
    std::vector<int> batchIndices;
    size_t batchHandle = SIZE_MAX;
    SDL_BlendMode batchBlend = SDL_BLENDMODE_BLEND;
    MaskShapes masks;
    std::vector<ClipRegion> maskRegions;
};

} // namespace Engine
