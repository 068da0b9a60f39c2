/*
 * Flattens ImGui's draw lists into one set of vertices, indices and commands in screen units, then
 * replays them into a draw sink. Convert rebuilds the geometry from nothing, SameAs tells the
 * service whether it differs from what is shown, and Append draws the shown one. Convert and
 * Append rely on one rule: a command owns a contiguous run of vertices and of indices, and its
 * indices count from its own first vertex.
 */
#include "engine/debug/DebugGuiDrawing.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace Engine {
namespace {

// The shifts are the library's own, so the channels follow its packing order. A byte of 128
// becomes about 0.502.
Color ToColor(ImU32 color) {
    auto channel = [color](int shift) { return static_cast<float>((color >> shift) & 0xFF) / 255.0f; };
    return {channel(IM_COL32_R_SHIFT), channel(IM_COL32_G_SHIFT), channel(IM_COL32_B_SHIFT), channel(IM_COL32_A_SHIFT)};
}

// Compares floats exactly, so the smallest movement counts as a change.
bool SameVertex(const DrawVertex& a, const DrawVertex& b) {
    return a.position == b.position && a.uv == b.uv && a.color == b.color;
}

} // namespace

// Only the origin is rounded: a box starting at x 100.4 puts the GUI at 100, while its size stays
// as it is.
GuiPlacement GuiPlacement::Of(const ScreenMapping& mapping) {
    const glm::vec4 box = mapping.Box();
    return {mapping, glm::round(glm::vec2(box.x, box.y)), glm::vec2(box.z, box.w)};
}

void GuiGeometry::Convert(const ImDrawData& data, const GuiPlacement& placement) {
    // Clearing keeps the vectors' capacity, so a GUI of steady size is converted without new
    // allocations.
    vertices.clear();
    indices.clear();
    commands.clear();
    for (int l = 0; l < data.CmdListsCount; ++l) {
        const ImDrawList& list = *data.CmdLists[l];
        const auto listVertices = static_cast<uint32_t>(list.VtxBuffer.Size);
        for (const ImDrawCmd& command : list.CmdBuffer) {
            // Nothing offered here adds callbacks of its own, and there is no render state to reset.
            if (command.UserCallback || command.ElemCount == 0) {
                continue;
            }
            const glm::vec2 clipMin = glm::max(glm::vec2(command.ClipRect.x, command.ClipRect.y), glm::vec2(0));
            const glm::vec2 clipMax = glm::min(glm::vec2(command.ClipRect.z, command.ClipRect.w), placement.size);
            // Nothing of the clip lies on the screen: a clip from x 900 to 1000 on a screen 800
            // wide gives 900 to 800.
            if (clipMax.x <= clipMin.x || clipMax.y <= clipMin.y) {
                continue;
            }
            const std::span<const ImDrawIdx> used(list.IdxBuffer.Data + command.IdxOffset, command.ElemCount);
            // Finds the span of vertices the command uses, so that only those are copied. With a
            // vertex offset of 100 and indices 4, 5, 6, low is 104 and high 106: three vertices
            // are copied and the indices become 0, 1, 2.
            uint32_t low = std::numeric_limits<uint32_t>::max(), high = 0;
            for (ImDrawIdx index : used) {
                low = std::min<uint32_t>(low, command.VtxOffset + index);
                high = std::max<uint32_t>(high, command.VtxOffset + index);
            }
            if (high >= listVertices) {
                continue;
            }
            GuiDrawCommand converted;
            converted.firstVertex = static_cast<uint32_t>(vertices.size());
            converted.vertexCount = high - low + 1;
            converted.firstIndex = static_cast<uint32_t>(indices.size());
            converted.indexCount = command.ElemCount;
            glm::vec2 reachMin(std::numeric_limits<float>::max()), reachMax(std::numeric_limits<float>::lowest());
            for (uint32_t v = low; v <= high; ++v) {
                const ImDrawVert& vertex = list.VtxBuffer[static_cast<int>(v)];
                const glm::vec2 at(vertex.pos.x, vertex.pos.y);
                reachMin = glm::min(reachMin, at);
                reachMax = glm::max(reachMax, at);
                vertices.push_back(
                    {glm::vec3(placement.ToScreen(at), 0), {vertex.uv.x, vertex.uv.y}, ToColor(vertex.col)});
            }
            for (ImDrawIdx index : used) {
                indices.push_back(command.VtxOffset + index - low);
            }
            // Most runs lie inside their clip; only those that reach past it are cut, which costs a pass per
            // triangle.
            converted.clipped =
                glm::any(glm::lessThan(reachMin, clipMin)) || glm::any(glm::greaterThan(reachMax, clipMax));
            // GUI y runs down and screen y up, so the clip's largest y gives the lower edge, and
            // the size comes out positive.
            const glm::vec2 lowerLeft = placement.ToScreen({clipMin.x, clipMax.y});
            const glm::vec2 upperRight = placement.ToScreen({clipMax.x, clipMin.y});
            converted.clip = {lowerLeft, upperRight - lowerLeft};
            commands.push_back(converted);
        }
    }
}

// The font texture is not compared; BeginFrame marks the layer itself when it rebuilds a grown
// font.
bool GuiGeometry::SameAs(const GuiGeometry& other) const {
    return commands == other.commands && indices == other.indices &&
           std::equal(vertices.begin(), vertices.end(), other.vertices.begin(), other.vertices.end(), SameVertex);
}

void DebugGuiLayer::Append(DrawSink& sink) {
    // Holds the drawing for the whole call; once its owner is gone, the layer draws nothing.
    const auto held = drawing.lock();
    if (!held) {
        return;
    }
    const GuiGeometry& geometry = held->shown;
    // Every command draws from the font atlas: the library's shapes take its white texel.
    sink.SetTexture(held->font, BlendMode::Alpha);
    const std::span<const DrawVertex> vertices(geometry.vertices);
    const std::span<const uint32_t> indices(geometry.indices);
    for (const GuiDrawCommand& command : geometry.commands) {
        if (command.clipped) {
            sink.PushClipRect(command.clip);
        }
        sink.AddTriangles(vertices.subspan(command.firstVertex, command.vertexCount),
                          indices.subspan(command.firstIndex, command.indexCount));
        if (command.clipped) {
            sink.PopClip();
        }
    }
}

} // namespace Engine
