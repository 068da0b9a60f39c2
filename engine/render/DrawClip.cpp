/*
 * Cuts convex polygons to the clips in force and turns mask pictures into rectangles. The stack
 * holds the regions of every level in one flat list, with `starts` marking where each level
 * begins. Clipping goes from the outermost level inwards: `Cut` trims the polygon by one region
 * and the piece goes on to the next level, so one polygon can come out as several pieces. Mask
 * rectangles run from 0 to 1 and from the bottom up, so they need mapping to pixel corners before
 * they can be pushed as regions.
 */
#include "engine/render/DrawClip.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

ClipVertex Mix(const ClipVertex& a, const ClipVertex& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), glm::mix(a.color, b.color, t)};
}

/// The attributes at a point of an axis-aligned rectangle, from its corners 0, 1 and 3 (which may be mirrored).
ClipVertex Inside(const ClipPolygon& rectangle, glm::vec2 at) {
    const ClipVertex& origin = rectangle.corners[0];
    const ClipVertex& across = rectangle.corners[1];
    const ClipVertex& down = rectangle.corners[3];
    // Mirrored corners work because both differences change sign: with the origin at x 10 and the
    // opposite corner at 0, a point at 4 gives s = -6 / -10 = 0.6.
    const float s = (at.x - origin.position.x) / (across.position.x - origin.position.x);
    const float t = (at.y - origin.position.y) / (down.position.y - origin.position.y);
    return {at, origin.uv + s * (across.uv - origin.uv) + t * (down.uv - origin.uv),
            origin.color + s * (across.color - origin.color) + t * (down.color - origin.color)};
}

glm::vec4 BoxOf(const ClipPolygon& polygon) {
    glm::vec4 box(polygon.corners[0].position, polygon.corners[0].position);
    for (int i = 1; i < polygon.count; ++i) {
        const glm::vec2 p = polygon.corners[i].position;
        box = {std::min(box.x, p.x), std::min(box.y, p.y), std::max(box.z, p.x), std::max(box.w, p.y)};
    }
    return box;
}

} // namespace

ClipRegion ClipRegion::Of(const std::array<glm::vec2, 4>& corners) {
    ClipRegion region;
    region.corners = corners;
    region.box = glm::vec4(corners[0], corners[0]);
    for (const glm::vec2& p : corners) {
        region.box = {std::min(region.box.x, p.x), std::min(region.box.y, p.y), std::max(region.box.z, p.x),
                      std::max(region.box.w, p.y)};
    }
    // The comparisons are exact, and the first edge may be horizontal or vertical, so quarter
    // turns count as rectangles. Corners that are off by a rounding error take the slower
    // edge-by-edge path in `Cut`.
    region.rectangle = (corners[0].y == corners[1].y && corners[1].x == corners[2].x && corners[2].y == corners[3].y &&
                        corners[3].x == corners[0].x) ||
                       (corners[0].x == corners[1].x && corners[1].y == corners[2].y && corners[2].x == corners[3].x &&
                        corners[3].y == corners[0].y);
    return region;
}

void ClipStack::Push(std::span<const ClipRegion> added) {
    // An empty `added` still opens a level, and as a level without regions passes nothing on,
    // nothing shows until it is popped.
    starts.push_back(regions.size());
    regions.insert(regions.end(), added.begin(), added.end());
}

void ClipStack::Pop() {
    if (starts.empty()) {
        return;
    }
    regions.resize(starts.back());
    starts.pop_back();
}

void ClipStack::Clear() {
    regions.clear();
    starts.clear();
}

// `piece` is written only when the result is true, so `ClipFrom` can reuse one piece for all
// regions of a level.
bool ClipStack::Cut(const ClipPolygon& polygon, const ClipRegion& region, ClipPolygon& piece) {
    if (polygon.count < 3) {
        return false;
    }
    const glm::vec4 box = BoxOf(polygon);
    // Written so that a bound that isn't a number shows nothing.
    if (!(box.z > region.box.x && box.x < region.box.z && box.w > region.box.y && box.y < region.box.w)) {
        return false;
    }
    // A polygon wholly inside is copied as it is, which keeps its exact corners and its rectangle
    // flag for the levels below.
    if (region.rectangle && box.x >= region.box.x && box.z <= region.box.z && box.y >= region.box.y &&
        box.w <= region.box.w) {
        piece = polygon;
        return true;
    }
    // Two rectangles meet in a rectangle, so the corners come straight from the overlap of the
    // boxes. A quad from x 0 to 100 with u from 0 to 1, cut at x 25, gets u 0.25 on its new left
    // edge.
    if (polygon.rectangle && region.rectangle) {
        const glm::vec4 cut(std::max(box.x, region.box.x), std::max(box.y, region.box.y), std::min(box.z, region.box.z),
                            std::min(box.w, region.box.w));
        piece.count = 4;
        piece.rectangle = true;
        piece.corners[0] = Inside(polygon, {cut.x, cut.y});
        piece.corners[1] = Inside(polygon, {cut.z, cut.y});
        piece.corners[2] = Inside(polygon, {cut.z, cut.w});
        piece.corners[3] = Inside(polygon, {cut.x, cut.w});
        return true;
    }

    // Against each edge of the convex region in turn, keeping what lies on its inner side.
    const auto& c = region.corners;
    // Twice the signed area, as the sum of two triangles: corners (0,0), (2,0), (2,2), (0,2) give
    // 4 + 4 = 8. Its sign tells which way the corners run, and a region without area shows
    // nothing.
    const float turn = Cross(c[1] - c[0], c[2] - c[0]) + Cross(c[2] - c[0], c[3] - c[0]);
    if (turn == 0 || !std::isfinite(turn)) {
        return false;
    }
    // Makes the inner side of each edge positive whichever way round the corners were given.
    const float side = turn > 0 ? 1.0f : -1.0f;
    ClipPolygon buffers[2];
    buffers[0].corners = polygon.corners;
    buffers[0].count = polygon.count;
    int from = 0;
    for (int edge = 0; edge < 4; ++edge) {
        const glm::vec2 a = c[edge];
        const glm::vec2 direction = c[(edge + 1) % 4] - a;
        const ClipPolygon& in = buffers[from];
        ClipPolygon& out = buffers[1 - from];
        out.count = 0;
        for (int i = 0; i < in.count; ++i) {
            const ClipVertex& p = in.corners[i];
            const ClipVertex& q = in.corners[(i + 1) % in.count];
            const float dp = side * Cross(direction, p.position - a);
            const float dq = side * Cross(direction, q.position - a);
            // One step adds up to two corners, so a polygon about to outgrow the array is dropped
            // whole instead of being written past its end.
            if (out.count + 2 > ClipPolygon::capacity) {
                return false;
            }
            if (dp >= 0) {
                out.corners[out.count++] = p;
            }
            // The edge from p to q crosses the border. With dp = 3 and dq = -1 the crossing lies
            // at 3 / 4 of the way; the signs differ, so the divisor can't be zero.
            if ((dp >= 0) != (dq >= 0)) {
                out.corners[out.count++] = Mix(p, q, dp / (dp - dq));
            }
        }
        if (out.count < 3) {
            return false;
        }
        from = 1 - from;
    }
    piece.corners = buffers[from].corners;
    piece.count = buffers[from].count;
    piece.rectangle = false;
    return true;
}

MaskShape MaskShape::Of(const Image& image, const glm::vec4& rect) {
    MaskShape shape;
    // Negated so that a size that isn't a number also gives the empty shape.
    if (!(rect.z > 0 && rect.w > 0)) {
        return shape;
    }
    const int columns = std::clamp(static_cast<int>(std::ceil(rect.z)), 1, maximumCells);
    const int rows = std::clamp(static_cast<int>(std::ceil(rect.w)), 1, maximumCells);
    // Samples the centre of a cell. Rows count from the bottom while texels count from the top: in
    // a part 4 texels high at y 0, row 0 reads y 3.5, the last texel row.
    auto opaque = [&](int column, int row) {
        const float x = rect.x + (static_cast<float>(column) + 0.5f) * rect.z / static_cast<float>(columns);
        const float y = rect.y + rect.w - (static_cast<float>(row) + 0.5f) * rect.w / static_cast<float>(rows);
        return image.At(static_cast<int>(x), static_cast<int>(y)).a >= 128;
    };
    // Runs of opaque cells row by row from the bottom; a run the row above repeats exactly grows upwards.
    struct Open {
        int from, to, bottom;
    };
    std::vector<Open> open, next;
    auto close = [&](const Open& run, int top) {
        shape.rects.push_back({static_cast<float>(run.from) / static_cast<float>(columns),
                               static_cast<float>(run.bottom) / static_cast<float>(rows),
                               static_cast<float>(run.to) / static_cast<float>(columns),
                               static_cast<float>(top) / static_cast<float>(rows)});
    };
    // Goes one row past the last. That row has no cells, so `next` stays empty and whatever is
    // still open is closed at the top edge.
    for (int row = 0; row <= rows; ++row) {
        next.clear();
        for (int column = 0; row < rows && column < columns;) {
            if (!opaque(column, row)) {
                ++column;
                continue;
            }
            const int from = column;
            while (column < columns && opaque(column, row)) {
                ++column;
            }
            // Only a run with the same two ends continues a rectangle. If rows 0 and 1 fill
            // columns 2 to 5 and row 2 fills 2 to 6, the first rectangle closes at rows 0 to 2 and
            // a new one starts at row 2. The rectangles never overlap, so geometry clipped by them
            // isn't emitted twice in one place.
            auto same = std::find_if(open.begin(), open.end(),
                                     [&](const Open& run) { return run.from == from && run.to == column; });
            next.push_back({from, column, same != open.end() ? same->bottom : row});
        }
        for (const Open& run : open) {
            if (std::none_of(next.begin(), next.end(),
                             [&](const Open& kept) { return kept.from == run.from && kept.to == run.to; })) {
                close(run, row);
            }
        }
        std::swap(open, next);
    }
    return shape;
}

std::shared_ptr<const MaskShape> MaskShapes::Find(const std::shared_ptr<Sprite>& sprite) const {
    for (const Entry& entry : entries) {
        // Neither pointer coming before the other means that both share one owner, which is
        // compared without locking. An empty `sprite` finds nothing, since an entry it could match
        // counts as expired.
        if (!entry.sprite.owner_before(sprite) && !sprite.owner_before(entry.sprite) && !entry.sprite.expired()) {
            return entry.shape;
        }
    }
    return nullptr;
}

// Doesn't look for an existing entry, and `Find` returns the first match, so call this only after
// `Find` has returned null.
void MaskShapes::Keep(const std::shared_ptr<Sprite>& sprite, std::shared_ptr<const MaskShape> shape) {
    std::erase_if(entries, [](const Entry& entry) { return entry.sprite.expired(); });
    entries.push_back({sprite, std::move(shape)});
}

} // namespace Engine
