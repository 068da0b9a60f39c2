/*
 * Covers a point type and two ways of putting off work. Jobs given to the main thread manager wait
 * in its list until a frame finds their flag set, and then run in list order. Actions given to the
 * check list start at once if their key is idle, and otherwise wait until the running action calls
 * its end callback. The manager needs a living application, so its tests share a fixture that owns
 * one.
 */
#include "engine/core/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/core/tools/CheckActionList.h"
#include "framework/core/tools/MainThreadManager.h"
#include "framework/core/tools/OrlimPoint2.h"

#include <gmock/gmock.h>

#include <thread>

using namespace OrlimGame;
using testing::ElementsAre;

namespace {

TEST(OrlimPoint2Test, TruncatesComparesAndWrites) {
    OrlimPoint2 point(1.5f, -1.5f);
    // Conversion cuts towards zero, so -1.5 gives -1 where rounding down would give -2. A value
    // beyond the int range stops at the limit, and NaN becomes 0.
    EXPECT_EQ(point.IntX(), 1);
    EXPECT_EQ(point.IntY(), -1);
    EXPECT_EQ(OrlimPoint2(3e10f, std::nanf("")).IntX(), std::numeric_limits<int>::max());
    EXPECT_EQ(OrlimPoint2(3e10f, std::nanf("")).IntY(), 0);
    EXPECT_TRUE(point.Equals(std::any(OrlimPoint2(1.5f, -1.5f))));
    // Equality depends on the type held in the std::any as well as on the numbers: a glm::vec2
    // with the same coordinates does not count.
    EXPECT_FALSE(point.Equals(std::any(glm::vec2(1.5f, -1.5f))));
    EXPECT_FALSE(point.Equals(std::any(1)));
    EXPECT_EQ(OrlimPoint2(1, 2).ToString(), "1,2");
    // The product is (3, -3), and taking away (1, 1) leaves (2, -4). The z of 9 is dropped when
    // the point is built from a 3D vector.
    EXPECT_EQ((point * OrlimPoint2(2, 2) - OrlimPoint2(glm::vec3(1, 1, 9))).ToString(), "2,-4");
    EXPECT_EQ(std::hash<OrlimPoint2>()(point), OrlimPoint2(1.5f, -1.5f).GetHashCode());
}

struct MainThread : testing::Test {
    Engine::Application app;
    std::vector<std::string> calls;
    void Frame() { app.Frame(1.0f / 60); }
};

TEST_F(MainThread, RunsFinishedJobsInTheNextFrameInOrder) {
    auto manager = MainThreadManager::Instance();
    EXPECT_TRUE(MainThreadManager::IsInit());
    EXPECT_EQ(manager->Owner().Name(), "_MainThreadManager_");
    EXPECT_EQ(manager->Owner().GetScene()->Name(), app.GetWorld().KeptScene()->Name());
    manager->RunAction([&] {
        calls.push_back("first");
        // This job is added while the list is being worked through. It goes to the end, behind
        // "second", and still runs within the same frame.
        manager->RunAction([&] { calls.push_back("added behind"); });
    });
    manager->RunAction([&] { calls.push_back("second"); });
    EXPECT_TRUE(calls.empty());
    Frame();
    EXPECT_THAT(calls, ElementsAre("first", "second", "added behind"));
    EXPECT_TRUE(manager->delegeteList.empty());
}

TEST_F(MainThread, AJobWaitsForItsFlagFromAnotherThread) {
    auto manager = MainThreadManager::Instance();
    auto job = std::make_shared<MainThreadDelegete>([&] { calls.push_back("done"); });
    manager->AddThread(job);
    // Adding the same job again has no effect: the list size stays 1, and the handler later runs
    // once.
    manager->AddThread(job);
    Frame();
    Frame();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(manager->delegeteList.size(), 1u);
    std::thread worker([job] { job->isFinish = true; });
    // Joining before the next frame guarantees that the worker's write has happened and is visible
    // when the main thread reads the flag.
    worker.join();
    Frame();
    EXPECT_THAT(calls, ElementsAre("done"));
    // The handler is let go after it has run, which also frees whatever it captured.
    EXPECT_FALSE(job->finishHandle);
}

// Uses no fixture on purpose: without an application there is no manager, and asking for one gives
// an empty reference instead of creating it.
TEST(MainThreadOutsideARun, IsNothing) {
    EXPECT_FALSE(MainThreadManager::Instance());
    EXPECT_FALSE(MainThreadManager::IsInit());
}

TEST(CheckActionListTest, RunsEachKeysActionsOneAfterAnother) {
    Engine::Application app;
    std::vector<std::string> calls;
    std::vector<CheckActionEnd> ends;
    auto later = [&](std::string name) {
        // The name is captured by value because a queued action runs long after this call has
        // returned and its parameter is gone.
        return [&, name](CheckActionEnd end) {
            calls.push_back(name);
            ends.push_back(std::move(end));
        };
    };
    CheckActionList::AddAction("door", later("first"));
    CheckActionList::AddAction("door", later("second"));
    CheckActionList::AddAction("door", [&](CheckActionEnd end) {
        calls.push_back("third, ends at once");
        end();
    });
    CheckActionList::AddAction("door", later("fourth"));
    CheckActionList::AddAction("bird", later("other key"));
    EXPECT_THAT(calls, ElementsAre("first", "other key"));
    // The callbacks are stored in starting order, not in order of adding: index 0 belongs to
    // "first", 1 to "other key" and 2 to "second".
    ends[0]();
    EXPECT_THAT(calls, ElementsAre("first", "other key", "second"));
    ends[0]();
    EXPECT_EQ(calls.size(), 3u) << "a second call of an end callback starts nothing";
    // Ending "second" starts the third action, which ends itself inside its own call, so the
    // fourth starts within this same line.
    ends[2]();
    EXPECT_THAT(calls, ElementsAre("first", "other key", "second", "third, ends at once", "fourth"));
}

} // namespace
