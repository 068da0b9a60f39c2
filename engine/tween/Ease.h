#pragma once

#include <array>
#include <utility>

namespace Engine {

/// The shape of a tween's progress over time: linear, or in, out and in-out of each family.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The eases by the names that files write.
constexpr auto DescribeEnum(Ease) {
    return std::array{std::pair{"linear", Ease::Linear},          std::pair{"inSine", Ease::InSine},
                      std::pair{"outSine", Ease::OutSine},        std::pair{"inOutSine", Ease::InOutSine},
                      std::pair{"inQuad", Ease::InQuad},          std::pair{"outQuad", Ease::OutQuad},
                      std::pair{"inOutQuad", Ease::InOutQuad},    std::pair{"inCubic", Ease::InCubic},
                      std::pair{"outCubic", Ease::OutCubic},      std::pair{"inOutCubic", Ease::InOutCubic},
                      std::pair{"inQuart", Ease::InQuart},        std::pair{"outQuart", Ease::OutQuart},
                      std::pair{"inOutQuart", Ease::InOutQuart},  std::pair{"inQuint", Ease::InQuint},
                      std::pair{"outQuint", Ease::OutQuint},      std::pair{"inOutQuint", Ease::InOutQuint},
                      std::pair{"inExpo", Ease::InExpo},          std::pair{"outExpo", Ease::OutExpo},
                      std::pair{"inOutExpo", Ease::InOutExpo},    std::pair{"inCirc", Ease::InCirc},
                      std::pair{"outCirc", Ease::OutCirc},        std::pair{"inOutCirc", Ease::InOutCirc},
                      std::pair{"inBack", Ease::InBack},          std::pair{"outBack", Ease::OutBack},
                      std::pair{"inOutBack", Ease::InOutBack},    std::pair{"inElastic", Ease::InElastic},
                      std::pair{"outElastic", Ease::OutElastic},  std::pair{"inOutElastic", Ease::InOutElastic},
                      std::pair{"inBounce", Ease::InBounce},      std::pair{"outBounce", Ease::OutBounce},
                      std::pair{"inOutBounce", Ease::InOutBounce}};
}

/// What every tween uses until told otherwise.
inline constexpr Ease DefaultEase = Ease::OutQuad;

/// Progress at `t` in [0, 1]: 0 at 0 and 1 at 1 for every ease; back and elastic overshoot in between.
float ApplyEase(Ease ease, float t);

} // namespace Engine
