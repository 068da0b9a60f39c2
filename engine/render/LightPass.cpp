/*
 * Lights a picture by drawing a copy of it back over itself. Begin comes first for each pass and
 * picks and sorts the lights; ApplyBelow then walks that list once, with `next` as its cursor, and
 * hands each run of lights that is due to Apply. Apply copies the lit region aside, scales the
 * view for global lights, then has AddDisc build a mesh for each point light and CutDiscs trim
 * them all to the region for a single geometry call. Mesh positions are surface pixels, while
 * texture coordinates are relative to the copy, whose texture is kept between calls.
 */
#include "engine/render/LightPass.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawBatch.h"
#include "engine/render/Light2D.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace Engine {
namespace {

constexpr int segments = 32;
constexpr int falloffRings = 4;
/// Light is added in passes of at most full colour, since vertex colours stop at 1.
constexpr int maximumPasses = 8;
/// On the software renderer, pieces of the copy's triangles stay below this many pixels across.
constexpr float softwareRadius = 1500;

float Strength(float intensity) {
    return std::isfinite(intensity) ? std::max(intensity, 0.0f) : 0.0f;
}

Uint8 Channel(float value) {
    // The finite check comes first, since clamp lets NaN through and lround has no defined result
    // for it.
    return static_cast<Uint8>(std::lround(std::clamp(std::isfinite(value) ? value : 0.0f, 0.0f, 1.0f) * 255));
}

/// Full at the inner radius, nothing at the outer, easing out at both ends.
float Falloff(float t) {
    // Halfway gives 0.5; a quarter of the way gives 1 - 0.0625 × 2.5 = 0.84, so the fade starts
    // slowly.
    return 1 - t * t * (3 - 2 * t);
}

int Passes(float amount) {
    // An amount of 2.5 takes 3 passes of about 0.83 each. Beyond 8 no passes are added and each
    // channel is held at full, so the added light levels off.
    return std::clamp(static_cast<int>(std::ceil(amount)), 1, maximumPasses);
}

} // namespace

LightPass::LightPass(std::shared_ptr<Window> window) : window(std::move(window)) {}

bool LightPass::Begin(DrawRegistry& registry, const SortingLayers& layers, const Camera& camera,
                      const glm::mat4& toPixels, const glm::vec4& passClip, std::shared_ptr<TextureHandle> target) {
    // Reset before the early return, so that ApplyBelow finds no lights left from the pass before
    // when there is no surface.
    lights.clear();
    next = 0;
    surface = std::move(target);
    worldToPixels = toPixels;
    clip = passClip;
    if (!surface) {
        return false;
    }
    for (const auto& weak : registry.Lights()) {
        auto light = weak.lock();
        auto owner = light ? light->OwnerRef().Pin() : nullptr;
        // An expired light gives a null owner, so testing the owner first also guards the uses of
        // `light` after it.
        if (!owner || !light->IsActiveAndEnabled() || !camera.Shows(owner->Layer())) {
            continue;
        }
        if (light->Kind() == LightKind::Point) {
            // Written as "not greater than 0" so that a NaN radius is refused too.
            if (!(Strength(light->Intensity()) > 0) || !(light->Radius() > 0) || !std::isfinite(light->Radius())) {
                continue;
            }
            // The square around the light is projected corner by corner and boxed again, so the
            // test still covers the light when the camera is rotated.
            const glm::vec3 centre = owner->Position();
            glm::vec2 low(INFINITY), high(-INFINITY);
            for (glm::vec3 offset :
                 {glm::vec3(-1, -1, 0), glm::vec3(1, -1, 0), glm::vec3(1, 1, 0), glm::vec3(-1, 1, 0)}) {
                const glm::vec2 at = glm::vec2(worldToPixels * glm::vec4(centre + offset * light->Radius(), 1));
                low = glm::min(low, at);
                high = glm::max(high, at);
            }
            if (!(high.x > clip.x && low.x < clip.z && high.y > clip.y && low.y < clip.w)) {
                continue;
            }
        }
        // A braced list is evaluated from left to right, so `light` is read for its layer and
        // sequence before it is moved from; the move has to stay last.
        lights.push_back({light->SortingLayerIndex(layers), light->Slot().sequence, std::move(light)});
    }
    // Layer order lets ApplyBelow take lights from the front. The sequence settles ties, since
    // std::sort does not keep the order of equals.
    std::sort(lights.begin(), lights.end(), [](const Entry& a, const Entry& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.sequence < b.sequence;
    });
    return !lights.empty();
}

// With lights on layers 0, 0 and 2, a call with 1 applies the first two, a call with 2 none, and a
// call with 3 the last. Calls must come with rising layers, and the highest light needs a call
// with a greater number than its own.
void LightPass::ApplyBelow(int layer, DrawBatch& batch, FrameStats& stats) {
    if (next >= lights.size() || lights[next].layer >= layer) {
        return;
    }
    size_t end = next;
    while (end < lights.size() && lights[end].layer < layer) {
        ++end;
    }
    // What the lights brighten must be on the surface before it is copied.
    batch.Flush(stats);
    Apply(next, end, stats);
    next = end;
}

void LightPass::Apply(size_t from, size_t to, FrameStats& stats) {
    Window::Native& native = window->GetNative();
    SDL_Renderer* renderer = native.renderer;
    int surfaceWidth = 0, surfaceHeight = 0;
    SDL_QueryTexture(surface->texture, nullptr, nullptr, &surfaceWidth, &surfaceHeight);

    // The part of the surface the lights reach, copied aside before anything is added.
    glm::vec3 globalSum(0);
    bool global = false;
    glm::vec2 low(INFINITY), high(-INFINITY);
    for (size_t i = from; i < to; ++i) {
        const Light2D& light = *lights[i].light;
        if (light.Kind() == LightKind::Global) {
            global = true;
            const Color c = light.GetColor();
            globalSum += glm::vec3(c.r, c.g, c.b) * Strength(light.Intensity());
            continue;
        }
        const glm::vec3 centre = light.Owner().Position();
        for (glm::vec3 offset : {glm::vec3(-1, -1, 0), glm::vec3(1, -1, 0), glm::vec3(1, 1, 0), glm::vec3(-1, 1, 0)}) {
            const glm::vec2 at = glm::vec2(worldToPixels * glm::vec4(centre + offset * light.Radius(), 1));
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
    }
    if (global) {
        low = {clip.x, clip.y};
        high = {clip.z, clip.w};
    }
    // Rounded outwards to whole pixels and then held to the surface: a box from 10.4 to 20.2
    // covers pixels 10 up to, but not including, 21.
    const int left = std::max(static_cast<int>(std::floor(std::max(low.x, clip.x))), 0);
    const int top = std::max(static_cast<int>(std::floor(std::max(low.y, clip.y))), 0);
    const int right = std::min(static_cast<int>(std::ceil(std::min(high.x, clip.z))), surfaceWidth);
    const int bottom = std::min(static_cast<int>(std::ceil(std::min(high.y, clip.w))), surfaceHeight);
    if (right <= left || bottom <= top) {
        return;
    }
    const SDL_Rect region{left, top, right - left, bottom - top};
    // Width and height grow separately: a 300×100 region followed by a 100×300 one makes a 300×300
    // copy. The copy may thus be larger than the region, which is why texture coordinates are
    // divided by copySize and not by the region's size.
    if (!copy || copySize.x < region.w || copySize.y < region.h) {
        copySize = glm::max(copySize, glm::ivec2(region.w, region.h));
        copy = native.MakeTarget(copySize);
        if (!copy) {
            // Zeroed so that the next call tries again; the lights of this call are passed over.
            copySize = glm::ivec2(0);
            return;
        }
        // The copy is drawn back pixel for pixel; filtering could mix in old texels from beside
        // the region.
        SDL_SetTextureScaleMode(copy->texture, SDL_ScaleModeNearest);
    }
    const SDL_Rect atCopy{0, 0, region.w, region.h};
    SDL_Rect passClip;
    // Read before the render target changes, because the switch drops the clip rectangle; it is
    // put back once the surface is the target again.
    const bool clipped = SDL_RenderIsClipEnabled(renderer);
    SDL_RenderGetClipRect(renderer, &passClip);
    SDL_SetRenderTarget(renderer, copy->texture);
    SDL_SetTextureBlendMode(surface->texture, SDL_BLENDMODE_NONE);
    surface->blend = SDL_BLENDMODE_NONE;
    SDL_RenderCopy(renderer, surface->texture, &region, &atCopy);
    SDL_SetRenderTarget(renderer, surface->texture);
    SDL_RenderSetClipRect(renderer, clipped ? &passClip : nullptr);

    if (global) {
        // The view scaled by the sum: darkened by what is below 1, brightened by the copy for what is above.
        const glm::vec3 down = glm::min(globalSum, glm::vec3(1));
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_MOD);
        SDL_SetRenderDrawColor(renderer, Channel(down.r), Channel(down.g), Channel(down.b), 255);
        SDL_RenderFillRect(renderer, &region);
        ++stats.drawCalls;
        // With a sum of (0.5, 1, 1.5) the fill halves red and leaves green and blue, and the copy
        // then adds half of the original blue.
        const glm::vec3 up = glm::max(globalSum - glm::vec3(1), glm::vec3(0));
        const float most = std::max(up.r, std::max(up.g, up.b));
        if (most > 0) {
            const int passes = Passes(most);
            const glm::vec3 share = up / static_cast<float>(passes);
            SDL_SetTextureBlendMode(copy->texture, SDL_BLENDMODE_ADD);
            SDL_SetTextureColorMod(copy->texture, Channel(share.r), Channel(share.g), Channel(share.b));
            for (int pass = 0; pass < passes; ++pass) {
                SDL_RenderCopy(renderer, copy->texture, &atCopy, &region);
                ++stats.drawCalls;
            }
            // Back to neutral, so that the tint doesn't linger on a texture that is used again.
            SDL_SetTextureColorMod(copy->texture, 255, 255, 255);
        }
    }

    // The copy predates the global scaling, so point lights add the unscaled picture: under a
    // global sum of 0.2, a white light of intensity 1 brings its centre to 0.2 + 1 = 1.2 times the
    // original.
    discVertices.clear();
    discIndices.clear();
    for (size_t i = from; i < to; ++i) {
        const Light2D& light = *lights[i].light;
        if (light.Kind() == LightKind::Point) {
            const int passes = Passes(Strength(light.Intensity()));
            for (int pass = 0; pass < passes; ++pass) {
                AddDisc(light, {left, top}, copySize, 1.0f / static_cast<float>(passes));
            }
        }
    }
    CutDiscs(region, copySize);
    if (!indices.empty()) {
        SDL_SetTextureBlendMode(copy->texture, SDL_BLENDMODE_ADD);
        if (SDL_RenderGeometry(renderer, copy->texture, vertices.data(), static_cast<int>(vertices.size()),
                               indices.data(), static_cast<int>(indices.size())) != 0) {
            Log::Error("drawing {} triangles of light failed: {}", indices.size() / 3, SDL_GetError());
        }
        ++stats.drawCalls;
    }
}

void LightPass::CutDiscs(const SDL_Rect& region, glm::vec2 size) {
    // A disc reaching past the copied region (past the edge of the view, say) would read the copy outside its
    // texture, and SDL refuses the whole call when any texture coordinate lies outside it.
    vertices.clear();
    indices.clear();
    // Vertices shared by triangles that lie wholly inside are copied once and found again here;
    // cut pieces get vertices of their own.
    kept.assign(discVertices.size(), -1);
    const glm::vec2 low(static_cast<float>(region.x), static_cast<float>(region.y));
    const glm::vec2 high = low + glm::vec2(static_cast<float>(region.w), static_cast<float>(region.h));
    auto inside = [&](const SDL_Vertex& v) {
        return v.position.x >= low.x && v.position.x <= high.x && v.position.y >= low.y && v.position.y <= high.y;
    };
    regionClip.Clear();
    const ClipRegion whole = ClipRegion::Of({low, glm::vec2(high.x, low.y), high, glm::vec2(low.x, high.y)});
    regionClip.Push(std::span(&whole, 1));
    for (size_t t = 0; t + 2 < discIndices.size(); t += 3) {
        const int* corner = &discIndices[t];
        if (inside(discVertices[corner[0]]) && inside(discVertices[corner[1]]) && inside(discVertices[corner[2]])) {
            for (int k = 0; k < 3; ++k) {
                int& at = kept[corner[k]];
                if (at < 0) {
                    at = static_cast<int>(vertices.size());
                    vertices.push_back(discVertices[corner[k]]);
                }
                indices.push_back(at);
            }
            continue;
        }
        ClipPolygon triangle;
        triangle.count = 3;
        for (int k = 0; k < 3; ++k) {
            const SDL_Vertex& v = discVertices[corner[k]];
            triangle.corners[k] = {{v.position.x, v.position.y},
                                   {v.tex_coord.x, v.tex_coord.y},
                                   glm::vec4(v.color.r, v.color.g, v.color.b, v.color.a) / 255.0f};
        }
        regionClip.Clip(triangle, [&](const ClipPolygon& piece) {
            const int first = static_cast<int>(vertices.size());
            for (int k = 0; k < piece.count; ++k) {
                const ClipVertex& c = piece.corners[k];
                // Recomputed from the position held to the region, so that rounding can't step outside the copy.
                const glm::vec2 at = glm::clamp(c.position, low, high);
                const glm::vec2 uv = (at - low) / size;
                vertices.push_back({{at.x, at.y},
                                    {Channel(c.color.r), Channel(c.color.g), Channel(c.color.b), Channel(c.color.a)},
                                    {uv.x, uv.y}});
            }
            // A piece can have more than three corners and is split as a fan around its first:
            // five corners make three triangles.
            for (int k = 1; k + 1 < piece.count; ++k) {
                indices.insert(indices.end(), {first, first + k, first + k + 1});
            }
        });
    }
}

void LightPass::AddDisc(const Light2D& light, glm::vec2 copyOrigin, glm::vec2 size, float share) {
    const glm::vec3 centre = light.Owner().Position();
    const float radius = light.Radius();
    // An inner radius equal to the radius puts the fading rings on top of each other, which leaves
    // a hard edge.
    const float inner = std::clamp(std::isfinite(light.InnerRadius()) ? light.InnerRadius() : 0.0f, 0.0f, radius);
    const Color c = light.GetColor();
    const glm::vec3 full = glm::vec3(c.r, c.g, c.b) * Strength(light.Intensity()) * share;
    auto vertex = [&](glm::vec3 world, float strength) {
        const glm::vec2 at = glm::vec2(worldToPixels * glm::vec4(world, 1));
        const glm::vec2 uv = (at - copyOrigin) / size;
        const glm::vec3 rgb = full * strength;
        discVertices.push_back({{at.x, at.y}, {Channel(rgb.r), Channel(rgb.g), Channel(rgb.b), 255}, {uv.x, uv.y}});
    };
    // Finer on the software renderer when the light is very large, so that no triangle grows too big for it.
    const float pixelRadius = glm::length(glm::vec2(worldToPixels[0])) * radius;
    const int detail =
        window->GetNative().software ? std::clamp(static_cast<int>(std::ceil(pixelRadius / softwareRadius)), 1, 8) : 1;
    const int around = segments * detail;
    // The discs share one buffer, so this disc's indices count from where its own vertices begin.
    const int first = static_cast<int>(discVertices.size());
    vertex(centre, 1);
    int rings = 0;
    auto ring = [&](float at, float strength) {
        for (int k = 0; k < around; ++k) {
            const float angle = 6.2831853f * static_cast<float>(k) / static_cast<float>(around);
            vertex(centre + glm::vec3(std::cos(angle), std::sin(angle), 0) * at, strength);
        }
        ++rings;
    };
    if (inner > 0) {
        ring(inner, 1);
    }
    // At detail 1 and an inner radius of 0, rings lie at 0.25, 0.5, 0.75 and 1 of the radius, with
    // strengths 0.84, 0.5, 0.16 and 0.
    const int steps = falloffRings * detail;
    for (int step = 1; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        ring(inner + (radius - inner) * t, Falloff(t));
    }
    for (int k = 0; k < around; ++k) {
        // Wraps, so that the last vertex of a ring joins the first. This `next` hides the member
        // of the same name.
        const int next = (k + 1) % around;
        discIndices.insert(discIndices.end(), {first, first + 1 + k, first + 1 + next});
        for (int r = 0; r + 1 < rings; ++r) {
            // With `first` at 0 and 32 vertices around, ring 0 starts at vertex 1 and ring 1 at
            // 33; each quad between them becomes two triangles.
            const int a = first + 1 + r * around, b = a + around;
            discIndices.insert(discIndices.end(), {a + k, b + k, b + next, b + next, a + next, a + k});
        }
    }
}

} // namespace Engine
