#pragma once

#include "../../../engine/skeleton/SkeletonFixture.h"
#include "engine/AllTypes.h"
#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/skeleton/CanvasSkeleton.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimator.h"
#include "framework/FrameworkTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace OrlimGame::Testing {

/// A run that steps skeletons a sixteenth of a second a frame, with the arm of the engine's skeleton tests as data
/// (swing and raise last a second, wave two).
class SkeletonControlTest : public ::testing::Test {
protected:
    SkeletonControlTest() {
        Engine::RegisterAllTypes(app.Types());
        RegisterFrameworkTypes(app.Types());
        app.GetLogger().AddListener([this](Engine::LogLevel level, std::string_view text) {
            if (level == Engine::LogLevel::Error) {
                errors.emplace_back(text);
            }
        });
        auto& animator = app.AddService(std::make_shared<Engine::SkeletonAnimator>());
        app.AddFrameStep(Engine::FramePhase::Animate, [this, &animator] { animator.Step(app.GetTime().DeltaTime()); });
        std::string error;
        auto node = Engine::ReadDataText(Engine::Testing::armSkeleton, "Arm.skeleton.yaml", error);
        std::vector<std::string> faults;
        arm = node ? Engine::ReadSkeleton(*node, faults) : nullptr;
        EXPECT_TRUE(arm && faults.empty()) << error;
    }
    void TearDown() override { app.Shutdown(); }

    /// A skeleton of the kind T over the arm, playing nothing.
    template <typename T>
    Engine::Ref<T> MakeSkeleton(const std::string& name) {
        auto skeleton = app.GetWorld().CreateObject(name)->AddComponent<T>();
        skeleton->SetData(arm);
        return skeleton;
    }
    void Seconds(float seconds) {
        for (float passed = 0; passed < seconds; passed += step) {
            app.Frame(step);
        }
    }

    static constexpr float step = 0.0625f;
    Engine::Application app;
    std::shared_ptr<Engine::SkeletonData> arm;
    std::vector<std::string> errors;
};

} // namespace OrlimGame::Testing
