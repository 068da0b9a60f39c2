/*
 * Collects the geometry of one pass in target pixels, sorts it by draw key and hands it to SDL,
 * joining neighbours that share a texture and blend mode. After BeginPass, each drawable or screen
 * layer becomes an item: BeginItem, then its Append, which sets textures, transforms and clips and
 * adds shapes, then EndItem. The shapes go to shared staging arrays as runs, and an item is only a
 * range of runs, so sorting moves no vertices. Finish walks the sorted items, copies their runs
 * into one batch and flushes it wherever texture or blend changes.
 */
#include "engine/render/DrawBatch.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/LightPass.h"
#include "engine/render/ScreenLayer.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

SDL_BlendMode ToSdl(BlendMode mode) {
    switch (mode) {
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
    case BlendMode::Opaque: return SDL_BLENDMODE_NONE;
    case BlendMode::Alpha: break;
    }
    return SDL_BLENDMODE_BLEND;
}

// Infinities and NaN become 0 before the clamp, which would let a NaN through to the rounding.
// Halves round up: 0.5 gives 127.5 and so 128.
Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(std::isfinite(value) ? value : 0.0f, 0.0f, 1.0f) * 255));
}

SDL_Color ToSdl(const Color& color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

SDL_Color ToSdl(const glm::vec4& color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

/// Geometry that blends by its alpha and has none leaves every pixel as it was. It is left out: it would still cost
/// a pass over its area, and on the first frame a shader to be compiled (a fade that has not begun, say).
bool LeavesNoMark(SDL_BlendMode blend, float alpha) {
    // Judged by the rounded channel that would be drawn: an alpha of 0.001 rounds to 0 and is left
    // out, 0.002 rounds to 1 and stays. Multiply and opaque geometry can change pixels even at
    // alpha 0.
    return (blend == SDL_BLENDMODE_BLEND || blend == SDL_BLENDMODE_ADD) && Channel(alpha) == 0;
}

glm::vec2 ToPixels(const glm::mat4& matrix, glm::vec3 point) {
    return glm::vec2(matrix * glm::vec4(point, 1));
}

/// The software renderer's triangles go wrong (and may read outside the texture) once their pixel area times the
/// texture's side nears 2^29; geometry that can't be drawn as a plain rectangle is cut to stay well below.
constexpr float triangleLimit = 268435456.0f;
/// Beyond this many pieces a side, a quad is left out rather than cut; a triangle is halved at most this often.
constexpr float maximumPieces = 64;
// Six halvings make 2^6 = 64 pieces a side, the same bound as maximumPieces.
constexpr int maximumHalvings = 6;

/// Written so that a bound that isn't a number is out of view too.
bool Overlaps(glm::vec2 low, glm::vec2 high, const glm::vec4& clip) {
    return high.x > clip.x && low.x < clip.z && high.y > clip.y && low.y < clip.w;
}

// Tests the upright box around the eight projected corners, so a turned object just outside the
// clip may still be kept, but one that shows is not dropped.
bool InView(const DrawBounds& bounds, const glm::mat4& toPixels, const glm::vec4& clip) {
    glm::vec2 low(std::numeric_limits<float>::infinity());
    glm::vec2 high = -low;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 point(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                              corner & 4 ? bounds.max.z : bounds.min.z);
        const glm::vec2 at = ToPixels(toPixels, point);
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    // Inclusive, so that a flat box (a line along an axis) still counts.
    return high.x >= clip.x && low.x <= clip.z && high.y >= clip.y && low.y <= clip.w;
}

} // namespace

DrawBatch::DrawBatch(std::shared_ptr<Window> window) : window(std::move(window)) {}

// The clip is lowest x, lowest y, highest x, highest y, unlike the x, y, width, height of
// PushClipRect. The target is held until Finish so that SetTexture can refuse to draw it into
// itself.
void DrawBatch::BeginPass(const glm::vec4& passClip, std::shared_ptr<Texture> passTarget) {
    clip = passClip;
    target = std::move(passTarget);
    staged.clear();
    stagedIndices.clear();
    runs.clear();
    items.clear();
    handles.clear();
    clips.Clear();
}

// Resets what the former item set, so that its texture, blend mode or transform doesn't leak into
// this one. Must come before any geometry, since CurrentRun reads the last item. A handle of
// SIZE_MAX stands for no texture.
void DrawBatch::BeginItem(const glm::mat4& pass, const glm::mat4& object, const DrawKey& key) {
    passToPixels = pass;
    objectMatrix = object;
    transform = object;
    toPixels = pass * object;
    handle = SIZE_MAX;
    blend = SDL_BLENDMODE_BLEND;
    textureSide = 0;
    discarding = false;
    quadCount = 0;
    itemOversized = false;
    items.push_back({key, runs.size(), runs.size()});
}

void DrawBatch::EndItem(const Object& drawer) {
    // Clips left behind, by a missed pop or an Append that threw, would otherwise cut the items
    // that follow.
    if (!clips.Empty()) {
        Log::Error("{}: {} clips were pushed and never popped", drawer.Label(), clips.Depth());
        clips.Clear();
    }
    // The flag keeps a drawer that stays too large from filling the log on each frame.
    if (itemOversized && !reportedOversize) {
        reportedOversize = true;
        Log::Error("{}: too large on the screen for the software renderer; parts are left out", drawer.Label());
    }
    Item& item = items.back();
    item.runEnd = runs.size();
    // An item that opened no run has nothing to sort or draw.
    if (item.runEnd == item.firstRun) {
        items.pop_back();
    }
}

void DrawBatch::AddWorld(DrawRegistry& registry, const SortingLayers& layers, const Camera& camera,
                         const glm::mat4& worldToPixels, FrameStats& stats, uint64_t frame) {
    for (const auto& weak : registry.Drawables()) {
        auto drawable = weak.lock();
        auto owner = drawable ? drawable->OwnerRef().Pin() : nullptr;
        if (!owner || !drawable->IsActiveAndEnabled() || !camera.Shows(owner->Layer())) {
            continue;
        }
        const glm::mat4& world = owner->LocalToWorld();
        const DrawBounds bounds = drawable->Bounds();
        if (bounds.empty) {
            continue;
        }
        // Bounds already in world space skip the object's matrix; applying it would move them
        // twice.
        if (!bounds.everywhere && !InView(bounds, bounds.world ? worldToPixels : worldToPixels * world, clip)) {
            ++stats.culled;
            continue;
        }
        drawable->Slot().drawnIn = frame;
        // A NaN in the key could leave the sort in Finish without a consistent order, which
        // std::sort requires.
        const float z = std::isnan(world[3].z) ? 0.0f : world[3].z;
        BeginItem(worldToPixels, world,
                  {drawable->SortingLayerIndex(layers), drawable->Order(), z, drawable->Slot().sequence});
        // A drawable that throws loses only the rest of its own geometry: what it had finished
        // adding stays in its item, EndItem still closes it, and the loop goes on with the others.
        try {
            drawable->Append(*this);
        } catch (const std::exception& failure) {
            Log::Error("{}: drawing failed: {}", drawable->Label(), failure.what());
        } catch (...) {
            Log::Error("{}: drawing failed", drawable->Label());
        }
        stats.quads += quadCount;
        EndItem(*drawable);
    }
}

// The layer's coordinates are already in screen units, hence the identity as its object matrix.
// There is no view test here, and the caller's key decides where the layer sorts among the other
// items.
void DrawBatch::AddScreenLayer(ScreenLayer& layer, const glm::mat4& screenToPixels, const DrawKey& key) {
    BeginItem(screenToPixels, glm::mat4(1), key);
    try {
        layer.Append(*this);
    } catch (const std::exception& failure) {
        Log::Error("{}: drawing failed: {}", layer.Label(), failure.what());
    } catch (...) {
        Log::Error("{}: drawing failed", layer.Label());
    }
    EndItem(layer);
}

// Replaces the object's matrix rather than adding to it, until the next call or item. Geometry and
// clips already added keep their place, since they were turned into pixels at once.
void DrawBatch::SetTransform(const glm::mat4& value) {
    transform = value;
    toPixels = passToPixels * value;
}

// Pixels per local unit along the local x axis, whatever the rotation: a first column of (0, 50)
// gives 50. Under uneven scaling it says nothing of the y axis.
float DrawBatch::PixelScale() const {
    return glm::length(glm::vec2(toPixels[0]));
}

// Leaves one of three states: no texture, for plain colours; a texture ready to draw; or
// discarding, in which added shapes are dropped until the next SetTexture or item.
void DrawBatch::SetTexture(const std::shared_ptr<Texture>& texture, BlendMode mode) {
    blend = ToSdl(mode);
    handle = SIZE_MAX;
    textureSide = 0;
    discarding = false;
    if (!texture) {
        return;
    }
    // A camera can't draw a texture into itself.
    if (texture == target || !window->GetNative().Prepare(*texture)) {
        discarding = true;
        return;
    }
    const auto& made = TextureAccess::Handle(*texture);
    // Only the last handle is compared, so the textures A, B, A take three entries. Finish
    // therefore compares the handles themselves and not just their indices.
    if (handles.empty() || handles.back() != made) {
        handles.push_back(made);
    }
    handle = handles.size() - 1;
    // Zero turns off the cutting in StageQuad and StageTriangle, which only the software renderer
    // needs.
    textureSide = window->GetNative().software ? static_cast<float>(std::max(texture->Width(), texture->Height())) : 0;
}

// Opens a run when the item has none yet or when texture or blend changed. The item test comes
// first: it covers an empty list, where back() would be invalid, and keeps an item from extending
// its predecessor's run, from which sorting may part it. The reference holds only until another
// run is added; staging adds none.
DrawBatch::Run& DrawBatch::CurrentRun() {
    if (runs.size() == items.back().firstRun || runs.back().handle != handle || runs.back().blend != blend) {
        Run run;
        run.firstVertex = run.vertexEnd = staged.size();
        run.firstIndex = run.indexEnd = stagedIndices.size();
        run.handle = handle;
        run.blend = blend;
        runs.push_back(run);
    }
    return runs.back();
}

// Until this is called, a new run has no indices and Finish skips it, so a shape broken off by an
// exception leaves nothing half drawn.
void DrawBatch::Close(Run& run) {
    run.vertexEnd = staged.size();
    run.indexEnd = stagedIndices.size();
}

// Corners come as top left, top right, bottom right, bottom left. Returns false only when the quad
// would need too many pieces. A rectangle is never cut, whatever its size, since it is copied and
// not drawn as triangles.
bool DrawBatch::StageQuad(const glm::vec2 (&at)[4], const glm::vec2 (&uvs)[4], SDL_Color color, bool rectangle) {
    const glm::vec2 low = glm::min(glm::min(at[0], at[1]), glm::min(at[2], at[3]));
    const glm::vec2 high = glm::max(glm::max(at[0], at[1]), glm::max(at[2], at[3]));
    const glm::vec2 extent = high - low;
    const float load = extent.x * extent.y * textureSide;
    if (textureSide <= 0 || rectangle || load <= triangleLimit) {
        glm::vec2 corners[4] = {at[0], at[1], at[2], at[3]};
        if (rectangle && window->GetNative().software) {
            // The software renderer copies a rectangle from its position and its size each cut towards zero, so
            // that one left of or above the target starts a pixel late and ends a pixel late, over its neighbour.
            // Whole pixels leave it nothing to cut: those whose centres the rectangle covers, as accelerated
            // drawing fills.
            for (glm::vec2& corner : corners) {
                // An edge at 10.3 goes to 10 and one at 10.6 to 11, as the centre of pixel 10 lies
                // at 10.5. Neighbours that share an edge round it alike, so no gap or overlap
                // opens between them.
                corner = glm::ceil(corner - 0.5f);
            }
            // The rounded rectangle covers no pixel centre. That is success, not an oversized
            // quad, so nothing is reported.
            if (corners[0].x == corners[1].x || corners[1].y == corners[2].y) {
                return true;
            }
        }
        // Top left, top right, bottom right, bottom left, as two triangles: the pattern in which SDL sees an
        // unturned quad as a rectangle and copies it.
        const int base = static_cast<int>(staged.size());
        for (int i = 0; i < 4; ++i) {
            staged.push_back({{corners[i].x, corners[i].y}, color, {uvs[i].x, uvs[i].y}});
        }
        // Indices count from the start of the whole staging array; Finish shifts them to the
        // batch.
        for (int corner : {0, 1, 2, 2, 3, 0}) {
            stagedIndices.push_back(base + corner);
        }
        return true;
    }
    // Cutting each side into n divides the load by n squared. A turned quad with a box of 1000 by
    // 1000 pixels and a 2048 texture has a load of 2.048e9, 7.6 times the limit: the root is 2.76,
    // so 3 by 3 pieces of about 2.3e8 each.
    const float pieces = std::ceil(std::sqrt(load / triangleLimit));
    // Negated so that a NaN, from corners that aren't finite, is refused too.
    if (!(pieces <= maximumPieces)) {
        return false;
    }
    // Bilinear over the quad's corners: exact for the parallelograms that transformed rectangles make.
    auto point = [&](glm::vec2 t, const glm::vec2(&values)[4]) {
        return glm::mix(glm::mix(values[3], values[2], t.x), glm::mix(values[0], values[1], t.x), t.y);
    };
    for (float row = 0; row < pieces; ++row) {
        for (float column = 0; column < pieces; ++column) {
            const glm::vec2 from = glm::vec2(column, row) / pieces;
            const glm::vec2 to = glm::vec2(column + 1, row + 1) / pieces;
            // Same corner order as the arguments, with t running from the bottom left at (0, 0) to
            // the top right at (1, 1).
            const glm::vec2 ts[4] = {{from.x, to.y}, to, {to.x, from.y}, from};
            glm::vec2 partAt[4], partUv[4];
            for (int i = 0; i < 4; ++i) {
                partAt[i] = point(ts[i], at);
                partUv[i] = point(ts[i], uvs);
            }
            // Pieces out of view are dropped here, since the whole quad was not.
            const glm::vec2 partLow = glm::min(glm::min(partAt[0], partAt[1]), glm::min(partAt[2], partAt[3]));
            const glm::vec2 partHigh = glm::max(glm::max(partAt[0], partAt[1]), glm::max(partAt[2], partAt[3]));
            if (Overlaps(partLow, partHigh, clip)) {
                const float side = textureSide;
                // With the side at zero the inner call stages the piece as it is, instead of
                // measuring and cutting it again. It is put back afterwards for the next piece and
                // the next shape.
                textureSide = 0;
                StageQuad(partAt, partUv, color, false);
                textureSide = side;
            }
        }
    }
    return true;
}

// Stages the triangle if its load fits, or else splits it at the middles of its sides into four,
// each with a quarter of the load. Returns false if some piece was still too large at the last
// depth; the other pieces are staged all the same. A piece out of view counts as done.
bool DrawBatch::StageTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth) {
    const glm::vec2 pa(a.position.x, a.position.y), pb(b.position.x, b.position.y), pc(c.position.x, c.position.y);
    const glm::vec2 low = glm::min(pa, glm::min(pb, pc));
    const glm::vec2 high = glm::max(pa, glm::max(pb, pc));
    if (!Overlaps(low, high, clip)) {
        return true;
    }
    const glm::vec2 extent = high - low;
    if (textureSide <= 0 || extent.x * extent.y * textureSide <= triangleLimit) {
        const int base = static_cast<int>(staged.size());
        staged.push_back(a);
        staged.push_back(b);
        staged.push_back(c);
        stagedIndices.push_back(base);
        stagedIndices.push_back(base + 1);
        stagedIndices.push_back(base + 2);
        return true;
    }
    if (depth >= maximumHalvings) {
        return false;
    }
    auto middle = [](const SDL_Vertex& p, const SDL_Vertex& q) {
        // The sum is an int, so 255 + 255 + 1 doesn't overflow and halves back to 255.
        auto half = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
        return SDL_Vertex{{(p.position.x + q.position.x) / 2, (p.position.y + q.position.y) / 2},
                          {half(p.color.r, q.color.r), half(p.color.g, q.color.g), half(p.color.b, q.color.b),
                           half(p.color.a, q.color.a)},
                          {(p.tex_coord.x + q.tex_coord.x) / 2, (p.tex_coord.y + q.tex_coord.y) / 2}};
    };
    const SDL_Vertex ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
    bool whole = StageTriangle(a, ab, ca, depth + 1);
    // The call stands before the && so that it runs even after an earlier part failed; the other
    // way round, one oversized piece would drop its neighbours.
    whole = StageTriangle(ab, b, bc, depth + 1) && whole;
    whole = StageTriangle(ca, bc, c, depth + 1) && whole;
    return StageTriangle(ab, bc, ca, depth + 1) && whole;
}

void DrawBatch::StagePolygon(const ClipPolygon& polygon) {
    // Takes the first corner's colour for the whole rectangle, which holds because AddQuad gives
    // its four corners one tint.
    if (polygon.rectangle) {
        glm::vec2 at[4], uvs[4];
        for (int i = 0; i < 4; ++i) {
            at[i] = polygon.corners[i].position;
            uvs[i] = polygon.corners[i].uv;
        }
        StageQuad(at, uvs, ToSdl(polygon.corners[0].color), true);
        return;
    }
    auto vertex = [](const ClipVertex& corner) {
        return SDL_Vertex{{corner.position.x, corner.position.y}, ToSdl(corner.color), {corner.uv.x, corner.uv.y}};
    };
    const SDL_Vertex first = vertex(polygon.corners[0]);
    // A fan around the first corner: five corners make three triangles. This needs a convex
    // polygon with its corners in order.
    for (int i = 1; i + 1 < polygon.count; ++i) {
        StageTriangle(first, vertex(polygon.corners[i]), vertex(polygon.corners[i + 1]), 0);
    }
}

void DrawBatch::AddQuad(const SpriteQuad& quad, const Color& color) {
    if (discarding || LeavesNoMark(blend, color.a)) {
        return;
    }
    // The run must be opened before anything is staged, as its range starts at the present end of
    // the arrays.
    Run& run = CurrentRun();
    const glm::vec2 corners[4] = {{quad.min.x, quad.max.y}, quad.max, {quad.max.x, quad.min.y}, quad.min};
    const glm::vec2 uvs[4] = {
        {quad.uvAtMin.x, quad.uvAtMax.y}, quad.uvAtMax, {quad.uvAtMax.x, quad.uvAtMin.y}, quad.uvAtMin};
    glm::vec2 at[4];
    for (int i = 0; i < 4; ++i) {
        at[i] = ToPixels(toPixels, glm::vec3(corners[i], 0));
    }
    // Compared exactly: the slightest turn sends the quad down the triangle path, and so does a
    // quarter turn, where the top edge becomes upright. Rounding such a quad as a rectangle would
    // bend it.
    const bool rectangle = at[0].y == at[1].y && at[1].x == at[2].x && at[2].y == at[3].y && at[3].x == at[0].x;
    if (clips.Empty()) {
        // StageQuad stands before the || so that it still runs once the item is marked as
        // oversized.
        itemOversized = !StageQuad(at, uvs, ToSdl(color), rectangle) || itemOversized;
    } else {
        ClipPolygon polygon;
        polygon.count = 4;
        polygon.rectangle = rectangle;
        const glm::vec4 tint(color.r, color.g, color.b, color.a);
        for (int i = 0; i < 4; ++i) {
            polygon.corners[i] = {at[i], uvs[i], tint};
        }
        clips.Clip(polygon, [this](const ClipPolygon& piece) { StagePolygon(piece); });
    }
    Close(run);
    ++quadCount;
}

void DrawBatch::AddTriangles(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices) {
    // Also true for an empty span, so a call without vertices ends here. One visible vertex keeps
    // the whole mesh, since alpha blends across a triangle.
    if (discarding || std::all_of(vertices.begin(), vertices.end(),
                                  [this](const DrawVertex& vertex) { return LeavesNoMark(blend, vertex.color.a); })) {
        return;
    }
    Run& run = CurrentRun();
    // Without clips or a size limit, the vertices are staged once and shared through the indices.
    // Otherwise each triangle may be cut, so it gets corners of its own.
    const bool plain = clips.Empty() && textureSide <= 0;
    // Taken before the vertices are staged, so that base + index finds them.
    const size_t base = staged.size();
    if (plain) {
        for (const DrawVertex& vertex : vertices) {
            const glm::vec2 at = ToPixels(toPixels, vertex.position);
            staged.push_back({{at.x, at.y}, ToSdl(vertex.color), {vertex.uv.x, vertex.uv.y}});
        }
    }
    bool whole = true;
    // One or two indices left over at the end are ignored: seven make two triangles.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // An index past the vertices drops its triangle alone; staged, it would point at another
        // shape's vertices or past the end.
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) {
            continue;
        }
        if (plain) {
            for (uint32_t index : {a, b, c}) {
                stagedIndices.push_back(static_cast<int>(base + index));
            }
            continue;
        }
        ClipPolygon polygon;
        polygon.count = 3;
        int corner = 0;
        for (uint32_t index : {a, b, c}) {
            const DrawVertex& vertex = vertices[index];
            polygon.corners[corner++] = {ToPixels(toPixels, vertex.position), vertex.uv,
                                         glm::vec4(vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a)};
        }
        if (clips.Empty()) {
            auto vertex = [](const ClipVertex& v) {
                return SDL_Vertex{{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
            };
            whole =
                StageTriangle(vertex(polygon.corners[0]), vertex(polygon.corners[1]), vertex(polygon.corners[2]), 0) &&
                whole;
        } else {
            clips.Clip(polygon, [this](const ClipPolygon& piece) { StagePolygon(piece); });
        }
    }
    // Added to the item's flag, not put in its place, so an earlier oversized shape is still
    // reported by EndItem.
    itemOversized = !whole || itemOversized;
    Close(run);
}

// The corners pass through the current transform, so a turned object clips to a turned rectangle.
// A later SetTransform doesn't move the region.
void DrawBatch::PushClipRect(const glm::vec4& rect) {
    const std::array<glm::vec2, 4> corners = {
        ToPixels(toPixels, {rect.x, rect.y + rect.w, 0}), ToPixels(toPixels, {rect.x + rect.z, rect.y + rect.w, 0}),
        ToPixels(toPixels, {rect.x + rect.z, rect.y, 0}), ToPixels(toPixels, {rect.x, rect.y, 0})};
    const ClipRegion region = ClipRegion::Of(corners);
    clips.Push(std::span(&region, 1));
}

// Clips to the sprite's shape stretched over the rectangle. Both ways through push exactly once,
// so one PopClip undoes either.
void DrawBatch::PushMask(const std::shared_ptr<Sprite>& sprite, const glm::vec4& rect) {
    const std::shared_ptr<const MaskShape> shape = sprite ? ShapeOf(sprite) : nullptr;
    if (!shape) {
        // A mask without a picture is its rectangle.
        PushClipRect(rect);
        return;
    }
    maskRegions.clear();
    for (const glm::vec4& part : shape->rects) {
        // A part holds left, bottom, right, top as fractions of the rectangle. For {100, 50, 200,
        // 80} the part {0.25, 0, 0.75, 1} spans 150 to 250 across and 50 to 130 up.
        const float left = rect.x + part.x * rect.z, right = rect.x + part.z * rect.z;
        const float bottom = rect.y + part.y * rect.w, top = rect.y + part.w * rect.w;
        maskRegions.push_back(
            ClipRegion::Of({ToPixels(toPixels, {left, top, 0}), ToPixels(toPixels, {right, top, 0}),
                            ToPixels(toPixels, {right, bottom, 0}), ToPixels(toPixels, {left, bottom, 0})}));
    }
    clips.Push(maskRegions);
}

// Works the shape out once per sprite and keeps it, as reading pixels back is slow. A sprite
// without a texture gives null and isn't kept, so a texture set later is noticed.
std::shared_ptr<const MaskShape> DrawBatch::ShapeOf(const std::shared_ptr<Sprite>& sprite) {
    if (auto found = masks.Find(sprite)) {
        return found;
    }
    const std::shared_ptr<Texture>& texture = sprite->GetTexture();
    if (!texture) {
        return nullptr;
    }
    // The pixels are in memory until the texture is first drawn; after that they are read back once.
    std::optional<Image> read;
    const Image* pixels = TextureAccess::Pixels(*texture).get();
    if (!pixels) {
        // The image is held outside this block because pixels points into it until the shape is
        // made.
        read = window->GetNative().Read(*texture, {texture->Width(), texture->Height()});
        pixels = read ? &*read : nullptr;
    }
    auto shape = std::make_shared<MaskShape>();
    if (pixels) {
        *shape = MaskShape::Of(*pixels, sprite->Rect());
    } else {
        Log::Error("{}: can't read the mask's pixels; it clips to its rectangle", texture->Path());
        // Kept like any other shape, so a failed read isn't repeated while the entry lasts.
        shape->rects.push_back({0, 0, 1, 1});
    }
    masks.Keep(sprite, shape);
    return shape;
}

void DrawBatch::PopClip() {
    clips.Pop();
}

void DrawBatch::Finish(FrameStats& stats, LightPass* lights) {
    // Only the items move; their run ranges still point into the unsorted staging arrays.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return DrawsBefore(a.key, b.key); });
    batch.clear();
    batchIndices.clear();
    for (const Item& item : items) {
        // Called before the item's runs join the batch, so that the light for lower layers comes
        // ahead of this item.
        if (lights) {
            lights->ApplyBelow(item.key.layer, *this, stats);
        }
        for (size_t r = item.firstRun; r < item.runEnd; ++r) {
            const Run& run = runs[r];
            // A run whose shapes were all clipped away would otherwise force a flush for nothing.
            if (run.indexEnd == run.firstIndex) {
                continue;
            }
            // Equal indices cover two runs without a texture; different indices may still hold the
            // same handle.
            const bool sameTexture = run.handle == batchHandle || (run.handle != SIZE_MAX && batchHandle != SIZE_MAX &&
                                                                   handles[run.handle] == handles[batchHandle]);
            if (!batchIndices.empty() && (!sameTexture || run.blend != batchBlend)) {
                Flush(stats);
            }
            batchHandle = run.handle;
            batchBlend = run.blend;
            // Negative when the batch is shorter than the staging before the run: a first vertex
            // of 40 and a batch of 12 give -28, so staged index 41 becomes 13.
            const int shift = static_cast<int>(batch.size()) - static_cast<int>(run.firstVertex);
            batch.insert(batch.end(), staged.begin() + static_cast<std::ptrdiff_t>(run.firstVertex),
                         staged.begin() + static_cast<std::ptrdiff_t>(run.vertexEnd));
            for (size_t i = run.firstIndex; i < run.indexEnd; ++i) {
                batchIndices.push_back(stagedIndices[i] + shift);
            }
        }
    }
    // Sends the last batch, which no change of texture has flushed, before the light for the
    // remaining layers.
    Flush(stats);
    if (lights) {
        lights->ApplyBelow(std::numeric_limits<int>::max(), *this, stats);
    }
    // The handles are not kept past the pass: a texture released meanwhile goes at once.
    handles.clear();
    // An index kept from this pass would point into the cleared list when the next one compares
    // its first run.
    batchHandle = SIZE_MAX;
    target.reset();
}

void DrawBatch::Flush(FrameStats& stats) {
    // Vertices without indices draw nothing, and left in place they would only lengthen the next
    // batch.
    if (batchIndices.empty()) {
        batch.clear();
        return;
    }
    SDL_Renderer* renderer = window->GetNative().renderer;
    SDL_Texture* texture = nullptr;
    if (batchHandle != SIZE_MAX) {
        TextureHandle& made = *handles[batchHandle];
        // The handle remembers the mode last set, which saves a call to SDL. This holds only while
        // changes of the mode are recorded there too.
        if (made.blend != batchBlend) {
            SDL_SetTextureBlendMode(made.texture, batchBlend);
            made.blend = batchBlend;
        }
        texture = made.texture;
    } else {
        // Without a texture, SDL takes the blend mode from the renderer's draw state instead.
        SDL_SetRenderDrawBlendMode(renderer, batchBlend);
    }
    // A failed call is logged and its geometry dropped, so that the rest of the pass still draws;
    // it counts as a draw call all the same.
    if (SDL_RenderGeometry(renderer, texture, batch.data(), static_cast<int>(batch.size()), batchIndices.data(),
                           static_cast<int>(batchIndices.size())) != 0) {
        Log::Error("drawing {} triangles failed: {}", batchIndices.size() / 3, SDL_GetError());
    }
    ++stats.drawCalls;
    batch.clear();
    batchIndices.clear();
}

} // namespace Engine
