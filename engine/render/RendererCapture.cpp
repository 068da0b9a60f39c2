#include "engine/core/Log.h"
#include "engine/core/ScopeGuard.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawBatch.h"
#include "engine/render/LightPass.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererBuffers.h"
#include "engine/render/ScreenLayer.h"
#include "engine/render/SdlHandles.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace Engine {

// The renderer's parts that serve captures, kept apart from the frame's drawing.

std::optional<Image> Renderer::CaptureCamera(const Camera& camera, std::optional<glm::ivec2> size) {
    if (RefuseInsideDrawing()) {
        return std::nullopt;
    }
    if (!camera.OwnerRef()) {
        Log::Error("a camera whose object is gone can't be captured");
        return std::nullopt;
    }
    FlagScope guard(drawing);
    Window::Native& native = window->GetNative();
    SDL_Renderer* sdl = native.renderer;
    // The capture is the camera's part of its target: its viewport, filling the picture.
    const glm::vec4 viewport = camera.Viewport();
    if (!(viewport.z > 0 && viewport.w > 0)) {
        Log::Error("{}: a camera with an empty viewport can't be captured", camera.Label());
        return std::nullopt;
    }
    if (!size) {
        const glm::vec4 box = Mapping().Box();
        const glm::vec2 whole =
            camera.Target() ? glm::vec2(camera.Target()->Width(), camera.Target()->Height()) : glm::vec2(box.z, box.w);
        size = glm::ivec2(std::lround(whole.x * viewport.z), std::lround(whole.y * viewport.w));
    }
    if (size->x <= 0 || size->y <= 0 || size->x > 16384 || size->y > 16384) {
        Log::Error("{}: can't capture a picture of {}x{}", camera.Label(), size->x, size->y);
        return std::nullopt;
    }
    auto surface = native.MakeTarget(*size);
    if (!surface) {
        return std::nullopt;
    }
    // The frame's figures and the window's target stay as they were.
    const FrameStats kept = stats;
    ScopeGuard restore([&] {
        stats = kept;
        buffers->layers.clear();
        SDL_SetRenderTarget(sdl, nullptr);
    });
    buffers->layers.clear();
    for (const auto& weak : registry->ScreenLayers()) {
        if (auto layer = weak.lock(); layer && layer->OwnerRef() && layer->IsActiveAndEnabled()) {
            buffers->layers.push_back(std::move(layer));
        }
    }
    SDL_SetRenderTarget(sdl, surface->texture);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
    SDL_RenderClear(sdl);
    // A target of which the viewport is exactly the picture: larger by the viewport's share, and moved so that the
    // viewport's corner lands on the picture's.
    const glm::vec2 targetSize = glm::vec2(*size) / glm::vec2(viewport.z, viewport.w);
    glm::mat4 toPixels(1);
    toPixels[1][1] = -1;
    toPixels[3][0] = -viewport.x * targetSize.x;
    toPixels[3][1] = (viewport.y + viewport.w) * targetSize.y;
    // Drawing needs the camera as the registry holds it; one that isn't enabled still draws here.
    auto pinned = std::const_pointer_cast<Camera>(std::static_pointer_cast<const Camera>(camera.shared_from_this()));
    DrawCamera(*pinned, targetSize, toPixels, {0, 0, glm::vec2(*size)}, surface);
    Image image(size->x, size->y);
    if (SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), size->x * 4) != 0) {
        Log::Error("{}: can't read the captured pixels: {}", camera.Label(), SDL_GetError());
        return std::nullopt;
    }
    return image;
}

std::optional<Image> Renderer::ReadTexture(const std::shared_ptr<Texture>& texture, glm::ivec2 size) {
    if (!texture) {
        return std::nullopt;
    }
    if (size.x <= 0 || size.y <= 0 || size.x > 16384 || size.y > 16384) {
        Log::Error("{}: can't read a picture of {}x{}", texture->Path().empty() ? "a texture" : texture->Path(), size.x,
                   size.y);
        return std::nullopt;
    }
    return window->GetNative().Read(*texture, size);
}

} // namespace Engine
