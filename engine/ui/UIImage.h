#pragma once

#include "engine/ui/Graphic.h"

#include <array>
#include <memory>
#include <utility>

namespace Engine {

class Sprite;

/// A picture of the interface: a sprite (or plain colour without one) in its rectangle, stretched, sliced by the
/// sprite's border, tiled, or filled part of the way. Design pixels a sprite texel: 100 over its pixels per unit,
/// so art drawn in design pixels shows at its drawn size. Named so beside the picture in memory, `Image`; scene
/// files call it `Image`.
class UIImage : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value);
    Type GetType() const { return type; }
    void SetType(Type value);
    /// Keeps the sprite's shape inside the rectangle, centred, when drawn simple or filled.
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value);
    /// Sliced: draws the middle too.
    bool FillCenter() const { return fillCenter; }
    void SetFillCenter(bool value);
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value);
    /// Where filling starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial90: the corner, 0 lower
    /// left, then upper left, upper right, lower right. Radial180 and Radial360: the edge, 0 bottom, then left, top,
    /// right (Radial360 starts at the middle of that edge's side).
    int FillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int value);
    /// 0 draws nothing, 1 all; clamped.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);
    bool FillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool value);
    /// The unstretched border of the sliced mode, in the sprite's texels (left, bottom, right, top), in place of the
    /// sprite's own when any side is above 0: pictures in the pack carry none.
    glm::vec4 SliceBorder() const { return sliceBorder; }
    void SetSliceBorder(glm::vec4 value);
    /// Multiplies the sprite's texels a design pixel for its sliced border and tiles.
    float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value);

    /// Touches land only where the picture's alpha is at least this; 0 takes them over the whole rectangle. The
    /// picture's pixels are read back once for it.
    float AlphaHitThreshold() const { return alphaHitThreshold; }
    void SetAlphaHitThreshold(float value) { alphaHitThreshold = value; }

    /// The sprite's own size in canvas units; zero without a sprite.
    glm::vec2 NativeSize() const;
    /// Sizes the rectangle to the sprite's own size.
    void SetNativeSize();

    void Append(DrawSink& sink, const glm::vec4& rect, float alpha) override;
    bool Hits(glm::vec2 local, const glm::vec4& rect) override;
    glm::vec2 PreferredSize() override;

    static void Describe(TypeBuilder<UIImage>& type);

private:
    void AppendSliced(DrawSink& sink, const glm::vec4& rect, const Color& color);
    void AppendTiled(DrawSink& sink, const glm::vec4& rect, const Color& color);
    void AppendFilled(DrawSink& sink, const glm::vec4& rect, const Color& color);
    /// The rectangle the picture fills within `rect`: smaller when it keeps its aspect.
    glm::vec4 Fitted(const glm::vec4& rect) const;
    /// The point of the picture, from 0 at its lower left to 1 at its upper right, drawn at `local`.
    glm::vec2 PictureFraction(glm::vec2 local, const glm::vec4& rect) const;
    /// The sprite's texture coordinates at a point of the picture, from 0 at its lower left to 1 at its upper
    /// right.
    glm::vec2 Uv(glm::vec2 fraction) const;

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    float pixelsPerUnitMultiplier = 1;
    glm::vec4 sliceBorder{0};
    float alphaHitThreshold = 0;
};

inline auto DescribeEnum(UIImage::Type) {
    return std::array{std::pair{"simple", UIImage::Type::Simple}, std::pair{"sliced", UIImage::Type::Sliced},
                      std::pair{"tiled", UIImage::Type::Tiled}, std::pair{"filled", UIImage::Type::Filled}};
}

inline auto DescribeEnum(UIImage::FillMethod) {
    return std::array{
        std::pair{"horizontal", UIImage::FillMethod::Horizontal}, std::pair{"vertical", UIImage::FillMethod::Vertical},
        std::pair{"radial90", UIImage::FillMethod::Radial90}, std::pair{"radial180", UIImage::FillMethod::Radial180},
        std::pair{"radial360", UIImage::FillMethod::Radial360}};
}

} // namespace Engine
