/*
 * Checks that the adaption module fits a root camera and a canvas scaler to the screen, depending
 * on its proportions and on the orientation in the settings file. Each run writes its settings to
 * a temporary folder, starts an application that loads from there, and adds the camera and canvas
 * that the module is then created with. The results are read from the camera's orthographic size
 * and the scaler's match value, and logged errors are collected to show whether the settings were
 * found.
 */
#include "engine/AllTypes.h"
#include "engine/behaviour/BehaviourTypes.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/resources/EngineTypes.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Interface.h"
#include "engine/ui/InterfaceTypes.h"
#include "framework/FrameworkTypes.h"
#include "framework/core/Visitor.h"
#include "framework/core/adaption/AdaptionModule.h"
#include "framework/core/adaption/CameraAdaption.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace OrlimGame;

namespace {

/// A run over a screen of a given size, with the framework's settings read from `settings` (YAML), a root camera and
/// a root canvas with a scaler.
struct AdaptedRun {
    // The path is the same for every run, so two runs must not be alive at once: each one empties
    // the folder when it starts and again when it ends.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "quarrow-adaption-settings";
    Engine::Application app;
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::Canvas> canvas;
    std::vector<std::string> errors;

    // The order matters: the settings are on disk before the resources are given the folder, and
    // the types are registered before the loaders, which take the type registry. With empty
    // `settings` no file is written, which is how a test runs without any.
    AdaptedRun(glm::vec2 screen, const std::string& settings) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        if (!settings.empty()) {
            // The stream is a temporary, so it is flushed and closed at the end of this statement
            // and the file is complete before anything reads it.
            std::ofstream(folder / "OrlimSetting.yaml") << settings;
        }
        // The listener holds a pointer to this object, so a run must stay where it was
        // constructed.
        app.GetLogger().AddListener([this](Engine::LogLevel level, std::string_view text) {
            if (level == Engine::LogLevel::Error) {
                errors.emplace_back(text);
            }
        });
        Engine::RegisterAllTypes(app.Types());
        RegisterFrameworkTypes(app.Types());
        auto& resources = app.AddService(std::make_shared<Engine::Resources>());
        resources.AddFolder(folder);
        RegisterFrameworkLoaders(resources, app.Types());
        Engine::AddInterface(app, screen);
        camera = app.GetWorld().CreateObject("UICamera")->AddComponent<Engine::Camera>();
        auto root = app.GetWorld().CreateObject("UIRoot");
        canvas = root->AddComponent<Engine::Canvas>();
        root->AddComponent<Engine::CanvasScaler>();
    }
    ~AdaptedRun() {
        // Shuts down while the members are still alive. `errors` is declared after `app` and so is
        // destroyed before it, and an error logged during the shutdown still needs somewhere to
        // go.
        app.Shutdown();
        std::filesystem::remove_all(folder);
    }
    float Match() const { return canvas->Owner().GetComponent<Engine::CanvasScaler>()->MatchWidthOrHeight(); }
};

// Sizes are in units of 100 pixels and are half the visible height. At 1920x1440 the width
// decides: 1920 / (1.333 * 2) / 100 = 7.2, with match 0. At 2400x1080 the height decides: 1080 / 2
// / 100 = 5.4, with match 1. The 1860x1000 case is a little wider than 16:9 and still goes by the
// width, so the switch lies somewhere above a ratio of 1.86.
TEST(AdaptionTest, TheShortSideOfALongScreenAndTheLongSideOfOthersFillIt) {
    struct Case {
        glm::vec2 screen;
        bool landscape;
        float size;
        float match;
    };
    for (const Case& c :
         {Case{{1920, 1080}, true, 5.4f, 0}, Case{{1920, 1440}, true, 7.2f, 0}, Case{{2400, 1080}, true, 5.4f, 1},
          Case{{1860, 1000}, true, 1920.0f / (1.86f * 2) / 100, 0},
          Case{{1080, 2400}, false, 1920.0f / (0.45f * 2) / 100, 0}, Case{{1080, 1920}, false, 5.4f, 1}}) {
        // Made anew for each case, because the orientation comes from the file and the screen size
        // is fixed at construction. The previous run has cleaned up the folder by then.
        AdaptedRun run(c.screen, c.landscape ? "isLandscape: true\n" : "isLandscape: false\n");
        auto module = AdaptionModule::Create(run.camera, run.canvas);
        Visitor::SetAdaption(module);
        const std::string label = std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y);
        EXPECT_NEAR(run.camera->OrthographicSize(), c.size, 1e-4f) << label;
        EXPECT_EQ(run.Match(), c.match) << label;
        auto scaler = run.canvas->Owner().GetComponent<Engine::CanvasScaler>();
        // The reference stays 1920x1080 in portrait too; only the match value and the camera's
        // size tell the cases apart.
        EXPECT_EQ(scaler->ReferenceResolution(), glm::vec2(1920, 1080)) << label;
        EXPECT_EQ(Visitor::Adaption()->RootCamera(), run.camera);
        EXPECT_EQ(Visitor::Adaption()->RootCanvas(), run.canvas) << "the canvas of the object it was given";
        EXPECT_TRUE(run.errors.empty()) << label;
    }
}

// Uses the long screen on purpose: with landscape settings it would get size 5.4 and match 1, so
// 10.8 and 0 show that the module left both alone.
TEST(AdaptionTest, WithoutSettingsNothingIsChangedAndTheLackIsReported) {
    AdaptedRun run({2400, 1080}, "");
    AdaptionModule::Create(run.camera, run.canvas);
    EXPECT_EQ(run.camera->OrthographicSize(), 10.8f);
    EXPECT_EQ(run.Match(), 0);
    EXPECT_FALSE(run.errors.empty());
    // Only the first error is compared, so further errors after it would not fail the test.
    EXPECT_EQ(run.errors.front(), "项目未设置OrlimSetting");
}

} // namespace
