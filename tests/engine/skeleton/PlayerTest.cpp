/*
 * Checks the skeleton component in a running application, from a scene file through the animator
 * to the script listening beside it. The constructor writes the pack, registers types and
 * services, loads the scene and runs one frame; each further frame lasts 0.1 s. Many expected
 * numbers follow from that: swing lasts 1 s, doesn't loop and stands at 0.1 s when a test begins.
 * The tests cover waking order, restarting and clearing clips, time scale, skins and rebuilding.
 */
#include "SkeletonFixture.h"
#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Image.h"
#include "engine/render/PictureLoaders.h"
#include "engine/render/RenderTypes.h"
#include "engine/resources/EngineTypes.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Script.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimator.h"
#include "engine/skeleton/SkeletonTypes.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace Engine::Testing {
namespace {

/// Wakes before the skeleton beside it, and listens to it and reads it in its own wake.
class Listener : public Script {
public:
    Ref<Skeleton> skeleton;
    std::string clipAtWake;
    int completions = 0;

    static void Describe(TypeBuilder<Listener>& type) { type.Base<Script>().Field("skeleton", &Listener::skeleton); }

protected:
    void Awake() override {
        // Needs the skeleton's state to exist although that component wakes later. What is read
        // here is stored, as a test can't look at this moment itself.
        clipAtWake = skeleton->ClipName();
        skeleton->State().onComplete += Bind(this, &Listener::Completed);
    }

private:
    void Completed(std::shared_ptr<TrackEntry>) { ++completions; }
};

/// A run with a pack holding the arm and a scene that shows it, stepped a tenth of a second a frame.
class PlayerTest : public ::testing::Test {
protected:
    PlayerTest() {
        std::filesystem::create_directories(folder / "Test");
        std::filesystem::create_directories(folder / "Scenes");
        std::string error;
        EXPECT_TRUE(Image(100, 50).SavePng(folder / "Test" / "Parts.png", error)) << error;
        std::ofstream(folder / "Test" / "Arm.skeleton.yaml") << armSkeleton;
        // Listener stands before Skeleton so that it wakes first, and the path "." refers to the
        // object they share.
        std::ofstream(folder / "Scenes" / "Stage.scene.yaml") << R"(- name: Arm
  components:
    - Listener: {skeleton: .}
    - Skeleton: {data: Test/Arm, clip: swing, loop: false}
)";
        app.GetLogger().AddListener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) {
                errors.emplace_back(text);
            }
        });
        RegisterSceneTypes(app.Types());
        RegisterRenderTypes(app.Types());
        RegisterSkeletonTypes(app.Types());
        app.Types().Register<Listener>("Listener");
        auto& resources = app.AddService(std::make_shared<Resources>());
        resources.AddFolder(folder);
        RegisterRenderLoaders(resources);
        RegisterSkeletonLoader(resources);
        auto& scenes = app.AddService(std::make_shared<SceneLoader>(app.GetWorld(), resources, app.Types()));
        auto& animator = app.AddService(std::make_shared<SkeletonAnimator>());
        // Runs in the phase for loading, so a scene that arrives in a frame is already there when
        // the animator steps in that same frame.
        app.AddFrameStep(FramePhase::Platform, [&resources, &scenes] {
            resources.FinishLoads();
            scenes.Step();
        });
        app.AddFrameStep(FramePhase::Animate, [this, &animator] { animator.Step(app.GetTime().DeltaTime()); });
        scenes.Load("Stage");
        // Carries out the load and then animates once, which is why the track time is 0.1 s at the
        // start of a test.
        Frames(1);
        arm = app.GetWorld().ActiveScene()->Find("Arm");
    }
    ~PlayerTest() override {
        // Comes before the folder is removed, so the app no longer runs when its files go.
        app.Shutdown();
        std::filesystem::remove_all(folder);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            app.Frame(0.1f);
        }
    }
    Skeleton& Arm() { return *arm->GetComponent<Skeleton>(); }
    Listener& Listening() { return *arm->GetComponent<Listener>(); }
    // Needs a clip on track 0; after the track has been cleared there is no entry to ask.
    float TrackTime() { return Arm().State().Current(0)->TrackTime(); }

    std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "quarrow-skeleton-player";
    Application app;
    std::vector<std::string> errors;
    Ref<SceneObject> arm;
};

TEST_F(PlayerTest, ScriptsThatWakeFirstFindTheStateReadyAndTheStartingClipPlaying) {
    ASSERT_TRUE(arm);
    EXPECT_EQ(Listening().clipAtWake, "swing");
    EXPECT_NEAR(TrackTime(), 0.1f, 1e-5f);
    // Ten more frames reach 1.1 s, past the end of the clip. As it doesn't loop, it completes
    // once.
    Frames(10);
    EXPECT_EQ(Listening().completions, 1);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_F(PlayerTest, SettingTheClipThatPlaysRestartsIt) {
    Frames(4);
    // Four frames after the start the clip stands at 0.5 s, and setting it again makes a new entry
    // at 0. Six frames later the old entry would be at 1.1 s, but the new one is at 0.6 s and
    // needs four more.
    Arm().SetClip("swing");
    EXPECT_FLOAT_EQ(TrackTime(), 0);
    // The first entry would have ended by now; only the restarted one completes.
    Frames(6);
    EXPECT_EQ(Listening().completions, 0);
    Frames(4);
    EXPECT_EQ(Listening().completions, 1);
}

TEST_F(PlayerTest, AStartingClipWaitsForTheNextRebuild) {
    // Changes the setting but not what is playing; Rebuild makes the state anew from the settings.
    Arm().SetStartingClip("wave");
    EXPECT_EQ(Arm().ClipName(), "swing");
    Arm().Rebuild();
    EXPECT_EQ(Arm().ClipName(), "wave");
    EXPECT_EQ(Arm().StartingClip(), "wave");
}

TEST_F(PlayerTest, TheEmptyNameClearsTrackZeroAndAnUnknownOneIsLogged) {
    Frames(3);
    Arm().SetClip("");
    EXPECT_EQ(Arm().ClipName(), "");
    EXPECT_FALSE(Arm().State().Current(0));
    // With no clip left, bone 1 is back at its rest rotation of 10 degrees.
    EXPECT_FLOAT_EQ(Arm().Pose().Bones()[1].rotation, 10);
    Arm().SetClip("wave");
    Arm().SetClip("nope");
    // The unknown name was refused, so the clip set before it goes on.
    EXPECT_EQ(Arm().ClipName(), "wave");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::HasSubstr("Arm (Skeleton): no clip \"nope\" in the skeleton Test/Arm"));
}

TEST_F(PlayerTest, OnlyAnEnabledSkeletonAdvancesAndAStillOneIsNotChanged) {
    Arm().SetEnabled(false);
    Frames(3);
    EXPECT_NEAR(TrackTime(), 0.1f, 1e-5f);
    Arm().SetEnabled(true);
    Arm().SetTimeScale(2);
    Frames(1);
    // The frames spent disabled added nothing: 0.1 s from the start plus one frame of 0.1 s at
    // double speed.
    EXPECT_NEAR(TrackTime(), 0.3f, 1e-5f);
    arm->SetActive(false);
    Frames(1);
    arm->SetActive(true);
    EXPECT_NEAR(TrackTime(), 0.3f, 1e-5f);

    // Stopped, it shows no change until a seek moves it.
    Arm().SetTimeScale(0);
    // One frame passes before the version is taken, so that a change still due from the earlier
    // steps is not mistaken for a new one.
    Frames(1);
    const uint64_t still = Arm().PoseVersion();
    Frames(2);
    EXPECT_EQ(Arm().PoseVersion(), still);
    // With a time scale of 0 the seek is the sole cause of change, and the animator must notice it
    // although no time passes for the clip.
    Arm().State().Current(0)->SetTrackTime(0.5f);
    Frames(1);
    EXPECT_NE(Arm().PoseVersion(), still);
    EXPECT_FLOAT_EQ(Arm().Pose().Bones()[1].rotation, 100);
}

TEST_F(PlayerTest, SkinsSwitchAndARebuildKeepsItsSubscribers) {
    EXPECT_TRUE(Arm().SetSkin("gloved"));
    EXPECT_EQ(Arm().Pose().SkinName(), "gloved");
    EXPECT_FALSE(Arm().SetSkin("winter"));
    EXPECT_EQ(Arm().SkinName(), "gloved");
    EXPECT_EQ(errors.size(), 1u);

    int rebuilds = 0;
    Arm().onRebuilt += [&] { ++rebuilds; };
    Frames(5);
    // Starts the clip again from 0 but keeps the chosen skin and the handler that Listener added
    // in its wake. Five frames had brought the clip to 0.6 s, so the single completion below comes
    // from the ten frames after the rebuild.
    Arm().Rebuild();
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(Arm().Pose().SkinName(), "gloved");
    EXPECT_FLOAT_EQ(TrackTime(), 0);
    Frames(10);
    EXPECT_EQ(Listening().completions, 1);

    // A copy has its settings and a state of its own.
    auto copy = app.Service<SceneLoader>().Instantiate(*arm);
    auto& copied = *copy->GetComponent<Skeleton>();
    EXPECT_EQ(copied.ClipName(), "swing");
    EXPECT_EQ(copied.Pose().SkinName(), "gloved");
    // Separate states mean that playing or seeking on one of them leaves the other alone.
    EXPECT_NE(&copied.State(), &Arm().State());
}

} // namespace
} // namespace Engine::Testing
