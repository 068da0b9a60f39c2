/*
 * Reads a small arm skeleton from inline text and plays its clips on a pose, so that tests can
 * compare plain strings and angles. SkeletonTest turns text into data and gathers logged errors.
 * StateTest builds on it: SetUp parses the arm, makes the pose from that data and gives the same
 * data to the state before a test sets its first clip. Tests then advance with Step and read back
 * the notices and rotations.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/resources/DataFile.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonReader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Testing {

/// An arm of two bones and a hand, with clips that key every kind of property and events along the swing.
inline const char* const armSkeleton = R"(picture: Test/Parts
bones:
  - root
  - {name: arm, parent: root, at: [0, 1], rotate: 10}
  - {name: hand, parent: arm, at: [2, 0]}
slots:
  - {name: arm, bone: arm}
  - {name: hand, bone: hand, attachment: open}
skins:
  default:
    arm: {arm: {region: [0, 0, 100, 50], at: [1, 0]}}
    hand: {open: {region: [100, 0, 100, 50]}, fist: {region: [0, 50, 100, 50], rotate: 90}}
  gloved:
    hand: {open: {region: [100, 50, 100, 50]}}
events:
  tick: {int: 1, float: 0.5, text: hi, audio: Test/Tick, volume: 0.8, balance: -0.25}
  tock: ~
clips:
  swing:
    bones: {arm: {rotate: {0: 0, 0.5: 90, 1: 0}}}
    events: [{time: 0, name: tick}, {time: 0.25, name: tock}, {time: 0.5, name: tick, int: 2}, {time: 1, name: tock}]
  raise:
    bones:
      arm: {rotate: {0: 0, 1: [40, outQuad]}, translate: {0: [0, 0], 1: [0, 2]}}
      hand: {scale: {0: 1, 1: [2, 0.5]}}
    slots: {hand: {color: {0: white, 1: "#ff000080"}, attachment: {0: open, 0.5: fist}}}
  wave:
    duration: 2
    bones: {hand: {rotate: {0: 0, 1: 30, 2: 0}}}
)";

/// A logger that keeps error lines, and skeleton data read from text without its pictures.
class SkeletonTest : public ::testing::Test {
protected:
    SkeletonTest() : scope(logger) {
        logger.SetMinimum(LogLevel::Error);
        logger.AddListener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) {
                errors.emplace_back(text);
            }
        });
    }

    // Both stages report into `faults`: text that can't be read adds its one error here and gives
    // null, while ReadSkeleton is handed the same list to fill.
    std::shared_ptr<SkeletonData> Parse(const std::string& text, std::vector<std::string>& faults) {
        std::string error;
        auto node = ReadDataText(text, "Arm.skeleton.yaml", error);
        if (!node) {
            faults.push_back(error);
            return nullptr;
        }
        return ReadSkeleton(*node, faults);
    }
    // For text expected to be good. Each fault fails the test but doesn't stop it, so the caller
    // must still check for null.
    std::shared_ptr<SkeletonData> Parse(const std::string& text) {
        std::vector<std::string> faults;
        auto data = Parse(text, faults);
        for (const auto& fault : faults) {
            ADD_FAILURE() << fault;
        }
        return data;
    }

    bool ErrorMentions(const std::string& text) const {
        for (const auto& error : errors) {
            if (error.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Must stay above `scope`, which is built from it and has to be destroyed first.
    Logger logger;
    Logger::Scope scope;
    std::vector<std::string> errors;
};

/// A state over the arm, with every notice written down as "complete swing" or "tick 2 swing".
class StateTest : public SkeletonTest {
protected:
    void SetUp() override {
        data = Parse(armSkeleton);
        // A fatal failure here also keeps the test's body from running, so tests use `data`
        // unchecked.
        ASSERT_TRUE(data);
        pose = SkeletonPose(data);
        state.SetData(data);
        state.onComplete +=
            [this](std::shared_ptr<TrackEntry> entry) { notices.push_back("complete " + entry->ClipName()); };
        state.onEvent += [this](std::shared_ptr<TrackEntry> entry, const SkeletonEvent& event) {
            // The number is the event's int: tick gives 1 by its definition, 2 where the key at
            // 0.5 sets its own, and tock gives 0.
            notices.push_back(event.name + " " + std::to_string(event.intValue) + " " + entry->ClipName());
        };
    }

    /// Advances and poses, as a skeleton's step does.
    void Step(float seconds) {
        // Time moves before posing, so the pose shows the new moment. Step(0) poses again without
        // advancing.
        state.Update(seconds);
        state.Apply(pose);
    }
    // Includes the bone's rest angle: halfway through swing the arm reads 10 + 90 = 100. The index
    // isn't checked, so the bone must exist.
    float Rotation(const char* bone) { return pose.Bones()[static_cast<size_t>(data->FindBone(bone))].rotation; }
    // Leaves the list empty, so each check sees only what came since the last one.
    std::vector<std::string> TakeNotices() { return std::exchange(notices, {}); }

    std::shared_ptr<SkeletonData> data;
    SkeletonPose pose;
    AnimationState state;
    std::vector<std::string> notices;
};

} // namespace Engine::Testing
