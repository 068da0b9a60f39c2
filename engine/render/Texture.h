#pragma once

#include "engine/core/Asset.h"
#include "engine/render/Image.h"

#include <memory>

namespace Engine {

struct TextureHandle;
struct TextureAccess;

/// A picture the renderer can draw from, or a surface a camera draws into. Its pixels wait in memory until it is
/// first drawn, on the main thread; then they move to the renderer and the memory copy goes.
class Texture final : public Asset {
public:
    static std::shared_ptr<Texture> FromImage(Image image);
    /// A blank texture that a camera can draw into and sprites can show.
    static std::shared_ptr<Texture> MakeTarget(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsTarget() const { return target; }
    /// The pixels still held in memory: null once they moved to the renderer, and for a target.
    const std::shared_ptr<const Image>& MemoryImage() const { return image; }
    /// True once the renderer has it; false again if the renderer went away.
    bool IsUploaded() const;

private:
    friend struct TextureAccess;

    int width = 0;
    int height = 0;
    bool target = false;
    /// Set when the renderer refused it, so that the refusal is logged once.
    bool failed = false;
    std::shared_ptr<const Image> image;
    std::shared_ptr<TextureHandle> handle;
};

} // namespace Engine
