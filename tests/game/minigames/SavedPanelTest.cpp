/*
 * Builds small versions of the tap locks by hand and checks how presses change them, when they
 * open, and how their state is saved and restored. Each fixture hangs its pieces under one panel
 * and lists them in the lock with their right and start values. A test then calls Start with the
 * saved inputs and flags, opens the panel, taps by position and reads the results. Where the saved
 * text is checked after play, the panel is first switched off, since the lock must have written
 * its input by then.
 */
#include "TapFixture.h"
#include "framework/interaction/lists/OrlimWrapView.h"
#include "game/content/minigames/tap/D10_knobGame.h"
#include "game/content/minigames/tap/D11_Game.h"
#include "game/content/minigames/tap/D13_Game.h"
#include "game/content/minigames/tap/D1_doorGame.h"
#include "game/content/minigames/tap/M11_game.h"
#include "game/content/minigames/tap/M4_doorGame.h"
#include "game/content/minigames/tap/p6_4Game.h"

using namespace Quarrow;
using Engine::Ref;
using Engine::SceneObject;
using testing::ElementsAre;

namespace {

struct SavedPanels : Testing::TapGames {
    // Must stay declared before game, which is created as its child; members are initialised in
    // the order of declaration.
    Ref<SceneObject> panel = Panel();
    Ref<SceneObject> game = Object("Game", {}, panel);

    // The id is the flag that the tests look up, and the key of the saved input does not follow
    // from it: the tile board has the id D11_useFilm but saves under D11_Game_Input.
    template <typename G>
    Ref<G> Game(const std::string& id) {
        auto component = game->AddComponent<G>();
        component->miniGameID = id;
        component->backToLevel = "None";
        return component;
    }
};

// Code wheels one digit high at x = 2, 4, 6, their buttons below them.
struct CodeWheels : SavedPanels {
    Ref<D1_doorGame> lock = Game<D1_doorGame>("D1_doorGame");
    std::vector<Ref<D1_btn>> buttons;
    std::vector<Ref<OrlimGame::OrlimWrapView>> strips;

    explicit CodeWheels(const std::vector<int>& code = {1, 2, 0}) {
        for (size_t i = 0; i < code.size(); ++i) {
            const float x = 2.0f + 2.0f * static_cast<float>(i);
            auto strip = Object("Strip", {x, 8}, panel);
            strips.push_back(strip->AddComponent<OrlimGame::OrlimWrapView>());
            // With a clip one unit high, a digit is worth one unit of travel, so a strip that
            // shows 5 stands at y = 5.
            strips.back()->clipSize = {1, 1};
            auto area = strip->AddComponent<D1_WrapArea>();
            area->wrapView = strips.back();
            buttons.push_back(Touchable("Button", {x, 4}, panel)->AddComponent<D1_btn>());
            buttons.back()->clickWrapArea = area;
            // After the button come the digit that opens the lock and the digit the wheel starts
            // from.
            lock->items.push_back({buttons.back(), code[i], 0});
        }
    }
    // Reads the numbers the buttons hold, which change at the press, before the strips have
    // finished rolling.
    std::vector<int> Digits() const {
        std::vector<int> digits;
        for (const auto& button : buttons) {
            digits.push_back(button->Number());
        }
        return digits;
    }
};

TEST_F(CodeWheels, EachPressRollsItsWheelOnceAndTheCodeOpensWhenTheLastRollEnds) {
    Start();
    Open(panel);
    EXPECT_THAT(Digits(), ElementsAre(0, 0, 0));

    // No wait separates the two clicks, so the second one falls inside the first roll.
    Press({2, 4});
    Release({2, 4});
    Tap({2, 4});
    EXPECT_THAT(Digits(), ElementsAre(1, 0, 0)) << "a press while the wheel rolls is ignored";
    Wait(0.3f);
    EXPECT_FLOAT_EQ(strips[0]->LocalPosition().y, 1.0f) << "the strip rose one digit from digit 0";
    EXPECT_FALSE(IsUnlock("D1_doorGame"));

    // The third wheel already stands on its 0, so two presses of the second wheel complete the
    // code: 1-1-0, then 1-2-0.
    Tap({4, 4});
    Wait(0.4f);
    EXPECT_FALSE(IsUnlock("D1_doorGame")) << "1-1-0 is wrong";
    Tap({4, 4});
    EXPECT_FALSE(IsUnlock("D1_doorGame")) << "the check waits for the roll's end";
    Wait(0.4f);
    EXPECT_TRUE(IsUnlock("D1_doorGame"));
    EXPECT_THAT(unlocked, ElementsAre("D1_doorGame"));

    panel->SetActive(false);
    EXPECT_EQ(Input("D1_doorGame_Password_Input"), "[1,2,0]");
}

// A check after each restored wheel would see 1 and 2 join the untouched 0 of the third wheel,
// read 1-2-0 and open the lock before the saved 5 arrived.
TEST_F(CodeWheels, AWrongSavedCodeIsCheckedOnlyOnceEveryWheelShowsIt) {
    // The third wheel stands on its right digit before it is restored.
    Start({{"D1_doorGame_Password_Input", "[1,2,5]"}});
    Open(panel);
    EXPECT_THAT(Digits(), ElementsAre(1, 2, 5));
    EXPECT_FLOAT_EQ(strips[2]->LocalPosition().y, 5.0f);
    EXPECT_FALSE(IsUnlock("D1_doorGame"));
}

// The list must hold a single entry, so restoring three wheels may not report the unlock once per
// wheel.
TEST_F(CodeWheels, ARightSavedCodeOpensAtTheFirstFrameOnce) {
    Start({{"D1_doorGame_Password_Input", "[1,2,0]"}});
    Open(panel);
    EXPECT_THAT(unlocked, ElementsAre("D1_doorGame"));
}

TEST_F(CodeWheels, AShortUnreadableOrOutOfRangeSaveGivesThoseWheelsTheirStartValue) {
    // A start value other than 0 tells a real fallback from a digit that was merely left at zero.
    for (auto& item : lock->items) {
        item.originValue = 3;
    }
    Start();
    Open(panel);
    struct Case {
        const char* saved;
        std::vector<int> digits;
    };
    // A bad element costs only its own wheel: 12 and "x" are refused while the 4 beside them is
    // taken. Text that is not JSON, or is not a list, gives all the wheels their start value.
    for (const Case& c : {Case{"[7]", {7, 3, 3}}, Case{R"([12,"x",4])", {3, 3, 4}}, Case{"[true,-1,9.5]", {3, 3, 3}},
                          Case{"{not json", {3, 3, 3}}, Case{R"({"a":1})", {3, 3, 3}}}) {
        MiniGameInputSaveData::Shared()->SetData("D1_doorGame_Password_Input", c.saved);
        // Loads over the digits of the case before, so the 7 from the first case must give way to
        // 3 in the second.
        lock->LoadSaveData();
        EXPECT_EQ(Digits(), c.digits) << c.saved;
    }
    // An unreadable save is an expected input and must not be logged as an error.
    EXPECT_TRUE(errors.empty());
}

// Knobs at x = 2 and 4, the first to be turned to 2, the second to 0.
struct Knobs : SavedPanels {
    Ref<D10_knobGame> lock = Game<D10_knobGame>("D10_knobGame");
    std::vector<Ref<D10_btn>> knobs;

    Knobs() {
        for (int i = 0; i < 2; ++i) {
            auto knob = Touchable("Knob", {2.0f + 2.0f * static_cast<float>(i), 4}, panel);
            knobs.push_back(knob->AddComponent<D10_btn>());
            knobs.back()->icon = Object("Icon", {}, knob);
        }
        // The second knob starts at 7, one step short of its right value 0, so a single click has
        // to carry it past the end of the range.
        lock->items = {{knobs[0], 2, 0}, {knobs[1], 0, 7}};
    }
    float Angle(int knob) const { return knobs[static_cast<size_t>(knob)]->icon->LocalEulerAngles().z; }
};

TEST_F(Knobs, AClickTurnsAKnobAnEighthTheShortWayAndSevenGoesRoundToZero) {
    Start();
    Open(panel);
    Wait(0.5f);
    // Each step turns the icon by -45 degrees, so 7 stands at -315, which is the same as 45.
    EXPECT_NEAR(Angle(1), 45.0f, 0.01f) << "seven eighths back is one forward";

    Tap({4, 4});
    EXPECT_EQ(knobs[1]->isOn, 0);
    Wait(0.2f);
    // Caught in mid-turn, the angle must lie between 0 and 45. A turn the long way round would
    // pass through angles above 45 and fail here.
    EXPECT_GT(Angle(1), 0.5f);
    EXPECT_LT(Angle(1), 44.5f);
    Wait(0.4f);
    EXPECT_NEAR(Angle(1), 0.0f, 0.01f);

    // The first knob goes 0, 1, 2 and the lock opens in the same tap, without waiting for the turn
    // to end as the code wheels do.
    Tap({2, 4});
    EXPECT_FALSE(IsUnlock("D10_knobGame"));
    Tap({2, 4});
    EXPECT_TRUE(IsUnlock("D10_knobGame"));
    EXPECT_THAT(infos, testing::Contains("检测"));
    panel->SetActive(false);
    EXPECT_EQ(Input("D10_knobGame_Input"), "[2,0]");
}

// The save must still read [2,0] after the lock has switched itself off; writing the start values
// over it would leave [0,7].
TEST_F(Knobs, ASolvedLockSwitchesItselfOffAtItsFirstFrameWithItsKnobsRestored) {
    Start({{"D10_knobGame_Input", "[2,0]"}}, R"({"D10_knobGame":true})");
    Open(panel);
    EXPECT_FALSE(game->ActiveSelf());
    EXPECT_EQ(knobs[0]->isOn, 2);
    EXPECT_EQ(Input("D10_knobGame_Input"), "[2,0]");
}

// Four tiles A to D at x = 2 to 8, all on at first. A flips B, B flips A and C, C flips D. Group one, A and B,
// needs none on; group two, C and D, needs both off.
struct Tiles : SavedPanels {
    Ref<D11_Game> board = Game<D11_Game>("D11_useFilm");
    std::vector<Ref<D11_Item>> tiles;
    std::vector<Ref<Engine::SpriteRenderer>> marks;
    Ref<D11_ResetBtn> reset;

    Tiles() {
        for (int i = 0; i < 4; ++i) {
            auto tile = Touchable("Tile", {2.0f + 2.0f * static_cast<float>(i), 4}, panel);
            tiles.push_back(tile->AddComponent<D11_Item>());
            tiles.back()->icon = Object("Face", {}, tile)->AddComponent<Engine::SpriteRenderer>();
            board->items.push_back({tiles.back(), true});
        }
        // Links work one way: C flips D, but D has no links of its own.
        tiles[0]->items = {tiles[1]};
        tiles[1]->items = {tiles[0], tiles[2]};
        tiles[2]->items = {tiles[3]};
        for (int i = 0; i < 2; ++i) {
            marks.push_back(Object("Mark", {}, panel)->AddComponent<Engine::SpriteRenderer>());
            // The marks start disabled, so one that is enabled later was switched on by the board.
            marks.back()->SetEnabled(false);
        }
        // The two groups state their goal in opposite terms: the first counts tiles that are on
        // and wants 0, the second counts tiles that are off and wants 2.
        board->minItems.push_back({marks[0], {tiles[0], tiles[1]}, false, 0, 0});
        board->minItems.push_back({marks[1], {tiles[2], tiles[3]}, true, 2, 0});
        board->_graphic = Skeleton("Lock", panel);
        reset = Touchable("Reset", {2, 8}, panel)->AddComponent<D11_ResetBtn>();
        reset->d11_Game = board;
    }
    std::vector<bool> On() const {
        std::vector<bool> on;
        for (const auto& tile : tiles) {
            on.push_back(tile->isOn);
        }
        return on;
    }
    // What the player sees, as opposed to the state in On(). The two may differ while a tile is
    // flipping, so the tests compare them only after a wait.
    std::vector<bool> Faces() const {
        std::vector<bool> shown;
        for (const auto& tile : tiles) {
            shown.push_back(tile->icon->Owner().ActiveSelf());
        }
        return shown;
    }
};

TEST_F(Tiles, APressTurnsATileOffFlipsItsLinksAndMarksEachGroupThatIsRight) {
    Start();
    Open(panel);
    // C goes off and takes D with it, which makes the second group right while A and B are still
    // on.
    Tap({6, 4});
    EXPECT_THAT(On(), ElementsAre(true, true, false, false));
    EXPECT_FALSE(marks[0]->Enabled());
    EXPECT_TRUE(marks[1]->Enabled());
    Wait(0.5f);
    EXPECT_EQ(On(), Faces());

    Tap({6, 4});
    EXPECT_THAT(On(), ElementsAre(true, true, false, false)) << "a tile that is off takes no press";
    // B goes off, A flips off and C flips back on, so the marks change places: the first group is
    // right and the second no longer is.
    Tap({4, 4});
    EXPECT_THAT(On(), ElementsAre(false, false, true, false));
    EXPECT_TRUE(tiles[2]->isOnTween);
    Tap({6, 4});
    EXPECT_THAT(On(), ElementsAre(false, false, true, false)) << "a tile that is flipping takes no press";
    EXPECT_TRUE(marks[0]->Enabled());
    EXPECT_FALSE(marks[1]->Enabled());
    Wait(0.5f);
    EXPECT_EQ(On(), Faces());

    // C off again flips D on: the second group is wrong, a dead end that the reset undoes.
    Tap({6, 4});
    Wait(0.5f);
    // The reset returns the tiles to their start values and must clear the marks as well.
    Tap({2, 8});
    EXPECT_THAT(On(), ElementsAre(true, true, true, true));
    EXPECT_FALSE(marks[0]->Enabled());
    EXPECT_FALSE(marks[1]->Enabled());
    EXPECT_FALSE(IsUnlock("D11_useFilm"));

    // No wait follows the reset, so the tiles must take presses at once. A takes B off and C takes
    // D off, which solves the board in two presses.
    Tap({2, 4});
    Tap({6, 4});
    EXPECT_THAT(On(), ElementsAre(false, false, false, false));
    EXPECT_EQ(board->_graphic->ClipName(), "2on_lock");
    // The flag has to come between 1.3 and 1.6 after the last press.
    Wait(1.3f);
    EXPECT_FALSE(IsUnlock("D11_useFilm")) << "the lock's clip and half a second pass first";
    Wait(0.3f);
    EXPECT_TRUE(IsUnlock("D11_useFilm"));

    panel->SetActive(false);
    EXPECT_EQ(Input("D11_Game_Input"), "[false,false,false,false]");
}

TEST_F(Tiles, AResetDuringAFlipLeavesEveryFaceAsItsTileStands) {
    Start({{"D11_Game_Input", "[true,true,false]"}});
    Open(panel);
    EXPECT_THAT(On(), ElementsAre(true, true, false, true)) << "the short save leaves D at its start value";
    // This press starts flips on A and B, and the reset comes before they end. A flip that ran on
    // to its old goal would leave a face off while its tile is on.
    Tap({2, 4});
    reset->OnClick();
    Wait(0.5f);
    EXPECT_THAT(On(), ElementsAre(true, true, true, true));
    EXPECT_EQ(Faces(), On());
}

// Two colour tiles of red, green and blue at x = 2 and 4; the answer is blue, green.
struct Colours : SavedPanels {
    Ref<D13_Game> lock = Game<D13_Game>("D13_doorGame");
    std::vector<Ref<D13_Item>> tiles;
    int posted = 0;

    Colours() {
        for (int i = 0; i < 2; ++i) {
            auto tile = Touchable("Tile", {2.0f + 2.0f * static_cast<float>(i), 4}, panel);
            tiles.push_back(tile->AddComponent<D13_Item>());
            tiles.back()->icon = tile->AddComponent<Engine::SpriteRenderer>();
            tiles.back()->colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
        }
        // The right values are indices into colors: 2 is blue and 1 is green. Both tiles start at
        // 0, red.
        lock->items = {{tiles[0], 2, 0}, {tiles[1], 1, 0}};
        lock->anime = Skeleton("Lock", panel);
        MiniGame::AddListener(D13_Game::EventName::OnValueChange, OrlimGame::EventHandle<>([this] { ++posted; }));
    }
};

TEST_F(Colours, EachPressPaintsTheNextColourAndTheRightColoursPlayTheLastClipThenOpen) {
    // There are three colours, so 2 is accepted and 5 is not.
    Start({{"D13_Game_Input", "[2,5]"}});
    Open(panel);
    EXPECT_EQ(tiles[0]->isOn, 2);
    EXPECT_EQ(tiles[1]->isOn, 0) << "a colour past the cycle gives the start colour";
    Tap({2, 4});
    EXPECT_EQ(tiles[0]->isOn, 0) << "past the last colour comes the first";
    EXPECT_EQ(tiles[0]->icon->GetColor(), (Engine::Color{1, 0, 0, 1}));
    Tap({4, 4});
    Tap({4, 4});
    EXPECT_EQ(lock->anime->ClipName(), "") << "red and blue is wrong";
    // The first tile goes red, green, blue; the second goes blue, red, green. That gives 2 and 1,
    // the answer, on the very last tap.
    Tap({2, 4});
    Tap({2, 4});
    Tap({4, 4});
    Tap({4, 4});
    EXPECT_EQ(tiles[1]->icon->GetColor(), (Engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(lock->anime->ClipName(), "open");
    Wait(1.1f);
    EXPECT_FALSE(IsUnlock("D13_doorGame"));
    Wait(0.3f);
    EXPECT_TRUE(IsUnlock("D13_doorGame"));
    panel->SetActive(false);
    EXPECT_EQ(Input("D13_Game_Input"), "[2,1]");
}

// The lock's own id is D13_doorGame, so it is a different flag, D2_miniGame, that mutes the tiles.
// The count shows that a muted press posts no change either.
TEST_F(Colours, OnceTheFlagOfTheRoomIsSetTheTilesTakeNoPress) {
    Start({}, R"({"D2_miniGame":true})");
    Open(panel);
    Tap({2, 4});
    EXPECT_EQ(tiles[0]->isOn, 0);
    EXPECT_EQ(posted, 0);
}

// Switches at x = 2, 4 and 6; the first and last must be on.
struct Switches : SavedPanels {
    Ref<M4_doorGame> lock = Game<M4_doorGame>("M4_doorGame");
    std::vector<Ref<M4_item>> switches;

    Switches() {
        for (int i = 0; i < 3; ++i) {
            auto item = Touchable("Switch", {2.0f + 2.0f * static_cast<float>(i), 4}, panel);
            switches.push_back(item->AddComponent<M4_item>());
            switches.back()->icon = item->AddComponent<Engine::SpriteRenderer>();
            // The right values are on, off, on, and all three start off, so the saved states in
            // the test are told apart from the start values.
            lock->items.push_back({switches.back(), i != 1, false});
        }
    }
};

TEST_F(Switches, EachPressTurnsASwitchOverAndTheRightOnesOpen) {
    // The list is one value short and its second value has the wrong type, so only the first
    // switch is restored.
    Start({{"m4GamePassword_Input", "[true,1]"}});
    Open(panel);
    EXPECT_TRUE(switches[0]->isOn);
    EXPECT_FALSE(switches[1]->isOn) << "a number is no switch value";
    Tap({2, 4});
    Tap({4, 4});
    EXPECT_FALSE(switches[0]->icon->Enabled());
    EXPECT_TRUE(switches[1]->icon->Enabled());
    // This puts the first switch back on and the last one on too. All three are now on, which is
    // wrong until the middle one is turned off.
    Tap({2, 4});
    Tap({6, 4});
    EXPECT_FALSE(IsUnlock("M4_doorGame")) << "the middle one is still on";
    Tap({4, 4});
    EXPECT_TRUE(IsUnlock("M4_doorGame"));
    panel->SetActive(false);
    EXPECT_EQ(Input("m4GamePassword_Input"), "[true,false,true]");
}

TEST_F(SavedPanels, TheDotPanelsOpenWhenEveryDotOfEveryPanelIsRight) {
    auto lock = Game<p6_4Game>("P6_4_openBox");
    std::vector<Ref<P6_4Item>> dots;
    for (int i = 0; i < 3; ++i) {
        auto item = Touchable("Dot", {2.0f + 2.0f * static_cast<float>(i), 4}, panel);
        dots.push_back(item->AddComponent<P6_4Item>());
        dots.back()->dot = Object("Shown", {}, item);
    }
    // Nested as panel, then dot: the first panel wants its dots on and off, the second wants its
    // single dot on. The saved text has the same nesting.
    lock->panels = {{{{dots[0], true, false}, {dots[1], false, false}}}, {{{dots[2], true, false}}}};
    Start({{"p6_4GamePassword_Input", "[[false,true]]"}});
    Open(panel);
    EXPECT_TRUE(dots[1]->isOn);
    EXPECT_FALSE(dots[2]->isOn) << "a missing panel takes its start values";
    EXPECT_TRUE(dots[1]->dot->ActiveSelf());

    Press({4, 4});
    EXPECT_TRUE(dots[1]->isOn) << "a dot answers the click, not the press";
    // The release completes the click and turns the second dot off, leaving the first and third to
    // be turned on.
    Release({4, 4});
    Tap({2, 4});
    EXPECT_FALSE(IsUnlock("P6_4_openBox"));
    Tap({6, 4});
    EXPECT_TRUE(IsUnlock("P6_4_openBox"));
    panel->SetActive(false);
    EXPECT_EQ(Input("p6_4GamePassword_Input"), "[[true,false],[true]]");
}

// Two dot circles at x = 3 and 7 that need two and three dots; the backdrop slides to (0, -5) when they have them.
struct DotCircles : SavedPanels {
    Ref<M11_game> lock = Game<M11_game>("M11_doorGame");
    std::vector<Ref<M11_item>> circles;
    Ref<SceneObject> backdrop = Object("Backdrop", {}, panel);
    int changes = 0;

    DotCircles() {
        for (int i = 0; i < 2; ++i) {
            auto item = Object("Circle", {3.0f + 4.0f * static_cast<float>(i), 5}, panel);
            // The circle gets its own collider of radius 1 in place of Touchable. With centres 4
            // apart, a tap on one cannot hit the other.
            item->AddComponent<Engine::CircleCollider2D>()->SetRadius(1);
            circles.push_back(item->AddComponent<M11_item>());
            for (int d = 0; d < 8; ++d) {
                circles.back()->posints.push_back(Object("Dot", {}, item));
                circles.back()->posints.back()->AddComponent<Engine::SpriteRenderer>();
            }
            // Its distance from the centre, 0.6, is how far the dots spread, so the second of two
            // dots ends at y = -0.6.
            circles.back()->maxPos = Object("Rim", {0, 0.6f}, item);
        }
        // Listens to the first circle only, so presses on the second leave the count alone.
        circles[0]->OnValueChange.AddListener([this] { ++changes; });
        // After the circle come the count it needs and the count it starts with.
        lock->items = {{circles[0], 2, 1}, {circles[1], 3, 1}};
        lock->Bg = backdrop;
        lock->endPos = Object("BackdropEnd", {0, -5}, panel);
    }
    float Alpha(int circle, int dot) const {
        return circles[static_cast<size_t>(circle)]
            ->posints[static_cast<size_t>(dot)]
            ->GetComponent<Engine::SpriteRenderer>()
            ->GetColor()
            .a;
    }
};

TEST_F(DotCircles, APressSpreadsTheDotsAndShowsTheNextAndTheRightCountsSlideTheBackdropAway) {
    Start({{"M11Game_Input", R"(["1",9])"}});
    Open(panel);
    EXPECT_EQ(circles[0]->index, 1);
    EXPECT_EQ(circles[1]->index, 1) << "nine dots is past the circle, so it starts from one";
    EXPECT_FLOAT_EQ(Alpha(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(0, 1), 0.0f);

    Tap({3, 5});
    EXPECT_EQ(circles[0]->index, 2);
    Tap({3, 5});
    EXPECT_EQ(circles[0]->index, 2) << "the circle takes no press until its dot has shown";
    Wait(1.0f);
    EXPECT_FLOAT_EQ(Alpha(0, 1), 1.0f);
    EXPECT_NEAR(circles[0]->posints[1]->LocalPosition().y, -0.6f, 0.001f) << "two dots sit at 90 and 270 degrees";
    // Two taps were made but one was ignored, so one change is reported.
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(IsUnlock("M11_doorGame"));

    // The second circle needs two presses, from 1 to 3, and the wait between them lets the new dot
    // show, or the second press would be lost.
    Tap({7, 5});
    Wait(1.0f);
    Tap({7, 5});
    Wait(1.0f);
    EXPECT_TRUE(IsUnlock("M11_doorGame"));
    // The flag is already set when the slide is still under way, so the backdrop is checked later
    // than the lock.
    Wait(1.5f);
    EXPECT_NEAR(backdrop->LocalPosition().y, -5.0f, 0.001f);
    panel->SetActive(false);
    EXPECT_EQ(Input("M11Game_Input"), "[2,3]");
}

// The ninth press wraps round to one dot. It reports no change, hides the eighth dot and brings
// the first back to the centre, since a lone dot does not spread.
TEST_F(DotCircles, EightDotsFallBackToOneWithoutACheck) {
    Start({{"M11Game_Input", "[8,3]"}});
    Open(panel);
    Tap({3, 5});
    EXPECT_EQ(circles[0]->index, 1);
    Wait(1.0f);
    EXPECT_EQ(changes, 0);
    EXPECT_FLOAT_EQ(Alpha(0, 7), 0.0f);
    EXPECT_NEAR(glm::length(circles[0]->posints[0]->LocalPosition()), 0.0f, 0.001f);
    Tap({3, 5});
    EXPECT_EQ(circles[0]->index, 2) << "the circle took the press at once";
}

TEST_F(DotCircles, ASolvedLockIsHiddenAtItsFirstFrame) {
    Start({}, R"({"M11_doorGame":true})");
    Open(panel);
    EXPECT_FALSE(game->ActiveSelf());
}

} // namespace
