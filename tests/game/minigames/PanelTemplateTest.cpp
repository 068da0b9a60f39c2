/*
 * Loads mini-game panels of the pack as templates, solves each one by taps alone, and checks that
 * its flag is set and that the panel then closes. The fixture's constructor gives the resource
 * service its folder and loaders, Place instances the panel, and Piece finds the objects to tap by
 * name inside it. The answers stand in a table of rows, so a renamed piece or a changed answer in
 * the pack fails the row of that panel.
 */
#include "TapFixture.h"
#include "engine/render/PictureLoaders.h"
#include "engine/resources/EngineTypes.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/skeleton/SkeletonTypes.h"
#include "framework/core/tools/ObjectTools.h"
#include "game/core/scene/minigames/MiniGameRoot.h"

using namespace Quarrow;
using Engine::Ref;
using Engine::SceneObject;

namespace {

/// One panel of the game's pack and the presses that solve it: each step taps the named piece so many times, with a
/// pause after each tap for what the piece plays.
struct PanelCase {
    const char* name;
    // Kept apart from the template's name because the two can differ: D11_Game sets D9_miniGame.
    const char* flag;
    std::vector<std::pair<std::string, int>> steps;
    float pause = 0.1f;
    /// What the solved panel still plays before its flag is set.
    float settle = 0;
};

struct PanelTemplates : Testing::TapGames, testing::WithParamInterface<PanelCase> {
    Ref<SceneObject> panel;

    PanelTemplates() {
        auto& resources = app.Service<Engine::Resources>();
        resources.AddFolder(QUARROW_PACK_DIR);
        Engine::RegisterTemplateLoader(resources, app.Types(), app.GetWorld());
        Engine::RegisterRenderLoaders(resources);
        Engine::RegisterSkeletonLoader(resources);
        // The whole design screen, as the rooms are seen.
        camera->Owner().SetLocalPosition({0, 0, -10});
        camera->SetOrthographicSize(10.8f);
    }
    // Keeps the new object in panel, where Piece searches. A template that does not load records a
    // failure and gives an empty reference, so assert on the result before using it.
    Ref<MiniGameRoot> Place(const std::string& name) {
        auto asset = app.Service<Engine::Resources>().Load<Engine::Template>("MiniGames/" + name);
        EXPECT_TRUE(asset) << name;
        if (!asset) {
            return {};
        }
        panel = OrlimGame::OrlimTool::Instance(*asset->Root(), {});
        Frame();
        return panel->GetComponent<MiniGameRoot>();
    }
    // Walks the tree depth first with its own stack. The last child is popped first, so of two
    // pieces with one name the one under the later child is found.
    Ref<SceneObject> Piece(const std::string& name) const {
        std::vector<Ref<SceneObject>> open{panel};
        while (!open.empty()) {
            auto object = open.back();
            open.pop_back();
            if (object->Name() == name) {
                return object;
            }
            for (const auto& child : object->Children()) {
                open.push_back(child);
            }
        }
        ADD_FAILURE() << "no piece " << name;
        return {};
    }
};

TEST_P(PanelTemplates, ThePanelOpensIsSolvedByTapsAndCloses) {
    const PanelCase& c = GetParam();
    // The guitar lock refuses even the right tune until the game before it is solved, so this flag
    // is set for every row.
    Start({}, R"({"M1_openDoor":true})");
    auto root = Place(c.name);
    ASSERT_TRUE(root);
    EXPECT_FALSE(root->IsActive()) << "a panel waits in its room for its entry";
    root->Show();
    Frame();
    for (size_t s = 0; s < c.steps.size(); ++s) {
        const auto& [piece, times] = c.steps[s];
        // Read once per step, so repeated taps land on the same spot even if the piece moves.
        const auto where = glm::vec2(Piece(piece)->Position());
        for (int t = 0; t < times; ++t) {
            // Checked before each tap, the last one included, so a lock that opens one press early
            // fails here.
            EXPECT_FALSE(IsUnlock(c.flag)) << "before " << piece;
            Tap(where);
            Wait(c.pause);
        }
    }
    Wait(c.settle);
    EXPECT_TRUE(IsUnlock(c.flag));
    Wait(1.0f);
    EXPECT_FALSE(root->IsActive()) << "a solved panel closes";
    // The message is evaluated only when the expectation fails, so front() does not run on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Rows that leave out the last two values get a pause of 0.1 and no settling time.
const PanelCase panels[] = {
    {"D1_doorGame", "D1_doorGame", {{"D1Wheel1", 4}, {"D1Wheel2", 2}, {"D1Wheel3", 7}, {"D1Wheel4", 1}}, 0.35f},
    {"D10_knobGame", "D10_knobGame", {{"D10Knob1", 3}, {"D10Knob2", 6}, {"D10Knob3", 1}}},
    {"D11_Game",
     "D9_miniGame",
     {{"D11Tile11", 1}, {"D11Tile24", 1}, {"D11Tile23", 1}, {"D11Tile13", 1}, {"D11Tile31", 1}},
     0.45f,
     1.6f},
    {"D13_Game",
     "D2_miniGame",
     {{"D13Tile1", 1}, {"D13Tile2", 3}, {"D13Tile4", 2}, {"D13Tile5", 2}, {"D13Tile7", 3}, {"D13Tile8", 1}},
     0.1f,
     1.6f},
    {"M4_doorGame", "M4_doorGame", {{"M4Lever1", 1}, {"M4Lever3", 1}, {"M4Lever4", 1}}},
    {"p6_4Game",
     "P6_4_openBox",
     {{"P6SwitchLeft1", 1}, {"P6SwitchLeft3", 1}, {"P6SwitchRight2", 1}, {"P6SwitchRight3", 1}}},
    {"M11_game", "M11_doorGame", {{"M11Circle1", 2}, {"M11Circle2", 4}, {"M11Circle3", 1}}, 1.0f},
    {"D3_boxGame", "D3_boxGame", {{"D3Button2", 1}, {"D3Button4", 1}, {"D3Button1", 1}, {"D3Button3", 1}}},
    {"P2DoorGame", "P2_dorrGame", {{"P2Button2", 1}, {"P2Button1", 1}, {"P2Button4", 1}, {"P2Button3", 1}}},
    {"P8_2Game", "P8_2_getRainyRock", {{"P8Button1", 1}, {"P8Button3", 1}, {"P8Button4", 1}, {"P8Button2", 1}}},
    {"D15_Game",
     "D15_doorGame",
     {{"D15Button5", 1}, {"D15Button1", 1}, {"D15Button4", 1}, {"D15Button2", 1}, {"D15Button3", 1}}},
    {"M2_gitaGame", "M2_gitaGame", {{"M2String1", 1}, {"M2String5", 1}, {"M2String3", 1}, {"M2String6", 1}}, 0.45f},
};

// The template's name becomes the end of the test's name, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pack, PanelTemplates, testing::ValuesIn(panels),
                         [](const testing::TestParamInfo<PanelCase>& info) { return std::string(info.param.name); });

} // namespace
