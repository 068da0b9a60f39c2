#pragma once

// Included only by this folder's sources.

#include "engine/render/DrawBatch.h"
#include "engine/render/LightPass.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlHandles.h"

#include <memory>
#include <vector>

namespace Engine {

/// What the renderer keeps from frame to frame so that a steady frame allocates nothing.
struct Renderer::Buffers {
    explicit Buffers(const std::shared_ptr<Window>& window) : batch(window), lights(window) {}

    DrawBatch batch;
    LightPass lights;
    std::vector<std::shared_ptr<Camera>> cameras;
    std::vector<std::shared_ptr<ScreenLayer>> layers;
    /// The screen is drawn into this while lights are on, since lights read back what is beneath them.
    std::shared_ptr<TextureHandle> frame;
    glm::ivec2 frameSize{0};
};

} // namespace Engine
