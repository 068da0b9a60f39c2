/*
 * Draws a skeleton into a window without a display and compares the resulting pictures. SetUp
 * builds a whole application: types, packs, loaders, renderer, scene loader and animator, then
 * loads a scene and finds its skeleton. Tests move time with Play, take pictures with Shot and
 * count the pixels that differ, so they ask whether a change is visible and not whether a picture
 * matches a stored one. The pictures are also saved to the test's temporary folder for people to
 * look at.
 */
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureLoaders.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenLayer.h"
#include "engine/resources/EngineTypes.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/skeleton/CanvasSkeleton.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimator.h"
#include "engine/skeleton/SkeletonTypes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace Engine::Testing {
namespace {

/// Draws a canvas skeleton as an interface toolkit would: a unit of the skeleton is 100 design pixels, and its
/// root stands where the layer says.
class PanelWithSkeleton : public ScreenLayer {
public:
    Ref<CanvasSkeleton> skeleton;
    // In design pixels, like the layer's own coordinates.
    glm::vec2 place{0};

    void Append(DrawSink& sink) override {
        // The scale applies first and the shift second, so the place itself is not multiplied.
        // With the place at (2800, 400), the skeleton's point (1, 2) lands at (2900, 600).
        sink.SetTransform(glm::scale(glm::translate(glm::mat4(1), glm::vec3(place, 0)), glm::vec3(100, 100, 1)));
        skeleton->Append(sink);
    }
};

/// The shipped pack with the fixtures' perch scene over it, drawn into a window by SDL's dummy driver.
class CaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be set before the window opens. The final 0 keeps a driver that the environment
        // already names.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        std::string error;
        window = Window::Open(WindowOptions{}, error);
        ASSERT_TRUE(window) << error;
        app.GetLogger().AddListener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) {
                errors.emplace_back(text);
            }
        });
        // The scene's components are found by name, so the types have to be registered before the
        // scene loads.
        RegisterSceneTypes(app.Types());
        RegisterRenderTypes(app.Types());
        RegisterSkeletonTypes(app.Types());
        auto& resources = app.AddService(std::make_shared<Resources>());
        resources.AddFolder(QUARROW_PACK_DIR);
        // Added after the shipped pack so that the fixtures lie over it.
        resources.AddFolder(QUARROW_SKELETON_FIXTURES);
        RegisterRenderLoaders(resources);
        RegisterSkeletonLoader(resources);
        app.AddService(std::make_shared<Renderer>(window));
        auto& scenes = app.AddService(std::make_shared<SceneLoader>(app.GetWorld(), resources, app.Types()));
        auto& animator = app.AddService(std::make_shared<SkeletonAnimator>());
        app.AddFrameStep(FramePhase::Platform, [&resources, &scenes] {
            resources.FinishLoads();
            scenes.Step();
        });
        app.AddFrameStep(FramePhase::Animate, [this, &animator] { animator.Step(app.GetTime().DeltaTime()); });
        scenes.Load("Scenes/Perch");
        // Load just places a request; this frame carries it out. Its length of zero leaves the
        // animation at its start.
        app.Frame(0);
        auto pip = app.GetWorld().ActiveScene()->Find("Tuck");
        ASSERT_TRUE(pip);
        wren = pip->GetComponent<Skeleton>();
        ASSERT_TRUE(wren);
    }

    /// Runs frames of a sixtieth of a second, drawing each.
    void Play(float seconds) {
        // Rounding matters because a product such as 0.35 times 60 may come out slightly below 21,
        // and cutting it off would lose a frame.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) {
            app.Frame(1.0f / 60);
            app.Service<Renderer>().DrawFrame();
        }
    }
    Image Shot() {
        auto image = app.Service<Renderer>().Capture();
        EXPECT_TRUE(image);
        // After a failed capture the empty image has no pixels to compare, so the tests that
        // expect many differences fail as well.
        return image ? *image : Image();
    }
    // Counts pixels, not bytes: a pixel counts once if its red, green or blue differs, and alpha
    // is ignored. If the sizes differ, the comparison stops at the end of the shorter image.
    static int Differences(const Image& a, const Image& b) {
        int count = 0;
        for (size_t i = 0; i + 3 < a.pixels.size() && i + 3 < b.pixels.size(); i += 4) {
            count +=
                a.pixels[i] != b.pixels[i] || a.pixels[i + 1] != b.pixels[i + 1] || a.pixels[i + 2] != b.pixels[i + 2];
        }
        return count;
    }
    void Save(const Image& image, const std::string& name) {
        std::string error;
        EXPECT_TRUE(image.SavePng(std::filesystem::path(testing::TempDir()) / name, error)) << error;
    }

    std::shared_ptr<Window> window;
    Application app;
    std::vector<std::string> errors;
    Ref<Skeleton> wren;
};

TEST_F(CaptureTest, TheWrenMidwayFromAHopIntoAFlap) {
    EXPECT_EQ(wren->ClipName(), "idle");
    // The mix length is looked up when one clip follows the other, so it is set before the change
    // to flap.
    wren->State().SetMix("hop", "flap", 0.4f);
    wren->SetLoop(false);
    wren->SetClip("hop");
    Play(0.35f);
    wren->SetLoop(true);
    wren->SetClip("flap");
    // Twelve frames make 0.2 s, half of the 0.4 s mix, hence the weight of 0.5 below.
    Play(0.2f);
    auto flap = wren->State().Current(0);
    ASSERT_TRUE(flap && flap->MixingFrom());
    EXPECT_NEAR(flap->MixWeight(), 0.5f, 0.01f);
    const Image mixed = Shot();
    Save(mixed, "quarrow-wren-mixing.png");
    EXPECT_GE(app.Service<Renderer>().LastFrame().drawCalls, 2) << "the room, then the wren's picture";

    // Halfway, the pose is neither clip's own.
    const float hop = flap->MixingFrom()->TrackTime();
    flap->SetMixDuration(0);
    // Applies the state to the pose without letting time pass, so the pictures differ by the
    // mixing alone.
    wren->PoseNow();
    const Image flapping = Shot();
    Save(flapping, "quarrow-wren-flapping.png");
    auto hopping = wren->State().SetClip(0, "hop", false);
    hopping->SetMixDuration(0);
    hopping->SetTrackTime(hop);
    wren->PoseNow();
    const Image hopped = Shot();
    Save(hopped, "quarrow-wren-hopping.png");
    EXPECT_GT(Differences(mixed, flapping), 2000);
    EXPECT_GT(Differences(mixed, hopped), 2000);

    // And it is the skeleton that drew the difference: wholly transparent, it draws nothing.
    wren->SetColor({1, 1, 1, 0});
    const Image hidden = Shot();
    EXPECT_GT(Differences(hopped, hidden), 20000);
    EXPECT_EQ(app.Service<Renderer>().LastFrame().drawCalls, 1) << "the room alone";
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_F(CaptureTest, TheInterfaceKindDrawsThroughAScreenLayer) {
    // Hides the scene's own skeleton, so the difference counted below comes from the one on the
    // canvas.
    wren->SetColor({1, 1, 1, 0});
    const Image without = Shot();
    auto object = app.GetWorld().CreateObject("Book");
    auto canvas = object->AddComponent<CanvasSkeleton>();
    canvas->SetData(app.Service<Resources>().Load<SkeletonData>("Fixture/Wren"));
    canvas->SetClip("flap");
    auto panel = object->AddComponent<PanelWithSkeleton>();
    panel->skeleton = canvas;
    panel->place = {2800, 400};
    // This skeleton is moved on by hand, which gives it a pose inside the clip before the picture
    // is taken.
    canvas->Advance(0.1f);
    const Image with = Shot();
    Save(with, "quarrow-wren-on-canvas.png");
    EXPECT_GT(Differences(without, with), 5000);
    // The layer reports its changes itself, from the skeleton's version.
    const uint64_t before = canvas->PoseVersion();
    canvas->Advance(0.1f);
    EXPECT_NE(canvas->PoseVersion(), before);
}

} // namespace
} // namespace Engine::Testing
