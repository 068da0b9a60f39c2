#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

void Time::BeginFrame(float seconds) {
    unscaledDeltaTime = std::clamp(seconds, 0.0f, 0.1f);
    deltaTime = unscaledDeltaTime * timeScale;
    smoothDeltaTime += (unscaledDeltaTime - smoothDeltaTime) * 0.2f;
    unscaledNow += unscaledDeltaTime;
    now += deltaTime;
    fixedOwed += deltaTime;
    ++frameCount;
}

bool Time::TakeFixedStep() {
    // A small tolerance keeps a 1/60 s frame from owing a step that rounding took away.
    if (fixedOwed + 1e-6 < fixedDeltaTime) {
        return false;
    }
    fixedOwed -= fixedDeltaTime;
    return true;
}

} // namespace Engine
