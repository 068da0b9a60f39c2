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

// The clock of the Clock Room, opened from its dial: it shows 3:12. The minute hand is turned round to 3:57, a near
// miss that leaves the panel open, then on past 12 to four o'clock, which sets the flag and closes the panel. After
// a restart the clock shows 3:12 again. Points are design pixels: world (x, y) is (1920 + 100 x, 1080 + 100 y).
constexpr const char* clockRoom = R"(
until log the room's save is loaded
tap OpenClock
wait 1.5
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
)";

struct DragGamesDrive : testing::Test {
    std::filesystem::path root = MakeTemporaryFolder();

    static std::filesystem::path MakeTemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarrow-draggames-XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data()));
    }
    ~DragGamesDrive() override { std::filesystem::remove_all(root); }

    void Drive(const std::string& scene, std::string text) {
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
    EXPECT_THAT(Save(), testing::HasSubstr(R"(\"P2_1_AdjustTime\":true)"));
    EXPECT_THAT(Save(), testing::HasSubstr(R"({\"Hour\":3,\"Minute\":12,\"Second\":0})"));
}

} // namespace
