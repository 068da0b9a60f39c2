#include "game/core/utility/AspectRatioUtility.h"

#include "framework/core/RunState.h"
#include "framework/core/tools/ScreenTools.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace Quarrow {
namespace {

// Long side over short side, in hundredths and truncated, in the order the classes are tried.
constexpr std::array<std::pair<int, EAspectRatio>, 3> Map{{
    {177, EAspectRatio::Ratio16x9},
    {216, EAspectRatio::Ratio16x10},
    {133, EAspectRatio::Ratio4x3},
}};

struct Cached {
    EAspectRatio ration = EAspectRatio::None;
};

} // namespace

EAspectRatio AspectRatioUtility::ClassOf(glm::vec2 screenSize) {
    const float longSide = std::max(screenSize.x, screenSize.y);
    const float shortSide = std::max(1.0f, std::min(screenSize.x, screenSize.y));
    const int key = static_cast<int>(longSide / shortSide * 100);
    for (const auto& [listed, ration] : Map) {
        if (listed == key) {
            return ration;
        }
    }
    // A shape that is not listed takes the nearest listed one, the first of two as near.
    auto nearest = std::min_element(Map.begin(), Map.end(), [key](const auto& a, const auto& b) {
        return std::abs(a.first - key) < std::abs(b.first - key);
    });
    return nearest->second;
}

EAspectRatio AspectRatioUtility::Ration() {
    auto cached = OrlimGame::RunState::Of().Single<Cached>();
    if (cached->ration == EAspectRatio::None) {
        cached->ration = ClassOf(OrlimGame::OrlimTool::ScreenSize());
    }
    return cached->ration;
}

} // namespace Quarrow
