#pragma once

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Engine::Testing {

/// Something with properties to animate, which a test can destroy.
class Prop : public Object {
public:
    float value = 0;
    glm::vec3 position{0};
    glm::vec4 colour{0};
    glm::quat rotation{1, 0, 0, 0};
    int writes = 0;

    void Destroy() { MarkDestroyed(); }
};

inline float GetValue(Prop& prop) {
    return prop.value;
}
inline void SetValue(Prop& prop, float value) {
    prop.value = value;
    ++prop.writes;
}

/// A manager, a clock and a place for the errors the run logs.
class TweenTest : public ::testing::Test {
protected:
    TweenTest() : scope(logger) {
        logger.SetMinimum(LogLevel::Error);
        logger.AddListener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) {
                errors.emplace_back(text);
            }
        });
    }

    /// One frame of `seconds`, which must be at most the clock's longest frame.
    void Frame(float seconds) {
        time.BeginFrame(seconds);
        tweens->Update(time);
    }
    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) {
            Frame(seconds);
        }
    }

    Tween ValueTo(Prop& prop, float end, float duration) { return tweens->To(prop, GetValue, SetValue, end, duration); }

    Logger logger;
    Logger::Scope scope;
    std::vector<std::string> errors;
    Time time;
    std::shared_ptr<TweenManager> tweens = Make<TweenManager>();
    std::shared_ptr<Prop> prop = Make<Prop>();
};

} // namespace Engine::Testing
