#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <utility>

namespace Quarrow {

/// The classes of screen shapes that the game's frames are drawn for.
enum class EAspectRatio { None = 0, Ratio4x3 = 1, Ratio16x9 = 2, Ratio16x10 = 3 };

constexpr auto DescribeEnum(EAspectRatio) {
    using E = EAspectRatio;
    return std::array{std::pair{"None", E::None}, std::pair{"Ratio4x3", E::Ratio4x3},
                      std::pair{"Ratio16x9", E::Ratio16x9}, std::pair{"Ratio16x10", E::Ratio16x10}};
}

/// The screen's shape class, worked out once a run.
namespace AspectRatioUtility {

/// The class of the screen as it was when first asked.
EAspectRatio Ration();
/// The class of a screen of that size: the listed ratio (long over short side, in hundredths) it has, else the
/// nearest listed one.
EAspectRatio ClassOf(glm::vec2 screenSize);

} // namespace AspectRatioUtility

} // namespace Quarrow
