/*
 * Plays three rooms of tap puzzles through the scripted driver and judges the outcome by log lines
 * and screenshots. Each test hands one of the script strings to the fixture's Drive, which writes
 * a save file, starts the game on the named scene and runs the script to its end. The script
 * leaves its shots in the fixture's temporary folder, so Load and Difference have something to
 * read only after Drive has returned. The `until` lines carry the proof that a lock was solved;
 * the picture checks then show that the screen changed along with it.
 */
#include "TapGamesFixture.h"
#include "app/Run.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "tools/driver/Driver.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

using namespace Engine;

namespace {

// Each panel opened from its plate on the wall, failed where a wrong try shows, solved by taps and closed again.
// The first wheels of the code lock are turned, the panel closed and the game started again: they are where they were
// left, so two more taps finish the code.
constexpr const char* roomA = R"(
until log the room's save is loaded
wait 0.2
shot {dir}/a-room.png
tap OpenD1
wait 0.4
tap D1Wheel1
wait 0.4
tap D1Wheel1
wait 0.4
tap 150 150
wait 0.3
restart
until log the room's save is loaded
tap OpenD1
wait 0.4
tap D1Wheel1
wait 0.4
tap D1Wheel1
wait 0.4
tap D1Wheel2
wait 0.4
tap D1Wheel2
wait 0.4
tap D1Wheel3
wait 0.4
tap D1Wheel3
wait 0.4
tap D1Wheel3
wait 0.4
tap D1Wheel3
wait 0.4
tap D1Wheel3
wait 0.4
tap D1Wheel3
wait 0.4
shot {dir}/d1-open.png
tap D1Wheel3
wait 0.4
tap D1Wheel4
until log 解锁D1_doorGame
shot {dir}/d1-solved.png
until gone D1_doorGame
tap OpenD10
wait 0.4
tap D10Knob1
tap D10Knob1
tap D10Knob1
tap D10Knob2
tap D10Knob2
tap D10Knob2
wait 0.6
shot {dir}/d10-open.png
tap D10Knob2
tap D10Knob2
tap D10Knob2
tap D10Knob3
until log 解锁D10_knobGame
wait 0.2
shot {dir}/d10-solved.png
until gone D10_knobGame
tap OpenD11
wait 0.4
tap D11Tile11
wait 0.5
tap D11Tile24
wait 0.5
shot {dir}/d11-open.png
tap D11Tile23
wait 0.5
tap D11Tile13
wait 0.5
tap D11Tile31
wait 0.8
shot {dir}/d11-solved.png
until log 解锁D9_miniGame
until gone D11_Game
tap OpenD13
wait 0.4
tap D13Tile1
tap D13Tile2
tap D13Tile2
tap D13Tile2
tap D13Tile4
tap D13Tile4
tap D13Tile5
tap D13Tile5
shot {dir}/d13-open.png
tap D13Tile7
tap D13Tile7
tap D13Tile7
tap D13Tile8
wait 0.8
shot {dir}/d13-solved.png
until log 解锁D2_miniGame
until gone D13_Game
tap OpenD3
wait 0.4
tap D3Button1
tap D3Button2
tap D3Button3
tap D3Button4
shot {dir}/d3-failed.png
wait 0.5
tap D3Button2
tap D3Button4
tap D3Button1
tap D3Button3
until log 解锁D3_boxGame
until gone D3_boxGame
tap OpenP2
wait 0.4
tap P2Button1
tap P2Button2
tap P2Button3
tap P2Button4
wait 0.5
tap P2Button2
tap P2Button1
tap P2Button4
shot {dir}/p2-open.png
tap P2Button3
until log 解锁P2_dorrGame
until gone P2DoorGame
wait 0.2
shot {dir}/a-done.png
)";

// D15 and P8 are first tapped in a wrong order, shot while the failure shows, and tapped in the
// right order only after a further wait of 0.5 or 0.6 s. The levers and circles have no such
// failed round; their shots are taken before and after the last moves, so that the test can
// compare the two.
constexpr const char* roomB = R"(
until log the room's save is loaded
tap OpenD15
wait 0.4
tap D15Button1
tap D15Button2
tap D15Button3
tap D15Button4
tap D15Button5
wait 0.1
shot {dir}/d15-failed.png
wait 0.5
tap D15Button5
tap D15Button1
tap D15Button4
tap D15Button2
tap D15Button3
until log 解锁D15_doorGame
until gone D15_Game
tap OpenM4
wait 0.4
tap M4Lever1
tap M4Lever2
shot {dir}/m4-open.png
tap M4Lever2
tap M4Lever3
tap M4Lever4
until log 解锁M4_doorGame
shot {dir}/m4-solved.png
until gone M4_doorGame
tap OpenP8
wait 0.4
tap P8Button4
tap P8Button3
tap P8Button2
tap P8Button1
wait 0.1
shot {dir}/p8-failed.png
wait 0.6
tap P8Button1
tap P8Button3
tap P8Button4
tap P8Button2
until log 解锁P8_2_getRainyRock
until gone P8_2Game
tap OpenM11
wait 0.4
tap M11Circle1
wait 1
tap M11Circle1
wait 1
tap M11Circle2
wait 1
tap M11Circle2
wait 1
tap M11Circle2
wait 1
shot {dir}/m11-open.png
tap M11Circle2
wait 1
tap M11Circle3
until log 解锁M11_doorGame
wait 0.8
shot {dir}/m11-solved.png
until gone M11_game
)";

// The stage's instrument answers only once the potter's door is open, which this chapter's save holds.
constexpr const char* roomC = R"(
until log the room's save is loaded
tap OpenP6
wait 0.4
tap P6SwitchLeft1
tap P6SwitchLeft2
shot {dir}/p6-open.png
tap P6SwitchLeft2
tap P6SwitchLeft3
tap P6SwitchRight2
tap P6SwitchRight3
until log 解锁P6_4_openBox
shot {dir}/p6-solved.png
until gone p6_4Game
tap OpenM2
wait 0.4
tap M2String1
wait 0.5
tap M2String2
wait 0.5
tap M2String3
wait 0.5
tap M2String4
wait 0.2
shot {dir}/m2-failed.png
wait 0.5
tap M2String1
wait 0.5
tap M2String5
wait 0.5
tap M2String3
wait 0.5
tap M2String6
wait 0.3
shot {dir}/m2-solved.png
until log 解锁M2_gitaGame
until gone M2_gitaGame
)";

// GoogleTest builds a new fixture for each test, so every test has its own folder and no save or
// shot carries over from one to the next.
struct TapGamesDrive : testing::Test {
    std::filesystem::path root = MakeTemporaryFolder();

    // mkdtemp writes the chosen name over the X's in place, so the pattern has to be a mutable
    // string that ends in those six letters.
    static std::filesystem::path MakeTemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarrow-tapgames-XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data()));
    }
    ~TapGamesDrive() override { std::filesystem::remove_all(root); }

    /// Runs the script in the named room; `flags` are the story flags its save already holds.
    void Drive(const std::string& scene, std::string text, const std::string& flags = "{}") {
        // An ofstream creates no folders, so the path must exist before the save is opened.
        std::filesystem::create_directories(root / "data" / "savedatas");
        std::string escaped;
        // The flags are JSON stored as a string inside JSON, so their quotes need a backslash:
        // {"M1_openDoor":true} is written as {\"M1_openDoor\":true}. Quotes are all that is
        // escaped, so `flags` must hold no backslashes or line breaks of its own.
        for (char c : flags) {
            escaped += c == '"' ? std::string("\\\"") : std::string(1, c);
        }
        // The stream is a temporary that closes at the end of this statement, which puts the save
        // on disk before the driver starts the game.
        std::ofstream(root / "data" / "savedatas" / "savedata.sav")
            << R"({"MiniGame_Savedata":")" << escaped << R"("})";
        Quarrow::Options options;
        options.dataDir = root / "data";
        options.resources.push_back(std::filesystem::path(QUARROW_FIXTURES) / "tap-games");
        options.scene = scene;
        Quarrow::Driver driver(options);
        // Has to come before ExecuteText, because the driver hands the extra types to the run
        // before opening it, and TapRoom is what logs the line each script waits for first.
        driver.SetExtraTypes([](Application& app) { Quarrow::Testing::RegisterTapGamesTypes(app); });
        for (size_t at; (at = text.find("{dir}")) != std::string::npos;) {
            text.replace(at, 5, root.string());
        }
        // A failed ASSERT leaves Drive alone, not the test that called it; the checks after the
        // call still run.
        ASSERT_EQ(driver.ExecuteText(text), 0) << driver.Failure();
    }
    Image Load(const std::string& name) const {
        std::string error;
        auto image = Image::Decode(root / name, error);
        EXPECT_TRUE(image) << error;
        // With this variable set to an existing folder, each loaded shot is also copied there and
        // replaces the copy of an earlier run. The fixture's own folder is deleted when the test
        // ends.
        if (const char* keep = std::getenv("QUARROW_KEEP_SHOTS")) {
            std::filesystem::copy_file(root / name, std::filesystem::path(keep) / ("tapgames-" + name),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return image ? std::move(*image) : Image();
    }
    /// How far two shots differ on average, 0 to 765 a pixel.
    static float Difference(const Image& a, const Image& b) {
        // Samples every sixth pixel both ways, one in 36, and adds up the red, green and blue gaps
        // while ignoring alpha. If each channel is off by 10 everywhere, the result is 30. The
        // walk follows the size of `a`, so `b` must be at least as large.
        float sum = 0;
        int count = 0;
        for (int y = 0; y < a.height; y += 6) {
            for (int x = 0; x < a.width; x += 6) {
                const auto p = a.At(x, y), q = b.At(x, y);
                sum += static_cast<float>(std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b));
                ++count;
            }
        }
        return sum / static_cast<float>(count);
    }
};

TEST_F(TapGamesDrive, TheDawnmereLocksAndTheStudioDoorAreSolvedByTapsAndTheWheelsOutlastARestart) {
    Drive("TapGamesA", roomA);
    const Image room = Load("a-room.png");
    for (const char* shot : {"d1-open.png", "d1-solved.png", "d10-open.png", "d10-solved.png", "d11-open.png",
                             "d11-solved.png", "d13-open.png", "d13-solved.png", "d3-failed.png", "p2-open.png"}) {
        EXPECT_GT(Difference(Load(shot), room), 20) << shot << " shows its panel over the room";
    }
    EXPECT_GT(Difference(Load("d11-open.png"), Load("d11-solved.png")), 1) << "the lily blooms";
    // Every panel closed again (the script waited for each), and the plates of the solved locks left the wall.
    const Image done = Load("a-done.png");
    // The finished room must differ from the first shot, but by less than an open panel does; a
    // panel left standing would push the difference up towards that of d1-open.png.
    EXPECT_GT(Difference(done, room), 5);
    EXPECT_LT(Difference(done, room), Difference(Load("d1-open.png"), room));
}

TEST_F(TapGamesDrive, TheColourLockTheLeversTheOrchardLockAndTheEmberDotsAreSolvedByTaps) {
    Drive("TapGamesB", roomB);
    // The bar is low because the average runs over the whole screen: if one sample in a hundred
    // changes by 30, the result is only 0.3.
    EXPECT_GT(Difference(Load("m4-open.png"), Load("m4-solved.png")), 0.2f) << "the levers moved";
    EXPECT_GT(Difference(Load("m11-open.png"), Load("m11-solved.png")), 2) << "the board slid away";
    // These two are compared with nothing; Load itself fails the test if a shot is missing or
    // can't be decoded.
    Load("d15-failed.png");
    Load("p8-failed.png");
}

TEST_F(TapGamesDrive, TheSwitchPanelsAndTheInstrumentAreSolvedByTaps) {
    Drive("TapGamesC", roomC, R"({"M1_openDoor":true})");
    EXPECT_GT(Difference(Load("p6-open.png"), Load("p6-solved.png")), 0.2f) << "the dots lit";
    Load("m2-failed.png");
    Load("m2-solved.png");
}

} // namespace
