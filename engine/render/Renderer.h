#pragma once

#include "engine/render/DrawOrder.h"
#include "engine/render/DrawRegistry.h"
#include "engine/render/Image.h"
#include "engine/render/ScreenMapping.h"
#include "engine/render/Window.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// What the last call to DrawFrame did.
struct FrameStats {
    bool drawn = false;
    /// Calls handed to SDL to draw sprites: one for each run of quads that share a texture and a blend.
    int drawCalls = 0;
    int quads = 0;
    /// Sprites left out because they lay outside their camera's view.
    int culled = 0;
};

/// Draws the enabled cameras and sprites into the window: a service of the application, called once a frame in the
/// draw phase. A frame in which nothing changed is neither drawn nor shown.
class Renderer {
public:
    /// The design size of the game's screen: 100 design pixels a world unit.
    static constexpr glm::vec2 designSize{3840, 2160};

    /// `screenSize` is fixed for the run; a window of another shape shows it letterboxed.
    explicit Renderer(std::shared_ptr<Window> window, glm::vec2 screenSize = designSize);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    Window& GetWindow() const { return *window; }
    glm::vec2 ScreenSize() const { return screenSize; }
    /// Where the screen sits in the window now: maps pointer positions to the screen and back.
    ScreenMapping Mapping() const;

    const SortingLayers& GetSortingLayers() const { return layers; }
    /// The sorting layers in drawing order, bottom first.
    void SetSortingLayers(std::vector<std::string> names);

    /// Draws and shows the frame if anything changed since the last one shown; nothing while minimised.
    void DrawFrame();
    /// True when the next DrawFrame would draw.
    bool HasChanges();
    /// Makes the next frame draw, for a change the renderer can't see.
    void MarkChanged() { ++manualChanges; }
    /// Draws and shows the current frame and returns its pixels as they are in the window, bars included. Nothing,
    /// with a log line, when the pixels can't be read.
    std::optional<Image> Capture();
    const FrameStats& LastFrame() const { return stats; }

    const std::shared_ptr<DrawRegistry>& Registry() const { return registry; }

private:
    struct Buffers;
    struct Signature {
        uint64_t registry = 0, sum = 0, window = 0, manual = 0;
        glm::ivec2 pixels{0};
        bool operator==(const Signature&) const = default;
    };

    Signature Current();
    void Draw(Image* capture);

    std::shared_ptr<Window> window;
    glm::vec2 screenSize;
    std::shared_ptr<DrawRegistry> registry = std::make_shared<DrawRegistry>();
    SortingLayers layers;
    std::unique_ptr<Buffers> buffers;
    std::optional<Signature> shown;
    uint64_t manualChanges = 0;
    FrameStats stats;
};

} // namespace Engine
