/*
 * Turns the sprites one camera shows into quads in pixels, sorts them and hands them to SDL. Draw
 * first gathers: a sprite in view adds its corners to one shared vertex array through Stage, and
 * an item that records its range there, its texture handle, blend and sort key. Only the items are
 * then sorted; their ranges are copied in that order into the batch, which Flush sends whenever
 * the texture or blend changes. The items refer to vertices and handles by index, so neither array
 * may be reordered or cleared before the last Flush.
 */
#include "engine/render/SpriteBatch.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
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

// Anything that isn't finite becomes 0, positive infinity included; 0.5 becomes 127.5 and rounds
// to 128.
Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(std::isfinite(value) ? value : 0.0f, 0.0f, 1.0f) * 255));
}

/// The software renderer's triangles go wrong (and may read outside the texture) once their pixel area times the
/// texture's side nears 2^29; a quad that can't be drawn as a plain rectangle is cut to stay well below.
constexpr float triangleLimit = 268435456.0f;
/// Beyond this many pieces a side, a quad is left out rather than cut.
constexpr float maximumPieces = 64;

} // namespace

// The bounds are widened before the size test, so a quad that is refused still counts when the
// caller decides whether the sprite is in view.
bool SpriteBatch::Stage(const SpriteQuad& quad, const glm::mat4& toPixels, SDL_Color color, float textureSide,
                        const glm::vec4& clip, glm::vec2& low, glm::vec2& high) {
    // Top left, top right, bottom right, bottom left: the order in which SDL sees an unturned quad as a rectangle
    // and copies it rather than drawing two triangles.
    const glm::vec2 corners[4] = {{quad.min.x, quad.max.y}, quad.max, {quad.max.x, quad.min.y}, quad.min};
    const glm::vec2 uvs[4] = {
        {quad.uvAtMin.x, quad.uvAtMax.y}, quad.uvAtMax, {quad.uvAtMax.x, quad.uvAtMin.y}, quad.uvAtMin};
    glm::vec2 at[4];
    for (int i = 0; i < 4; ++i) {
        at[i] = glm::vec2(toPixels * glm::vec4(corners[i], 0, 1));
    }
    const glm::vec2 quadLow = glm::min(glm::min(at[0], at[1]), glm::min(at[2], at[3]));
    const glm::vec2 quadHigh = glm::max(glm::max(at[0], at[1]), glm::max(at[2], at[3]));
    low = glm::min(low, quadLow);
    high = glm::max(high, quadHigh);

    // Holds for moved, scaled and mirrored quads, but not for a quarter turn, whose top edge runs
    // vertically.
    const bool rectangle = at[0].y == at[1].y && at[1].x == at[2].x && at[2].y == at[3].y && at[3].x == at[0].x;
    const glm::vec2 extent = quadHigh - quadLow;
    // Measured on the box around the quad, which for a turned quad is larger than the quad itself.
    const float load = extent.x * extent.y * textureSide;
    if (textureSide <= 0 || rectangle || load <= triangleLimit) {
        for (int i = 0; i < 4; ++i) {
            staged.push_back({{at[i].x, at[i].y}, color, {uvs[i].x, uvs[i].y}});
        }
        return true;
    }
    // A 1024x1024 box with a 4096-texel side has a load of 2^32, 16 times the limit: 4 pieces a
    // side, each with a sixteenth of the area and so right at the limit.
    const float pieces = std::ceil(std::sqrt(load / triangleLimit));
    // Negated so that a load that isn't a number is refused as well.
    if (!(pieces <= maximumPieces)) {
        return false;
    }
    const glm::vec2 span = quad.max - quad.min;
    const glm::vec2 uvSpan = quad.uvAtMax - quad.uvAtMin;
    glm::vec2 pieceLow, pieceHigh;
    for (float row = 0; row < pieces; ++row) {
        for (float column = 0; column < pieces; ++column) {
            const glm::vec2 from = glm::vec2(column, row) / pieces;
            const glm::vec2 to = glm::vec2(column + 1, row + 1) / pieces;
            const SpriteQuad part{quad.min + span * from, quad.min + span * to, quad.uvAtMin + uvSpan * from,
                                  quad.uvAtMin + uvSpan * to};
            // Reset for each piece to an inside-out box, which the first corners replace.
            pieceLow = glm::vec2(std::numeric_limits<float>::infinity());
            pieceHigh = -pieceLow;
            const size_t before = staged.size();
            // A side of 0 keeps the piece from being cut again, so the recursion is one level
            // deep. Its bounds go to the piece's own variables, since the caller's already cover
            // the whole quad.
            Stage(part, toPixels, color, 0, clip, pieceLow, pieceHigh);
            // Pieces out of view are dropped here, since the whole quad was not.
            if (!(pieceHigh.x > clip.x && pieceLow.x < clip.z && pieceHigh.y > clip.y && pieceLow.y < clip.w)) {
                staged.resize(before);
            }
        }
    }
    return true;
}

void SpriteBatch::Draw(Window::Native& native, DrawRegistry& registry, const SortingLayers& layers,
                       const Camera& camera, const glm::mat4& worldToPixels, const glm::vec4& clip, FrameStats& stats) {
    items.clear();
    staged.clear();
    handles.clear();
    for (const auto& weak : registry.Renderers()) {
        auto renderer = weak.lock();
        auto owner = renderer ? renderer->OwnerRef().Pin() : nullptr;
        // Sprites that are disabled or on a layer this camera doesn't show leave here without
        // being counted as culled.
        if (!owner || !renderer->IsActiveAndEnabled() || !camera.Shows(owner->Layer())) {
            continue;
        }
        const std::shared_ptr<Sprite>& sprite = renderer->GetSprite();
        // A camera can't draw a texture into itself.
        if (!sprite || !sprite->GetTexture() || sprite->GetTexture() == camera.Target()) {
            continue;
        }
        local.clear();
        if (!BuildSpriteQuads(*sprite, renderer->GetDrawMode(), renderer->Size(), renderer->FlipX(), renderer->FlipY(),
                              local)) {
            renderer->ReportTooManyTiles();
            continue;
        }
        if (local.empty()) {
            continue;
        }

        const glm::mat4& world = owner->LocalToWorld();
        const glm::mat4 toPixels = worldToPixels * world;
        const Color tint = renderer->GetColor() * renderer->MaterialColor();
        const SDL_Color color{Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a)};
        const Texture& texture = *sprite->GetTexture();
        const float side = static_cast<float>(std::max(texture.Width(), texture.Height()));
        const size_t first = staged.size();
        // One box for all the sprite's quads: a sliced or tiled sprite is culled as a whole, and
        // with any part in view its uncut quads all stay.
        glm::vec2 low(std::numeric_limits<float>::infinity());
        glm::vec2 high(-std::numeric_limits<float>::infinity());
        bool whole = true;
        for (const SpriteQuad& quad : local) {
            // Stage stands before the && so that the remaining quads are still staged after one
            // was refused.
            whole = Stage(quad, toPixels, color, native.software ? side : 0, clip, low, high) && whole;
        }
        if (!whole && !reportedOversize) {
            // Logged once in the life of this batch, not once a frame.
            reportedOversize = true;
            Log::Error("{}: too large on the screen for the software renderer; parts are left out", renderer->Label());
        }
        // Written so that a bound that isn't a number culls too.
        if (!(high.x > clip.x && low.x < clip.z && high.y > clip.y && low.y < clip.w)) {
            staged.resize(first);
            ++stats.culled;
            continue;
        }
        // Nothing is staged when the quads were refused or their pieces all fell outside the view.
        // Prepare comes after culling, so a sprite out of view doesn't cause its texture to be
        // uploaded here.
        if (staged.size() == first || !native.Prepare(*sprite->GetTexture())) {
            staged.resize(first);
            continue;
        }
        handles.push_back(TextureAccess::Handle(*sprite->GetTexture()));
        // A depth that isn't a number compares false with everything, and std::sort needs a
        // consistent order.
        const float z = std::isnan(world[3].z) ? 0.0f : world[3].z;
        items.push_back({{renderer->SortingLayerIndex(layers), renderer->Order(), z, renderer->Slot().sequence},
                         first,
                         (staged.size() - first) / 4,
                         handles.size() - 1,
                         ToSdl(renderer->Blend())});
    }

    // std::sort doesn't keep equal items in their order, so ties have to be settled within the
    // key, which is why it carries the slot's sequence.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return DrawsBefore(a.key, b.key); });
    batch.clear();
    size_t current = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    for (const Item& item : items) {
        // Compares the handles, not their indices, since each item has its own index even when
        // textures are shared. With one blend, textures A, A, B, A make three calls: the last A
        // can't join the first two without passing below B.
        if (!batch.empty() && (handles[item.handle] != handles[current] || item.blend != blend)) {
            Flush(native, current, blend, stats);
        }
        // Set after the flush, which still needs the texture and blend of the run that just ended.
        current = item.handle;
        blend = item.blend;
        const auto from = staged.begin() + static_cast<std::ptrdiff_t>(item.firstVertex);
        batch.insert(batch.end(), from, from + static_cast<std::ptrdiff_t>(item.quadCount * 4));
        stats.quads += static_cast<int>(item.quadCount);
    }
    // The last run has no following item to send it.
    if (!batch.empty()) {
        Flush(native, current, blend, stats);
    }
    // The handles are not kept past the frame: a texture released meanwhile goes at once.
    handles.clear();
}

void SpriteBatch::Flush(Window::Native& native, size_t handleIndex, SDL_BlendMode blend, FrameStats& stats) {
    TextureHandle& handle = *handles[handleIndex];
    // The handle remembers the blend last set here, so SDL is told only of a change.
    if (handle.blend != blend) {
        SDL_SetTextureBlendMode(handle.texture, blend);
        handle.blend = blend;
    }
    const size_t quads = batch.size() / 4;
    // Every quad takes the same two triangles; the pattern grows to the largest batch seen and stays.
    while (indices.size() < quads * 6) {
        // With 12 indices present, two quads are covered: the base is 12 / 6 * 4 = 8 and the third
        // quad gets 8, 9, 10, 10, 11, 8.
        const int base = static_cast<int>(indices.size() / 6 * 4);
        for (int corner : {0, 1, 2, 2, 3, 0}) {
            indices.push_back(base + corner);
        }
    }
    if (SDL_RenderGeometry(native.renderer, handle.texture, batch.data(), static_cast<int>(batch.size()),
                           indices.data(), static_cast<int>(quads * 6)) != 0) {
        Log::Error("drawing {} sprites failed: {}", quads, SDL_GetError());
    }
    ++stats.drawCalls;
    // Emptied after a failed call too; otherwise these quads would go out again with the next
    // run's texture.
    batch.clear();
}

} // namespace Engine
