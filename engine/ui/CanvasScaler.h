#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <array>
#include <utility>

namespace Engine {

/// How a canvas's units relate to the screen's: one to one times a constant, or scaled so that a reference
/// resolution fills the screen, matching its width, its height or a mix of the two.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode Mode() const { return scaleMode; }
    void SetMode(ScaleMode value) { scaleMode = value; }
    /// The constant of ConstantPixelSize.
    float ScaleFactor() const { return scaleFactor; }
    void SetScaleFactor(float value) { scaleFactor = value; }
    glm::vec2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(glm::vec2 value) { referenceResolution = value; }
    /// 0 matches the reference's width to the screen's, 1 its height; between them a mix on a logarithmic scale,
    /// so that 0.5 gives the same share to either.
    float MatchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(float value) { match = value; }

    /// Screen units per canvas unit on a screen of `screenSize`. Senseless sizes give 1, logged once.
    float ScaleFor(glm::vec2 screenSize) const;

    static void Describe(TypeBuilder<CanvasScaler>& type);

private:
    ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    glm::vec2 referenceResolution{3840, 2160};
    float match = 0;
    mutable bool reported = false;
};

inline auto DescribeEnum(CanvasScaler::ScaleMode) {
    return std::array{std::pair{"constantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
                      std::pair{"scaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}};
}

} // namespace Engine
