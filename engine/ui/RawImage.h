#pragma once

#include "engine/ui/Graphic.h"

#include <memory>

namespace Engine {

class Texture;

/// A texture drawn over its rectangle: any picture, or a surface a camera draws into, through a part of it.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<Texture> value);
    /// The part of the texture shown: x, y, width and height from 0 to 1, from the texture's top left.
    glm::vec4 UvRect() const { return uvRect; }
    void SetUvRect(glm::vec4 value);

    void Append(DrawSink& sink, const glm::vec4& rect, float alpha) override;
    /// The texture's size in texels.
    glm::vec2 PreferredSize() override;

    static void Describe(TypeBuilder<RawImage>& type);

private:
    std::shared_ptr<Texture> texture;
    glm::vec4 uvRect{0, 0, 1, 1};
};

} // namespace Engine
