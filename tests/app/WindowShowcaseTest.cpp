/*
 * Runs the showcase scene in a real window and checks that its animation reaches the screen. The
 * test opens a run on a fresh data folder, lets half a second of frames pass, captures the
 * picture, runs a quarter of a second more and captures again. It then compares a grid of pixels
 * from both pictures and counts the changes by where they lie.
 */
#include "app/Run.h"
#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Script.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/Bob.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

using namespace Engine;

namespace {

using Testing::Bob;

TEST(RealWindow, TheShowcaseTweensItsBirdOnScreen) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        GTEST_SKIP() << "no display: CI runs this under Xvfb";
    }
    // mkdtemp writes the folder's real name over the X's, so it needs a string that can be
    // changed.
    std::string pattern = (std::filesystem::temp_directory_path() / "quarrow-window-XXXXXX").string();
    const std::filesystem::path data = mkdtemp(pattern.data());
    Quarrow::Options options;
    options.dataDir = data;
    options.resources.push_back(std::filesystem::path(QUARROW_FIXTURES) / "showcase");
    options.scene = "Showcase";
    std::optional<Image> first, second;
    {
        Quarrow::Run run(options);
        run.SetExtraTypes([](Application& app) { app.Types().Register<Bob>("Bob"); });
        ASSERT_EQ(run.Open(), "");
        for (int frame = 0; frame < 30; ++frame) {
            run.Frame(1.0f / 60);
        }
        first = run.GetRenderer().Capture();
        for (int frame = 0; frame < 15; ++frame) {
            run.Frame(1.0f / 60);
        }
        second = run.GetRenderer().Capture();
        run.Close();
    }
    // Removed before the assertion below, which would otherwise leave the test early and the
    // folder behind.
    std::filesystem::remove_all(data);
    ASSERT_TRUE(first && second);
    if (const char* keep = std::getenv("QUARROW_KEEP_SHOTS")) {
        std::string error;
        first->SavePng(std::filesystem::path(keep) / "window-first.png", error);
        second->SavePng(std::filesystem::path(keep) / "window-second.png", error);
    }
    // The bird in the middle moved; the lamp at the left stayed.
    int moved = 0, still = 0;
    // Every fourth pixel each way is compared. In a picture 1600 wide, x from 704 to 896 counts as
    // the middle.
    for (int y = 0; y < first->height; y += 4) {
        for (int x = 0; x < first->width; x += 4) {
            if (!(first->At(x, y) == second->At(x, y))) {
                (x > first->width * 7 / 16 && x < first->width * 9 / 16 ? moved : still)++;
            }
        }
    }
    EXPECT_GT(moved, 50);
    EXPECT_EQ(still, 0);
}

} // namespace
