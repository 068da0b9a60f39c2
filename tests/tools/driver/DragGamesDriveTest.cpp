#include "TapGamesFixture.h"
#include "app/Run.h"
#include "engine/render/Image.h"
#include "tools/driver/Driver.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace Engine;

namespace {

// The clock of the Clock Room, opened from its dial: it shows 3:12, and, this first time, its chime rings. The minute
// hand is turned round to 3:57, a near miss that leaves the panel open, then on past 12 to four o'clock, which sets
// the flag and closes the panel. After a restart the clock shows 3:12 again, without the chime. Then the projectors:
// the lantern card dragged into the left one, which is turned too little and then far enough; the moon card into the
// right one, turned the other way. Points are design pixels: world (x, y) is (1920 + 100 x, 1080 + 100 y).
constexpr const char* clockRoom = R"(
until log the room's save is loaded
tap OpenClock
wait 1.5
shot {dir}/clock-chime.png
wait 3.5
shot {dir}/clock-open.png
drag 2300 1204 2266 880 1920 680 1574 880 1574 1280 1837 1471
wait 1.5
shot {dir}/clock-near.png
until MinuteHand 0.1
drag 1796 1460 1976 1476
until log 解锁P2_1_AdjustTime 3
until gone P2_1_Clock 3
restart
until log the room's save is loaded
tap OpenClock
wait 1.5
shot {dir}/clock-again.png
tap 150 150
wait 0.8
tap OpenMC2
wait 0.5
drag 1770 560 1620 660 1470 760
wait 0.6
drag 1470 900 1470 920 1477 940
wait 0.3
shot {dir}/mc2-near.png
until MC2Game 0.1
drag 1470 900 1470 920 1494 935 1514 925
wait 0.3
drag 2070 560 2220 660 2370 760
wait 0.6
drag 2370 900 2370 920 2335 930 2300 921
until log 解锁M_C2_projector 3
until gone MC2Game 3
)";

// The blocks, dragged apart and the panel closed, stand where they were left after a restart; the sun and the drop
// are tapped to their colours, one tap short first. Two handles of the stone sliders are set and outlast a
// restart, the third stops one notch short and then on the right one. The ship's sliders are set, and the gems
// dropped in their sockets, the sky gem in a wrong one first.
constexpr const char* blockRoom = R"(
until log the room's save is loaded
tap OpenD4
wait 0.5
drag 2100 1050 2210 1050 2320 1050
drag 1740 1080 1630 1160 1520 1240
wait 0.3
shot {dir}/d4-apart.png
tap 150 150
wait 0.8
restart
until log the room's save is loaded
tap OpenD4
wait 0.5
shot {dir}/d4-again.png
tap 1920 1000
tap 2320 1050
wait 0.3
shot {dir}/d4-near.png
until BlockDrop 0.1
tap 2320 1050
until log 解锁D4_puzzleGame 3
until gone D4_puzzleGame 3
tap OpenB6
wait 0.5
drag 1520 680 1520 980 1520 1290
drag 1920 680 1920 870
tap 150 150
wait 0.8
restart
until log the room's save is loaded
tap OpenB6
wait 0.5
shot {dir}/b6-again.png
drag 2320 680 2320 980 2320 1280
wait 0.3
until B6_Game 0.1
drag 2320 1280 2320 1490
until log 解锁B6_doorGame 3
until gone B6_Game 3
tap OpenM5
wait 0.5
drag 1520 680 1520 1080
drag 1920 680 1920 1080 1920 1480
until log 解锁M5_shipGame 3
until gone M5_Game 3
tap OpenB12
wait 0.5
drag 2095 1380 2095 1150 2095 930
wait 0.4
drag 1395 1380 1745 1150 1745 930
drag 1745 1380 2100 1150 2445 930
wait 0.4
shot {dir}/b12-near.png
until B12_Game 0.1
drag 2095 930 1745 930 1395 930
until log 解锁B12_Game 3
until gone B12_Game 3
)";

// The tower clock, at ten to nine in the save: the minute hand stopped at 8:56 opens nothing, turned on to nine
// it opens the left door. The triangle of the star chart is joined, the other constellation stopped a star short
// and then joined whole. The stage chart's triangle is drawn, its kite stopped a line short and then drawn round.
constexpr const char* towerRoom = R"(
until log the room's save is loaded
tap OpenB1
wait 1.5
shot {dir}/b1-open.png
drag 1574 1280 1720 1426 1783 1456
wait 1.5
until MinuteHand 0.1
drag 1764 1448 1920 1480 1976 1476
until log 解锁B1_dorrGame_L 3
until gone B1Clock 3
tap OpenB10
wait 0.5
drag 1420 1330 1770 1330 1595 930 1420 1330
wait 0.3
drag 2020 1230 2220 1430 2470 1180
wait 0.3
shot {dir}/b10-near.png
wait 1.2
until B10_Game 0.1
drag 2020 1230 2220 1430 2470 1180 2320 830
until log 解锁B10_drawGame 3
until gone B10_Game 3
tap OpenB6_1
wait 0.5
drag 1570 1330 2270 1330 1920 830 1570 1330
wait 1.2
drag 1370 1080 1920 1530 2470 1080
wait 0.3
shot {dir}/b6_1-near.png
drag 1370 1080 1920 1530 2470 1080 1920 630 1370 1080
wait 0.3
shot {dir}/b6_1-done.png
until log 解锁B6_1_drawGame 3
until gone B6_1_Game 3
)";

struct DragGamesDrive : testing::Test {
    std::filesystem::path root = MakeTemporaryFolder();

    static std::filesystem::path MakeTemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarrow-draggames-XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data()));
    }
    ~DragGamesDrive() override { std::filesystem::remove_all(root); }

    /// Runs the script in the named room over a chapter save that holds `save`, a JSON text, if not empty.
    void Drive(const std::string& scene, std::string text, const std::string& save = "") {
        if (!save.empty()) {
            std::filesystem::create_directories(root / "data" / "savedatas");
            std::ofstream(root / "data" / "savedatas" / "savedata.sav") << save;
        }
        Quarrow::Options options;
        options.dataDir = root / "data";
        options.resources.push_back(std::filesystem::path(QUARROW_FIXTURES) / "drag-games");
        options.scene = scene;
        Quarrow::Driver driver(options);
        driver.SetExtraTypes([](Application& app) { Quarrow::Testing::RegisterTapGamesTypes(app); });
        for (size_t at; (at = text.find("{dir}")) != std::string::npos;) {
            text.replace(at, 5, root.string());
        }
        ASSERT_EQ(driver.ExecuteText(text), 0) << driver.Failure();
    }
    /// The chapter's save as the run left it.
    std::string Save() const {
        std::ifstream in(root / "data" / "savedatas" / "savedata.sav");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    Image Load(const std::string& name) const {
        std::string error;
        auto image = Image::Decode(root / name, error);
        EXPECT_TRUE(image) << error;
        if (const char* keep = std::getenv("QUARROW_KEEP_SHOTS")) {
            std::filesystem::copy_file(root / name, std::filesystem::path(keep) / ("draggames-" + name),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return image ? std::move(*image) : Image();
    }
    /// How far two shots differ on average, 0 to 765 a pixel.
    static float Difference(const Image& a, const Image& b) {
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

TEST_F(DragGamesDrive, TheClockIsSetByTurningItsHandsAndShowsThreeTwelveAfterARestart) {
    Drive("DragGamesA", clockRoom);
    const Image open = Load("clock-open.png");
    EXPECT_GT(Difference(Load("clock-near.png"), open), 0.3f) << "the minute hand moved";
    EXPECT_LT(Difference(Load("clock-again.png"), open), 0.05f) << "the clock is back at 3:12";
    Load("mc2-near.png");
    EXPECT_THAT(Save(), testing::HasSubstr("clock_tip_03:12:00"));
    EXPECT_GT(Difference(Load("clock-chime.png"), open), 0.3f) << "the chime rings the first time the clock shows 3:12";
    EXPECT_THAT(Save(), testing::HasSubstr(R"(\"P2_1_AdjustTime\":true)"));
    EXPECT_THAT(Save(), testing::HasSubstr(R"({\"Hour\":3,\"Minute\":12,\"Second\":0})"));
}

TEST_F(DragGamesDrive, TheBlocksSlidersAndGemsAreSolvedByDragsAndKeepTheirPlacesAfterARestart) {
    Drive("DragGamesB", blockRoom, R"({"MiniGame_Savedata":"{\"B6_putStone\":true}"})");
    const Image apart = Load("d4-apart.png");
    EXPECT_LT(Difference(Load("d4-again.png"), apart), 0.05f) << "the blocks stand where they were left";
    EXPECT_GT(Difference(Load("d4-near.png"), apart), 0.2f) << "two blocks took colours";
    Load("b6-again.png");
    Load("b12-near.png");
    EXPECT_THAT(Save(), testing::HasSubstr(R"(\"B6Game_Input\":\"[\\\"4\\\",\\\"2\\\",\\\"5\\\"]\")"));
}

TEST_F(DragGamesDrive, TheTowerClockOpensItsDoorAtNineAndTheStarChartsAreDrawnByAFinger) {
    Drive("DragGamesC", towerRoom, R"({"MiniGameClockTime":"{\"Hour\":8,\"Minute\":50,\"Second\":0}"})");
    Load("b1-open.png");
    EXPECT_GT(Difference(Load("b6_1-done.png"), Load("b6_1-near.png")), 0.2f) << "the kite's lines lit";
    Load("b10-near.png");
    EXPECT_THAT(Save(), testing::HasSubstr(R"({\"Hour\":9,\"Minute\":)"));
}

} // namespace
