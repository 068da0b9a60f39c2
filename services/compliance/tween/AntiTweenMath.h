#pragma once

#include "engine/core/Color.h"
#include "engine/tween/AnimationCurve.h"

#include <glm/glm.hpp>

#include <array>
#include <functional>
#include <optional>
#include <utility>

namespace OrlimGame::AntiAddiction {

/// The easing methods of the compliance module's tweens; `linear` makes a tween follow its curve.
enum class AntiEaseMethod {
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    linear,
    spring,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
};

inline auto DescribeEnum(AntiEaseMethod) {
    using M = AntiEaseMethod;
    return std::array{
        std::pair{"easeInQuad", M::easeInQuad},
        std::pair{"easeOutQuad", M::easeOutQuad},
        std::pair{"easeInOutQuad", M::easeInOutQuad},
        std::pair{"easeInCubic", M::easeInCubic},
        std::pair{"easeOutCubic", M::easeOutCubic},
        std::pair{"easeInOutCubic", M::easeInOutCubic},
        std::pair{"easeInQuart", M::easeInQuart},
        std::pair{"easeOutQuart", M::easeOutQuart},
        std::pair{"easeInOutQuart", M::easeInOutQuart},
        std::pair{"easeInQuint", M::easeInQuint},
        std::pair{"easeOutQuint", M::easeOutQuint},
        std::pair{"easeInOutQuint", M::easeInOutQuint},
        std::pair{"easeInSine", M::easeInSine},
        std::pair{"easeOutSine", M::easeOutSine},
        std::pair{"easeInOutSine", M::easeInOutSine},
        std::pair{"easeInExpo", M::easeInExpo},
        std::pair{"easeOutExpo", M::easeOutExpo},
        std::pair{"easeInOutExpo", M::easeInOutExpo},
        std::pair{"easeInCirc", M::easeInCirc},
        std::pair{"easeOutCirc", M::easeOutCirc},
        std::pair{"easeInOutCirc", M::easeInOutCirc},
        std::pair{"linear", M::linear},
        std::pair{"spring", M::spring},
        std::pair{"easeInBounce", M::easeInBounce},
        std::pair{"easeOutBounce", M::easeOutBounce},
        std::pair{"easeInOutBounce", M::easeInOutBounce},
        std::pair{"easeInBack", M::easeInBack},
        std::pair{"easeOutBack", M::easeOutBack},
        std::pair{"easeInOutBack", M::easeInOutBack},
        std::pair{"easeInElastic", M::easeInElastic},
        std::pair{"easeOutElastic", M::easeOutElastic},
        std::pair{"easeInOutElastic", M::easeInOutElastic},
    };
}

/// The eased value between `start` and `end` at progress `value`.
using EasingFunction = std::function<float(float start, float end, float value)>;

/// The easing and interpolation functions of the compliance module's tweens.
class AntiTweenMath {
public:
    AntiTweenMath() = delete;

    /// Nothing for a value outside the enumeration.
    static std::optional<EasingFunction> GetEasingFunction(AntiEaseMethod easeType);
    /// The function of one method; `linear` for a value outside the enumeration.
    static float Ease(AntiEaseMethod easeType, float start, float end, float value);

    static float linear(float start, float end, float value);
    static float spring(float start, float end, float value);
    /// Between angles in degrees, the short way round.
    static float clerp(float start, float end, float value);
    static float punch(float amplitude, float value);

    /// Unclamped: `to` × factor + `from` × (1 − factor).
    static float GetValueFromFactor(float from, float to, float factor);
    static double GetValueFromFactor(double from, double to, float factor);
    /// Truncated towards zero.
    static int GetValueFromFactor(int from, int to, float factor);
    static glm::vec2 GetValueFromFactor(glm::vec2 from, glm::vec2 to, float factor);
    static glm::vec3 GetValueFromFactor(glm::vec3 from, glm::vec3 to, float factor);
    static glm::vec4 GetValueFromFactor(glm::vec4 from, glm::vec4 to, float factor);
    static Engine::Color GetValueFromFactor(Engine::Color from, Engine::Color to, float factor);
    /// With `alphaOnly`, keeps `from`'s colour channels.
    static Engine::Color GetValueFromFactor(Engine::Color from, Engine::Color to, float factor, bool alphaOnly);

    /// An engine curve as an easing function: its value at the progress, whatever the start and end.
    class EaseAnimationCurve {
    public:
        explicit EaseAnimationCurve(Engine::AnimationCurve curve) : curve(std::move(curve)) {}
        float Evaluate(float start, float end, float value) const;

    private:
        Engine::AnimationCurve curve;
    };
};

} // namespace OrlimGame::AntiAddiction
