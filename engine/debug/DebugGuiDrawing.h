#pragma once

// Included only by this folder's sources.

#include "engine/render/DrawSink.h"
#include "engine/render/ScreenLayer.h"
#include "engine/render/ScreenMapping.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

struct ImDrawData;

namespace Engine {

/// Where the GUI lies in the window: its origin is the screen's top left, on a whole pixel so that glyphs land
/// on pixels and stay sharp.
struct GuiPlacement {
    ScreenMapping mapping;
    glm::vec2 origin{0};
    glm::vec2 size{0};

    static GuiPlacement Of(const ScreenMapping& mapping);
    glm::vec2 ToScreen(glm::vec2 gui) const { return mapping.PixelsToScreen(origin + gui); }
    glm::vec2 FromScreen(glm::vec2 screen) const { return mapping.ScreenToPixels(screen) - origin; }
};

/// One run of triangles of the GUI, with the rectangle it is cut to (screen units) when it reaches past it.
struct GuiDrawCommand {
    glm::vec4 clip{0};
    bool clipped = false;
    uint32_t firstVertex = 0, vertexCount = 0;
    uint32_t firstIndex = 0, indexCount = 0;

    bool operator==(const GuiDrawCommand&) const = default;
};

/// A frame of the GUI in screen units: each command's indices count from its first vertex.
struct GuiGeometry {
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<GuiDrawCommand> commands;

    /// Replaces the content with the library's draw lists.
    void Convert(const ImDrawData& data, const GuiPlacement& placement);
    bool SameAs(const GuiGeometry& other) const;
};

/// What the GUI shows, shared by the service that builds it and the layer that draws it.
struct GuiDrawing {
    GuiGeometry shown;
    /// Built each frame and swapped in when it differs, so that a steady GUI leaves the frame undrawn.
    GuiGeometry next;
    std::shared_ptr<Texture> font;
};

/// The screen layer that draws the debug GUI over everything else.
class DebugGuiLayer : public ScreenLayer {
public:
    std::weak_ptr<const GuiDrawing> drawing;

    void Append(DrawSink& sink) override;
};

} // namespace Engine
