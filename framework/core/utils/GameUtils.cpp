#include "framework/core/utils/GameUtils.h"

#include "engine/render/Camera.h"
#include "framework/core/tools/MathEx.h"
#include "framework/core/tools/ScreenTools.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace OrlimGame::GameUtils {
namespace {

/// Turning a value one period at a time, as the index functions do, ends on its own unless the value is so far out
/// that a turn no longer moves it, or it falls in a gap of the range and turns back and forth. Both show as a turn
/// that changes nothing or goes the other way than the one before; `Turn` stops there and says so.
enum class Turned { Inside, Stuck };

template <typename Step>
Turned Turn(float& i, Step step) {
    int direction = 0;
    for (;;) {
        float next = i;
        const int way = step(next);
        if (way == 0) {
            return Turned::Inside;
        }
        if (next == i || (direction != 0 && way != direction)) {
            return Turned::Stuck;
        }
        direction = way;
        i = next;
    }
}

/// The whole part of a size, or `fallback` when there is none (a box of no width, say).
int WholePart(float value, int fallback) {
    if (!std::isfinite(value)) {
        return fallback;
    }
    const float limit = static_cast<float>(std::numeric_limits<int>::max());
    return static_cast<int>(std::clamp(std::trunc(value), -limit, limit));
}

} // namespace

int LoopIndex(int i, int max) {
    return MathEx::LoopIndex(i, max);
}

float LoopIndex(float i, float max) {
    if (max <= 0) {
        return 0;
    }
    const Turned turned = Turn(i, [max](float& value) {
        if (value < 0) {
            value += max;
            return 1;
        }
        if (value > max - 1) {
            value -= max;
            return -1;
        }
        return 0;
    });
    if (turned == Turned::Inside) {
        return i;
    }
    // Too far to turn step by step (a turn no longer moves it), or in the gap below max that has no place.
    float rest = std::fmod(i, max);
    if (rest < 0) {
        rest += max;
    }
    return std::isfinite(rest) ? rest : 0;
}

int LoopIndex(int i, int min, int max) {
    if (max <= min) {
        return min;
    }
    const int64_t period = static_cast<int64_t>(max) - min;
    int64_t value = i;
    if (value < min) {
        value += (static_cast<int64_t>(min) - value + period - 1) / period * period;
    } else if (value > max) {
        value -= (value - max + period - 1) / period * period;
    }
    return static_cast<int>(value);
}

float LoopIndex(float i, float min, float max) {
    if (max <= min) {
        return min;
    }
    const float period = max - min;
    const Turned turned = Turn(i, [min, max, period](float& value) {
        if (value < min) {
            value += period;
            return 1;
        }
        if (value > max) {
            value -= period;
            return -1;
        }
        return 0;
    });
    if (turned == Turned::Inside) {
        return i;
    }
    // Too far to turn step by step: the rest of the way at once.
    float result = 0;
    if (i < min) {
        const float rest = std::fmod(min - i, period);
        result = rest == 0 ? min : min + (period - rest);
    } else {
        const float rest = std::fmod(i - max, period);
        result = rest == 0 ? max : max - (period - rest);
    }
    return std::isfinite(result) ? result : min;
}

float Remap(float value, float a, float b, float c, float d) {
    return (value - a) * (d - c) / (b - a) + c;
}

float ZeroToOneExtendValue(float value, float maxLines, float linesPerPage) {
    return (value - 0.5f) * linesPerPage / maxLines + value;
}

void ChangeBoxSizeByXSize(int newWidth, int& width, int& height) {
    height = WholePart(static_cast<float>(height) / static_cast<float>(width) * static_cast<float>(newWidth), height);
    width = newWidth;
}

void ChangeBoxSizeByXSize(float newWidth, float& width, float& height) {
    height = height / width * newWidth;
    width = newWidth;
}

void ChangeBoxSizeByYSize(int newHeight, int& width, int& height) {
    width = WholePart(static_cast<float>(width) / static_cast<float>(height) * static_cast<float>(newHeight), width);
    height = newHeight;
}

void ChangeBoxSizeByYSize(float newHeight, float& width, float& height) {
    const float scaled = width / height * newHeight;
    width = std::isfinite(scaled) ? std::trunc(scaled) : scaled;
    height = newHeight;
}

glm::vec3 Clamp(const glm::vec3& value, const glm::vec3& min, const glm::vec3& max) {
    return glm::min(glm::max(value, min), max);
}

std::array<glm::vec2, 2> GetOutsideScreenPoint(glm::vec2 world, const Engine::Ref<Engine::Camera>& camera) {
    const glm::vec2 s(OrlimTool::WorldToScreenPos(glm::vec3(world, 0)));
    glm::vec2 size(1920, 1080);
    if (camera) {
        const glm::vec4 view = camera->TargetRect(OrlimTool::ScreenSize());
        size = {view.z, view.w};
    }
    std::array<glm::vec2, 4> edges{glm::vec2(s.x, 0), glm::vec2(s.x, size.y), glm::vec2(0, s.y),
                                   glm::vec2(size.x, s.y)};
    std::sort(edges.begin(), edges.end(),
              [&](glm::vec2 a, glm::vec2 b) { return glm::distance(a, s) < glm::distance(b, s); });
    const glm::vec2 corner(s.x < size.x / 2 ? size.x : 0, s.y < size.y / 2 ? size.y : 0);
    return {glm::vec2(OrlimTool::ScreenToWorldPos(edges[0])), glm::vec2(OrlimTool::ScreenToWorldPos(corner))};
}

} // namespace OrlimGame::GameUtils
