#pragma once

#include "engine/core/Asset.h"
#include "engine/render/Texture.h"

#include <glm/glm.hpp>

#include <memory>

namespace Engine {

/// A region of a texture drawn as one picture: where it is in the texture, which of its points sits on the object's
/// origin, how many texels make a world unit, and the border that stays unstretched when it is drawn sliced.
class Sprite final : public Asset {
public:
    /// Pictures in the pack are rasterised at half the design size: 50 texels a world unit.
    static constexpr float defaultPixelsPerUnit = 50;

    /// `rect` is x, y, width and height in texels from the texture's top left; `pivot` runs from 0 at the lower
    /// left to 1 at the upper right; `border` is left, bottom, right and top in texels. Out-of-range values are
    /// clamped to the texture.
    static std::shared_ptr<Sprite> Make(std::shared_ptr<Texture> texture, glm::vec4 rect,
                                        glm::vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = defaultPixelsPerUnit,
                                        glm::vec4 border = glm::vec4(0));
    /// The whole texture, centred.
    static std::shared_ptr<Sprite> Whole(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    const glm::vec4& Rect() const { return rect; }
    const glm::vec2& Pivot() const { return pivot; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    const glm::vec4& Border() const { return border; }
    /// The size in world units when drawn plain.
    glm::vec2 Size() const { return glm::vec2(rect.z, rect.w) / pixelsPerUnit; }

private:
    std::shared_ptr<Texture> texture;
    glm::vec4 rect{0};
    glm::vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = defaultPixelsPerUnit;
    glm::vec4 border{0};
};

} // namespace Engine
