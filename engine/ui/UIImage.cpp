/*
 * Draws a sprite, or a plain colour without one, into a rectangle in one of four ways: whole, in
 * nine slices, in tiles or partly filled. Append picks the way and sends quads or triangles to the
 * sink, with Uv turning fractions of the picture into texture coordinates. Hits goes the other
 * way, from a point to a fraction through PictureFraction and on to a texel's alpha, so its
 * mapping has to match what Append draws. Setters call Changed after storing a new look.
 */
#include "engine/ui/UIImage.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/DrawSink.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/ui/Interface.h"
#include "engine/ui/PixelGrid.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace Engine {
namespace {

/// Design pixels a world unit: the canvas's units when it matches the design resolution.
constexpr float designPixelsPerUnit = 100;
constexpr float pi = 3.14159265358979f;

using Polygon = std::vector<glm::vec2>;

// Positive when b lies counter-clockwise of a: (1, 0) with (0, 1) gives 1.
float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Keeps the part of `polygon` where cross(direction, p - origin) >= 0: left of the ray.
Polygon KeepLeft(const Polygon& polygon, glm::vec2 origin, glm::vec2 direction) {
    Polygon result;
    for (size_t i = 0; i < polygon.size(); ++i) {
        // The index wraps, so that the edge from the last point back to the first is cut too.
        const glm::vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const float da = Cross(direction, a - origin), db = Cross(direction, b - origin);
        if (da >= 0) {
            result.push_back(a);
        }
        if ((da >= 0) != (db >= 0)) {
            // Adds the point where the edge crosses the line: distances of 1 and -3 put it 1 / 4
            // of the way from a to b. The signs differ here, so the divisor can't be 0.
            result.push_back(a + (b - a) * (da / (da - db)));
        }
    }
    return result;
}

// Degrees run counter-clockwise from the positive x axis.
glm::vec2 Direction(float degrees) {
    const float radians = degrees * pi / 180;
    return {std::cos(radians), std::sin(radians)};
}

// The shown part of the unit square as convex polygons, counter-clockwise.
void FillPolygons(UIImage::FillMethod method, int origin, float amount, bool clockwise, std::vector<Polygon>& out) {
    out.clear();
    if (amount <= 0) {
        return;
    }
    using Method = UIImage::FillMethod;
    if (method == Method::Horizontal || method == Method::Vertical) {
        const int axis = method == Method::Horizontal ? 0 : 1;
        glm::vec2 min(0), max(1);
        // An even origin fills from the left or bottom, an odd one from the right or top:
        // horizontally, 0.3 with origin 1 covers x from 0.7 to 1.
        if (origin % 2 == 0) {
            max[axis] = amount;
        } else {
            min[axis] = 1 - amount;
        }
        out.push_back({min, {max.x, min.y}, max, {min.x, max.y}});
        return;
    }
    // Each radial fill sweeps a span of angles about a centre; clockwise starts at its upper end.
    struct Sweep {
        glm::vec2 centre;
        float low, high;
    };
    // Origins go clockwise from the bottom left corner here. In the next table they are the
    // middles of the bottom, left, top and right sides, and in the last the starting directions
    // down, left, up and right from the centre.
    static constexpr Sweep quarter[] = {{{0, 0}, 0, 90}, {{0, 1}, -90, 0}, {{1, 1}, 180, 270}, {{1, 0}, 90, 180}};
    static constexpr Sweep half[] = {
        {{0.5f, 0}, 0, 180}, {{0, 0.5f}, -90, 90}, {{0.5f, 1}, 180, 360}, {{1, 0.5f}, 90, 270}};
    static constexpr Sweep whole[] = {
        {{0.5f, 0.5f}, -90, 270}, {{0.5f, 0.5f}, 180, 540}, {{0.5f, 0.5f}, 90, 450}, {{0.5f, 0.5f}, 0, 360}};
    // Wraps any origin into 0 to 3, negative ones too: -1 gives 3, where a plain remainder would
    // index before the table.
    const int corner = ((origin % 4) + 4) % 4;
    const Sweep& sweep = method == Method::Radial90    ? quarter[corner]
                         : method == Method::Radial180 ? half[corner]
                                                       : whole[corner];
    // A whole turn from below, clockwise at 0.5, spans 180 degrees from 90 to 270, which is the
    // left half. It is cut below into wedges of 90 to 180 and 180 to 270.
    const float span = (sweep.high - sweep.low) * amount;
    float from = clockwise ? sweep.high - span : sweep.low;
    const float to = from + span;
    const Polygon square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Wedges of at most 90 degrees are convex, and so is their meeting with the square.
    while (from < to - 1e-4f) {
        const float end = std::min(to, from + 90);
        Polygon piece = KeepLeft(square, sweep.centre, Direction(from));
        // Left of the reversed end ray is right of the end ray, so the two cuts together leave the
        // wedge between them.
        piece = KeepLeft(piece, sweep.centre, -Direction(end));
        // Fewer than three points have no area and would give no triangle.
        if (piece.size() >= 3) {
            out.push_back(std::move(piece));
        }
        from = end;
    }
}

} // namespace

void UIImage::SetSprite(std::shared_ptr<Sprite> value) {
    // Compares the pointers, so setting the same sprite again causes no redraw.
    if (value != sprite) {
        sprite = std::move(value);
        Changed();
    }
}

void UIImage::SetType(Type value) {
    type = value;
    Changed();
}

void UIImage::SetPreserveAspect(bool value) {
    preserveAspect = value;
    Changed();
}

void UIImage::SetFillCenter(bool value) {
    fillCenter = value;
    Changed();
}

void UIImage::SetFillMethod(FillMethod value) {
    fillMethod = value;
    Changed();
}

void UIImage::SetFillOrigin(int value) {
    fillOrigin = value;
    Changed();
}

void UIImage::SetFillAmount(float value) {
    // NaN and infinities become 0; anything else is held in 0 to 1, which FillPolygons relies on
    // to stay inside the unit square.
    value = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    if (value != fillAmount) {
        fillAmount = value;
        Changed();
    }
}

void UIImage::SetFillClockwise(bool value) {
    fillClockwise = value;
    Changed();
}

void UIImage::SetSliceBorder(glm::vec4 value) {
    sliceBorder = value;
    Changed();
}

void UIImage::SetPixelsPerUnitMultiplier(float value) {
    pixelsPerUnitMultiplier = value;
    Changed();
}

glm::vec2 UIImage::NativeSize() const {
    // A sprite 0.64 by 0.32 units large gives 64 by 32 design pixels.
    return sprite ? sprite->Size() * designPixelsPerUnit : glm::vec2(0);
}

void UIImage::SetNativeSize() {
    if (auto rect = Rect(); rect && sprite) {
        const glm::vec2 size = NativeSize();
        rect->SetSizeWithCurrentAnchors(RectTransform::Horizontal, size.x);
        rect->SetSizeWithCurrentAnchors(RectTransform::Vertical, size.y);
    }
}

glm::vec2 UIImage::PreferredSize() {
    // Without a sprite this is -1 and not the 0 of NativeSize, so a caller can tell the two apart.
    return sprite ? NativeSize() : glm::vec2(-1);
}

glm::vec2 UIImage::Uv(glm::vec2 fraction) const {
    if (!sprite || !sprite->GetTexture()) {
        return fraction;
    }
    const glm::vec4 r = sprite->Rect();
    const glm::vec2 texture(std::max(1, sprite->GetTexture()->Width()), std::max(1, sprite->GetTexture()->Height()));
    // Fractions count up from the bottom and texture rows down from the top, hence 1 - y. For a
    // sprite at (32, 0) of 32 by 64 texels in a 128 by 64 texture, the fraction (0.5, 1) gives (48
    // / 128, 0), or (0.375, 0).
    return {(r.x + fraction.x * r.z) / texture.x, (r.y + (1 - fraction.y) * r.w) / texture.y};
}

void UIImage::Append(DrawSink& sink, const glm::vec4& given, float alpha) {
    const Color color = DrawColor(alpha);
    if (color.a <= 0 || given.z == 0 || given.w == 0) {
        return;
    }
    // Set before any shape is added. Without a sprite the texture is null; sliced and tiled images
    // then end as the plain quad below, while a filled one is still cut.
    sink.SetTexture(sprite ? sprite->GetTexture() : nullptr, BlendMode::Alpha);
    const glm::vec4 rect = Fitted(given);
    if (type == Type::Sliced && sprite) {
        AppendSliced(sink, rect, color);
    } else if (type == Type::Tiled && sprite) {
        AppendTiled(sink, rect, color);
    } else if (type == Type::Filled) {
        AppendFilled(sink, rect, color);
    } else {
        glm::vec2 low(rect.x, rect.y), high(rect.x + rect.z, rect.y + rect.w);
        if (PixelGrid(sink).Snap(low, high)) {
            sink.AddQuad({low, high, Uv({0, 0}), Uv({1, 1})}, color);
        }
    }
}

glm::vec4 UIImage::Fitted(const glm::vec4& rect) const {
    if (preserveAspect && sprite && (type == Type::Simple || type == Type::Filled)) {
        const glm::vec2 native = NativeSize();
        if (native.x > 0 && native.y > 0) {
            // The smaller scale lets the picture fit both ways: 200 by 100 in a square of 100
            // scales by 0.5 to 100 by 50, with 25 left free above and below. Absolute sizes keep
            // the scale positive for a mirrored rectangle.
            const float scale = std::min(std::abs(rect.z) / native.x, std::abs(rect.w) / native.y);
            const glm::vec2 size = native * scale;
            return {rect.x + (rect.z - size.x) * 0.5f, rect.y + (rect.w - size.y) * 0.5f, size.x, size.y};
        }
    }
    return rect;
}

glm::vec2 UIImage::PictureFraction(glm::vec2 local, const glm::vec4& given) const {
    const glm::vec4 rect = Fitted(given);
    // May fall outside 0 to 1 when the fitted picture is smaller than the given rectangle; Hits
    // rejects such points.
    glm::vec2 fraction = (local - glm::vec2(rect.x, rect.y)) / glm::vec2(rect.z, rect.w);
    if (type == Type::Tiled) {
        const glm::vec2 tile = NativeSize() / std::max(1e-3f, pixelsPerUnitMultiplier);
        if (tile.x > 0 && tile.y > 0) {
            // Only the position within a tile counts: 150 along tiles of 64 is 2.34375 tiles, so
            // the fraction is 0.34375.
            fraction = glm::fract((local - glm::vec2(rect.x, rect.y)) / tile);
        }
    } else if (type == Type::Sliced && sprite) {
        // Through the slices: the borders keep their size, the middle stretches.
        const glm::vec4 border = glm::any(glm::greaterThan(sliceBorder, glm::vec4(0))) ? sliceBorder : sprite->Border();
        // Canvas units for each texel of the border: at 50 pixels a unit and a multiplier of 1, a
        // texel covers 2. The lower limit on the multiplier avoids dividing by 0.
        const float perTexel = designPixelsPerUnit / sprite->PixelsPerUnit() / std::max(1e-3f, pixelsPerUnitMultiplier);
        const glm::vec2 texels(std::max(1.0f, sprite->Rect().z), std::max(1.0f, sprite->Rect().w));
        for (int axis = 0; axis < 2; ++axis) {
            const float low = border[axis] * perTexel, high = border[axis + 2] * perTexel;
            const float length = rect[axis + 2], at = local[axis] - rect[axis];
            // The border's share of the picture, as against its length on the canvas. Take 40
            // texels, borders of 10, one unit a texel and a length of 100: 5 lies in the low
            // border and gives 0.125, 30 gives 0.25 + 20 / 80 * 0.5 = 0.375, and 95 gives 0.875.
            const float lowShare = border[axis] / texels[axis], highShare = border[axis + 2] / texels[axis];
            if (at < low) {
                fraction[axis] = low > 0 ? at / low * lowShare : 0;
            } else if (at > length - high) {
                fraction[axis] = 1 - (high > 0 ? (length - at) / high * highShare : 0);
            } else {
                const float middle = length - low - high;
                fraction[axis] = lowShare + (middle > 0 ? (at - low) / middle : 0) * (1 - lowShare - highShare);
            }
        }
    }
    return fraction;
}

bool UIImage::Hits(glm::vec2 local, const glm::vec4& rect) {
    // Without a threshold or a texture the whole rectangle takes the touch, and no pixels are
    // looked up.
    if (alphaHitThreshold <= 0 || !sprite || !sprite->GetTexture()) {
        return true;
    }
    const glm::vec2 fraction = PictureFraction(local, rect);
    // Points in the margin left by a kept aspect are beside the picture and miss it.
    if (fraction.x < 0 || fraction.y < 0 || fraction.x > 1 || fraction.y > 1) {
        return false;
    }
    Interface* interface = Interface::OfRunningApplication();
    const std::shared_ptr<const Image> pixels = interface ? interface->Pixels(sprite->GetTexture()) : nullptr;
    if (!pixels || pixels->width <= 0 || pixels->height <= 0) {
        // Without its pixels the picture takes touches over its rectangle, as without a threshold.
        return true;
    }
    const glm::vec4 r = sprite->Rect();
    // The clamp is needed at the far edge: a fraction of 1 in a 64 texel wide picture gives column
    // 64, one past the last.
    const int x = std::clamp(static_cast<int>(r.x + fraction.x * r.z), 0, pixels->width - 1);
    const int y = std::clamp(static_cast<int>(r.y + (1 - fraction.y) * r.w), 0, pixels->height - 1);
    // Alpha is scaled from 0 to 255 down to 0 to 1: 128 gives about 0.502 and passes a threshold
    // of 0.5.
    return static_cast<float>(pixels->At(x, y).a) / 255.0f >= alphaHitThreshold;
}

void UIImage::AppendSliced(DrawSink& sink, const glm::vec4& rect, const Color& color) {
    const glm::vec2 texels(sprite->Rect().z, sprite->Rect().w);
    // One positive component is enough for sliceBorder to replace the sprite's border as a whole,
    // its zeros included.
    const glm::vec4 border = glm::any(glm::greaterThan(sliceBorder, glm::vec4(0))) ? sliceBorder : sprite->Border();
    const float perTexel = designPixelsPerUnit / sprite->PixelsPerUnit() / std::max(1e-3f, pixelsPerUnitMultiplier);
    // Left, bottom, right, top in canvas units, shrunk alike when the rectangle is too small for them.
    glm::vec4 edge = border * perTexel;
    const float across = edge.x + edge.z, up = edge.y + edge.w;
    // Edges of 20 and 40 in a width of 30 become 10 and 20. They keep their proportion and meet
    // without overlapping, and the middle column vanishes.
    if (across > std::abs(rect.z) && across > 0) {
        edge.x *= std::abs(rect.z) / across;
        edge.z *= std::abs(rect.z) / across;
    }
    if (up > std::abs(rect.w) && up > 0) {
        edge.y *= std::abs(rect.w) / up;
        edge.w *= std::abs(rect.w) / up;
    }
    const float xs[4] = {rect.x, rect.x + edge.x, rect.x + rect.z - edge.z, rect.x + rect.z};
    const float ys[4] = {rect.y, rect.y + edge.y, rect.y + rect.w - edge.w, rect.y + rect.w};
    const PixelGrid grid(sink);
    // Taken from the border in texels and not from the shrunk edges, so a small rectangle squeezes
    // the corners' picture instead of cutting it.
    const float fx[4] = {0, border.x / std::max(1.0f, texels.x), 1 - border.z / std::max(1.0f, texels.x), 1};
    const float fy[4] = {0, border.y / std::max(1.0f, texels.y), 1 - border.w / std::max(1.0f, texels.y), 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            glm::vec2 low(xs[column], ys[row]), high(xs[column + 1], ys[row + 1]);
            // Skips the middle when it isn't to be filled, and slices with no width or height,
            // such as those of a zero border.
            if ((row == 1 && column == 1 && !fillCenter) || low.x == high.x || low.y == high.y ||
                !grid.Snap(low, high)) {
                continue;
            }
            sink.AddQuad({low, high, Uv({fx[column], fy[row]}), Uv({fx[column + 1], fy[row + 1]})}, color);
        }
    }
}

void UIImage::AppendTiled(DrawSink& sink, const glm::vec4& rect, const Color& color) {
    const glm::vec2 tile = NativeSize() / std::max(1e-3f, pixelsPerUnitMultiplier);
    if (tile.x <= 0 || tile.y <= 0) {
        return;
    }
    const glm::vec2 size(std::abs(rect.z), std::abs(rect.w));
    // Cut tiles count as whole ones: a width of 150 in tiles of 64 counts 3.
    const glm::vec2 count = glm::ceil(size / tile);
    if (count.x * count.y > static_cast<float>(maximumTiles)) {
        // Too fine to tile: stretched once rather than stalling the frame.
        sink.AddQuad({{rect.x, rect.y}, {rect.x + rect.z, rect.y + rect.w}, Uv({0, 0}), Uv({1, 1})}, color);
        return;
    }
    // The edges of all tiles, put on whole pixels together so that neighbours meet without a seam.
    std::vector<float> xs, ys;
    // For that width the edges lie at 0, 64 and 128, and the one added after the loop at 150
    // closes the last tile. Its part of the picture is then 22 / 64, about 0.34.
    for (float x = 0; x < size.x; x += tile.x) {
        xs.push_back(rect.x + x);
    }
    xs.push_back(rect.x + size.x);
    for (float y = 0; y < size.y; y += tile.y) {
        ys.push_back(rect.y + y);
    }
    ys.push_back(rect.y + size.y);
    const PixelGrid grid(sink);
    for (size_t row = 0; row + 1 < ys.size(); ++row) {
        for (size_t column = 0; column + 1 < xs.size(); ++column) {
            // The last tile of a row or column is cut, and so is its picture. A whole one may come out a hair over
            // 1 from the float error of its edges, and a texture coordinate past 1 makes SDL refuse the whole run.
            const glm::vec2 part =
                glm::min(glm::vec2(1), glm::vec2(xs[column + 1] - xs[column], ys[row + 1] - ys[row]) / tile);
            glm::vec2 low(xs[column], ys[row]), high(xs[column + 1], ys[row + 1]);
            if (grid.Snap(low, high)) {
                // A cut tile shows the left and lower part of the picture, as fractions start at
                // the bottom left.
                sink.AddQuad({low, high, Uv({0, 0}), Uv(part)}, color);
            }
        }
    }
}

void UIImage::AppendFilled(DrawSink& sink, const glm::vec4& rect, const Color& color) {
    std::vector<Polygon> pieces;
    // An amount of 0 gives no pieces, so nothing reaches the sink.
    FillPolygons(fillMethod, fillOrigin, fillAmount, fillClockwise, pieces);
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    for (const Polygon& piece : pieces) {
        // The pieces share one vertex list, so each one's indices start from where its own points
        // begin.
        const auto first = static_cast<uint32_t>(vertices.size());
        for (glm::vec2 fraction : piece) {
            // Position and texture coordinate come from the same fraction, so the picture stays in
            // place while the fill grows over it.
            vertices.push_back({{rect.x + fraction.x * rect.z, rect.y + fraction.y * rect.w, 0}, Uv(fraction), color});
        }
        // A fan from the first point, which works because the pieces are convex: five points give
        // the triangles 0 1 2, 0 2 3 and 0 3 4.
        for (uint32_t i = 1; i + 1 < piece.size(); ++i) {
            indices.insert(indices.end(), {first, first + i, first + i + 1});
        }
    }
    if (!indices.empty()) {
        sink.AddTriangles(vertices, indices);
    }
}

void UIImage::Describe(TypeBuilder<UIImage>& type) {
    // Fields are bound to the members themselves, so a write through them passes neither the
    // setters' limits nor their call to Changed.
    type.Base<Graphic>()
        .Field("sprite", &UIImage::sprite)
        .Field("type", &UIImage::type)
        .Field("preserveAspect", &UIImage::preserveAspect)
        .Field("fillCenter", &UIImage::fillCenter)
        .Field("fillMethod", &UIImage::fillMethod)
        .Field("fillOrigin", &UIImage::fillOrigin)
        .Field("fillAmount", &UIImage::fillAmount)
        .Field("fillClockwise", &UIImage::fillClockwise)
        .Field("pixelsPerUnitMultiplier", &UIImage::pixelsPerUnitMultiplier)
        .Field("sliceBorder", &UIImage::sliceBorder)
        .Field("alphaHitThreshold", &UIImage::alphaHitThreshold)
        .Method("SetNativeSize", &UIImage::SetNativeSize);
}

} // namespace Engine
