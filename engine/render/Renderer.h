#pragma once

#include "engine/render/DrawOrder.h"
#include "engine/render/DrawRegistry.h"
#include "engine/render/Image.h"
#include "engine/render/ScreenMapping.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Camera;
struct TextureHandle;

/// What the last call to DrawFrame did.
struct FrameStats {
    bool drawn = false;
    /// Calls handed to SDL to draw: one for each run of geometry that shares a texture and a blend, and a few for
    /// each sorting layer that lights brighten.
    int drawCalls = 0;
    int quads = 0;
    /// Drawers left out because they lay outside their camera's view.
    int culled = 0;
};

/// Draws the enabled cameras, drawers, lights and screen layers into the window: a service of the application, called
/// once a frame in the draw phase. A frame in which nothing changed is neither drawn nor shown.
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

    /// Draws and shows the frame if anything changed since the last one shown; nothing while minimised. This and
    /// the captures are refused, with a log line, when called from inside a drawing.
    void DrawFrame();
    /// True when the next DrawFrame would draw.
    bool HasChanges();
    /// Makes the next frame draw, for a change the renderer can't see.
    void MarkChanged() { ++manualChanges; }
    /// Draws and shows the current frame and returns its pixels as they are in the window, bars included. Nothing,
    /// with a log line, when the pixels can't be read.
    std::optional<Image> Capture();
    /// Draws what `camera` alone shows into a fresh surface of `size` pixels (its target's size, or the screen's,
    /// when none is given) and returns the pixels. The window is left as it was. Nothing, with a log line, when the
    /// pixels can't be read.
    std::optional<Image> CaptureCamera(const Camera& camera, std::optional<glm::ivec2> size = std::nullopt);
    /// The pixels of `texture` scaled to `size`: also those of a texture that cameras draw into, or whose memory
    /// copy went to the display.
    std::optional<Image> ReadTexture(const std::shared_ptr<Texture>& texture, glm::ivec2 size);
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
    /// Tells the drawers whose visibility the frame just drawn changed.
    void UpdateVisibility();
    /// True, with a log line, while a drawing is under way.
    bool RefuseInsideDrawing() const;
    void Draw(Image* capture);
    /// Draws one camera into the current SDL target, whose pixels `toPixels` and `bounds` describe.
    void DrawCamera(Camera& camera, glm::vec2 targetSize, const glm::mat4& toPixels, const glm::vec4& bounds,
                    const std::shared_ptr<TextureHandle>& surface);

    std::shared_ptr<Window> window;
    glm::vec2 screenSize;
    std::shared_ptr<DrawRegistry> registry = std::make_shared<DrawRegistry>();
    SortingLayers layers;
    std::unique_ptr<Buffers> buffers;
    std::optional<Signature> shown;
    uint64_t manualChanges = 0;
    FrameStats stats;
    /// Counts the frames drawn, captures included, to tell which drawers the last one showed.
    uint64_t drawnFrames = 0;
    /// Set while a frame or a capture is drawn: drawing again from inside (a drawer's Append) is refused.
    bool drawing = false;
};

} // namespace Engine
