/*
 * Draws one textured quad over the rectangle and reports the texture's size to layouts. The
 * setters call Changed only when the value differs, so setting the same one again costs nothing
 * more.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/DrawSink.h"
#include "engine/render/Texture.h"

namespace Engine {

void RawImage::SetTexture(std::shared_ptr<Texture> value) {
    if (value != texture) {
        texture = std::move(value);
        Changed();
    }
}

void RawImage::SetUvRect(glm::vec4 value) {
    if (value != uvRect) {
        uvRect = value;
        Changed();
    }
}

void RawImage::Append(DrawSink& sink, const glm::vec4& rect, float alpha) {
    const Color color = DrawColor(alpha);
    if (color.a <= 0) {
        return;
    }
    // A `uvRect` of (0, 0, 0.5, 0.5) shows the texture's top left quarter: the quad's lower left
    // gets (0, 0.5) and its upper right (0.5, 0).
    sink.SetTexture(texture, BlendMode::Alpha);
    // The quad's lower left takes the bottom of the part shown, whose v is the larger.
    sink.AddQuad({{rect.x, rect.y},
                  {rect.x + rect.z, rect.y + rect.w},
                  {uvRect.x, uvRect.y + uvRect.w},
                  {uvRect.x + uvRect.z, uvRect.y}},
                 color);
}

glm::vec2 RawImage::PreferredSize() {
    // Without a texture the -1 reads as no preference, so a fitter leaves the rectangle alone.
    return texture ? glm::vec2(texture->Width(), texture->Height()) : glm::vec2(-1);
}

void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Base<Graphic>().Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
}

} // namespace Engine
