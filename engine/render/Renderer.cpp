#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/core/ScopeGuard.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawBatch.h"
#include "engine/render/Drawable.h"
#include "engine/render/Light2D.h"
#include "engine/render/LightPass.h"
#include "engine/render/RendererBuffers.h"
#include "engine/render/ScreenLayer.h"
#include "engine/render/SdlHandles.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Engine {

namespace {

/// From a target's units (y up, `height` tall) to its pixels (y down), scaled and moved by a letterbox.
glm::mat4 TargetToPixels(float height, float scale, glm::vec2 offset) {
    glm::mat4 matrix(1);
    matrix[0][0] = scale;
    matrix[1][1] = -scale;
    matrix[3][0] = offset.x;
    matrix[3][1] = offset.y + height * scale;
    return matrix;
}

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(std::isfinite(value) ? value : 0.0f, 0.0f, 1.0f) * 255));
}

/// A depth that isn't a number would break the sort; it counts as 0.
float SortableDepth(const Camera& camera) {
    return std::isnan(camera.Depth()) ? 0.0f : camera.Depth();
}

SDL_Rect RoundRect(glm::vec4 edges) {
    const int left = static_cast<int>(std::lround(edges.x));
    const int top = static_cast<int>(std::lround(edges.y));
    return {left, top, static_cast<int>(std::lround(edges.z)) - left, static_cast<int>(std::lround(edges.w)) - top};
}

bool AnyLightOn(DrawRegistry& registry) {
    for (const auto& weak : registry.Lights()) {
        if (auto light = weak.lock(); light && light->IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

} // namespace

Renderer::Renderer(std::shared_ptr<Window> window, glm::vec2 screenSize)
    : window(std::move(window)), screenSize(glm::max(screenSize, glm::vec2(1))) {
    if (!this->window) {
        throw std::invalid_argument("a renderer needs a window");
    }
    buffers = std::make_unique<Buffers>(this->window);
}

Renderer::~Renderer() = default;

ScreenMapping Renderer::Mapping() const {
    return ScreenMapping(screenSize, glm::vec2(window->Size()), glm::vec2(window->PixelSize()));
}

void Renderer::SetSortingLayers(std::vector<std::string> names) {
    layers.Set(std::move(names));
    MarkChanged();
}

Renderer::Signature Renderer::Current() {
    return {registry->Version(), registry->ChangeSum(), window->Version(), manualChanges, window->PixelSize()};
}

bool Renderer::HasChanges() {
    return !shown || *shown != Current();
}

void Renderer::DrawFrame() {
    if (RefuseInsideDrawing()) {
        return;
    }
    stats = {};
    if (window->Minimised()) {
        return;
    }
    Signature now = Current();
    if (shown && *shown == now) {
        return;
    }
    shown = now;
    Draw(nullptr);
    UpdateVisibility();
}

std::optional<Image> Renderer::Capture() {
    if (RefuseInsideDrawing()) {
        return std::nullopt;
    }
    stats = {};
    shown = Current();
    Image image;
    Draw(&image);
    UpdateVisibility();
    if (image.pixels.empty()) {
        return std::nullopt;
    }
    return image;
}

void Renderer::DrawCamera(Camera& camera, glm::vec2 targetSize, const glm::mat4& toPixels, const glm::vec4& bounds,
                          const std::shared_ptr<TextureHandle>& surface) {
    SDL_Renderer* sdl = window->GetNative().renderer;
    const glm::vec4 rect = camera.TargetRect(targetSize);
    if (!(rect.z > 0 && rect.w > 0)) {
        return;
    }
    const glm::vec4 low = toPixels * glm::vec4(rect.x, rect.y + rect.w, 0, 1);
    const glm::vec4 high = toPixels * glm::vec4(rect.x + rect.z, rect.y, 0, 1);
    const glm::vec4 clip(std::max(low.x, bounds.x), std::max(low.y, bounds.y), std::min(high.x, bounds.z),
                         std::min(high.y, bounds.w));
    const SDL_Rect clipRect = RoundRect(clip);
    if (clipRect.w <= 0 || clipRect.h <= 0) {
        return;
    }
    int width = 0, height = 0;
    SDL_Texture* target = SDL_GetRenderTarget(sdl);
    if (target) {
        SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
    } else {
        SDL_GetRendererOutputSize(sdl, &width, &height);
    }
    const bool whole =
        clipRect.x <= 0 && clipRect.y <= 0 && clipRect.x + clipRect.w >= width && clipRect.y + clipRect.h >= height;
    SDL_RenderSetClipRect(sdl, &clipRect);
    if (camera.Clears() && whole) {
        // Over the whole target a clear does it, in one pass and whatever was there.
        const Color c = camera.ClearColor();
        SDL_SetRenderDrawColor(sdl, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
        SDL_RenderClear(sdl);
    } else if (camera.Clears()) {
        const Color c = camera.ClearColor();
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
        SDL_RenderFillRect(sdl, &clipRect);
    }
    const glm::mat4 worldToPixels = toPixels * camera.WorldToTarget(targetSize);
    DrawBatch& batch = buffers->batch;
    batch.BeginPass(clip, camera.Target());
    batch.AddWorld(*registry, layers, camera, worldToPixels, stats, drawnFrames);
    // Screen layers through this camera: its viewport stands for the whole screen, after its world.
    const glm::mat4 screenToPixels = toPixels * glm::mat4(rect.z / screenSize.x, 0, 0, 0, 0, rect.w / screenSize.y, 0,
                                                          0, 0, 0, 1, 0, rect.x, rect.y, 0, 1);
    for (const auto& layer : buffers->layers) {
        if (layer->GetCamera().TryGet() == &camera) {
            batch.AddScreenLayer(*layer, screenToPixels,
                                 {std::numeric_limits<int>::max(), layer->SortOrder(), 0, layer->Slot().sequence});
        }
    }
    const bool lit = buffers->lights.Begin(*registry, layers, camera, worldToPixels, clip, surface);
    batch.Finish(stats, lit ? &buffers->lights : nullptr);
    SDL_RenderSetClipRect(sdl, nullptr);
}

void Renderer::UpdateVisibility() {
    // Gathered first: a handler may switch drawers on and off, which changes the registry.
    std::vector<std::shared_ptr<Drawable>> changed;
    for (const auto& weak : registry->Drawables()) {
        auto drawable = weak.lock();
        if (drawable && (drawable->Slot().drawnIn == drawnFrames) != drawable->IsVisible()) {
            changed.push_back(std::move(drawable));
        }
    }
    for (const auto& drawable : changed) {
        if (drawable->IsActiveAndEnabled()) {
            drawable->SetVisible(!drawable->IsVisible());
        }
    }
}

bool Renderer::RefuseInsideDrawing() const {
    if (drawing) {
        Log::Error("a frame can't be drawn from inside the drawing of another");
    }
    return drawing;
}

void Renderer::Draw(Image* capture) {
    FlagScope guard(drawing);
    ++drawnFrames;
    Window::Native& native = window->GetNative();
    SDL_Renderer* sdl = native.renderer;
    stats.drawn = true;
    const ScreenMapping mapping = Mapping();
    const glm::vec4 box = mapping.Box();
    const glm::ivec2 pixelSize = window->PixelSize();

    auto& cameras = buffers->cameras;
    auto& screenLayers = buffers->layers;
    // Held for the frame only.
    ScopeGuard release([&] {
        cameras.clear();
        screenLayers.clear();
    });
    for (const auto& weak : registry->Cameras()) {
        if (auto camera = weak.lock(); camera && camera->OwnerRef()) {
            cameras.push_back(std::move(camera));
        }
    }
    for (const auto& weak : registry->ScreenLayers()) {
        if (auto layer = weak.lock(); layer && layer->OwnerRef() && layer->IsActiveAndEnabled()) {
            screenLayers.push_back(std::move(layer));
        }
    }
    // Into textures first, so that the screen shows them as drawn this frame; then by depth.
    std::sort(cameras.begin(), cameras.end(), [](const auto& a, const auto& b) {
        const bool aScreen = !a->Target(), bScreen = !b->Target();
        if (aScreen != bScreen) {
            return bScreen;
        }
        const float aDepth = SortableDepth(*a), bDepth = SortableDepth(*b);
        if (aDepth != bDepth) {
            return aDepth < bDepth;
        }
        return a->Slot().sequence < b->Slot().sequence;
    });

    // While a light is on, the screen's cameras draw into a texture that is copied to the window at the end.
    std::shared_ptr<TextureHandle> frame;
    if (AnyLightOn(*registry)) {
        if (!buffers->frame || buffers->frameSize != pixelSize) {
            buffers->frame = native.MakeTarget(pixelSize);
            buffers->frameSize = buffers->frame ? pixelSize : glm::ivec2(0);
        }
        frame = buffers->frame;
    }
    SDL_Texture* screen = frame ? frame->texture : nullptr;
    bool screenCleared = false;
    auto clearScreen = [&] {
        SDL_SetRenderTarget(sdl, screen);
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        screenCleared = true;
    };

    for (const auto& camera : cameras) {
        if (const auto& target = camera->Target()) {
            SDL_Texture* texture = target->IsTarget() ? native.Prepare(*target) : nullptr;
            if (!texture || SDL_SetRenderTarget(sdl, texture) != 0) {
                continue;
            }
            const glm::vec2 targetSize(target->Width(), target->Height());
            DrawCamera(*camera, targetSize, TargetToPixels(targetSize.y, 1, glm::vec2(0)), {0, 0, targetSize},
                       TextureAccess::Handle(*target));
        } else {
            // The first camera on the screen clears it whole, bars included, unless it covers all of it itself.
            if (!screenCleared &&
                !(camera->Clears() && box.x <= 0 && box.y <= 0 && box.z >= static_cast<float>(pixelSize.x) &&
                  box.w >= static_cast<float>(pixelSize.y) && camera->Viewport() == glm::vec4(0, 0, 1, 1))) {
                clearScreen();
            }
            screenCleared = true;
            SDL_SetRenderTarget(sdl, screen);
            DrawCamera(*camera, screenSize, TargetToPixels(screenSize.y, mapping.Scale(), glm::vec2(box)),
                       {box.x, box.y, box.x + box.z, box.y + box.w}, frame);
        }
    }
    if (!screenCleared) {
        clearScreen();
    }
    SDL_SetRenderTarget(sdl, nullptr);
    if (frame) {
        SDL_SetTextureBlendMode(frame->texture, SDL_BLENDMODE_NONE);
        frame->blend = SDL_BLENDMODE_NONE;
        SDL_RenderCopy(sdl, frame->texture, nullptr, nullptr);
    }

    // The overlays, over everything, within the screen's box.
    const glm::vec4 screenClip(box.x, box.y, box.x + box.z, box.y + box.w);
    const SDL_Rect screenRect = RoundRect(screenClip);
    SDL_RenderSetClipRect(sdl, &screenRect);
    DrawBatch& batch = buffers->batch;
    batch.BeginPass(screenClip, nullptr);
    const glm::mat4 overlayToPixels = TargetToPixels(screenSize.y, mapping.Scale(), glm::vec2(box));
    for (const auto& layer : screenLayers) {
        if (!layer->GetCamera()) {
            batch.AddScreenLayer(*layer, overlayToPixels, {0, layer->SortOrder(), 0, layer->Slot().sequence});
        }
    }
    batch.Finish(stats);
    SDL_RenderSetClipRect(sdl, nullptr);

    if (capture) {
        Image image(pixelSize.x, pixelSize.y);
        if (SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), pixelSize.x * 4) == 0) {
            *capture = std::move(image);
        } else {
            Log::Error("can't read the frame's pixels: {}", SDL_GetError());
        }
    }
    SDL_RenderPresent(sdl);
}

} // namespace Engine
