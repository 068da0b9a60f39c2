#include "ParlourFixture.h"
#include "app/Run.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "tools/driver/Driver.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace Engine;
using testing::Contains;

namespace {

// The parlour wall put in order by a player's drags and taps. World point (x, y) is at screen (1920 + 100 x,
// 1080 + 100 y): the picture lies at (-8.2, -6.4), the hooks' top row at y 6.4 from x -17.2 in steps of 2.9, the
// clock at (5.7, 3.4), the swatch rack at (12.6, -7.6).
constexpr const char* script = R"(
until log the wall has 6 hooks, 3 by 2 cells
until log swatches -2 to 2 shown
wait 0.2
shot {dir}/wall.png
drag 1100 440 1500 1200 1900 1400
until text The picture is back on the floor
drag 1100 440 800 1200 490 1720
until text The picture hangs on hook 1_0
shot {dir}/hung.png
drag 2360 1420 2490 1550 2620 1430 2490 1290
until text The hand stands at 270 degrees after 1 turn
shot {dir}/clock.png
drag 3500 320 3200 320 2900 320
until log swatches
wait 0.1
shot {dir}/swatches.png
tap LightLamp
until text The lamp is warming up
wait 1
shot {dir}/warming.png
until text The lamp is lit
wait 0.1
shot {dir}/lit.png
tap DouseLamp
until text The lamp is cooling
wait 0.5
shot {dir}/cooling.png
until text The lamp is out
shot {dir}/out.png
)";

struct Parlour : testing::Test {
    std::filesystem::path root = MakeTemporaryFolder();
    std::shared_ptr<std::vector<std::string>> said = std::make_shared<std::vector<std::string>>();

    static std::filesystem::path MakeTemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarrow-parlour-XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data()));
    }
    ~Parlour() override { std::filesystem::remove_all(root); }

    Image Load(const std::string& name) const {
        std::string error;
        auto image = Image::Decode(root / name, error);
        EXPECT_TRUE(image) << error;
        if (const char* keep = std::getenv("QUARROW_KEEP_SHOTS")) {
            std::filesystem::copy_file(root / name, std::filesystem::path(keep) / ("parlour-" + name),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return image ? std::move(*image) : Image();
    }
    /// The pixel of a shot (a third of the design size, from the top) that shows world point (x, y).
    static Image::Pixel At(const Image& image, float x, float y) {
        return image.At(static_cast<int>((1920 + 100 * x) / 3), static_cast<int>(720 - (1080 + 100 * y) / 3));
    }
    static float Brightness(Image::Pixel c) { return (c.r + c.g + c.b) / 3.0f; }
    static int Difference(Image::Pixel a, Image::Pixel b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
};

TEST_F(Parlour, DragAndDropTheDialTheWrapListTheGridAndDelayedTriggersByDriver) {
    Quarrow::Options options;
    options.dataDir = root / "data";
    options.resources.push_back(std::filesystem::path(QUARROW_FIXTURES) / "interaction-b");
    options.scene = "Parlour";
    Quarrow::Driver driver(options);
    driver.SetExtraTypes([said = said](Application& app) {
        app.GetLogger().AddListener([said](LogLevel, std::string_view text) { said->emplace_back(text); });
        Quarrow::Testing::RegisterParlourTypes(app);
    });
    std::string text = script;
    for (size_t at; (at = text.find("{dir}")) != std::string::npos;) {
        text.replace(at, 5, root.string());
    }
    ASSERT_EQ(driver.ExecuteText(text), 0) << driver.Failure();
    const Image wall = Load("wall.png"), hung = Load("hung.png"), clock = Load("clock.png"),
                swatches = Load("swatches.png"), warming = Load("warming.png"), lit = Load("lit.png"),
                cooling = Load("cooling.png"), out = Load("out.png");

    // The grid made its six hooks, and the dial reported its stand and turn (the script waited for both).
    EXPECT_THAT(*said, Contains("the wall has 6 hooks, 3 by 2 cells"));
    EXPECT_THAT(*said, Contains("The hand stands at 270 degrees after 1 turn"));
    // The six hooks stand on the wall in their 3 by 2 cells, each darker than the wall beside it (shot pixels).
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 2; ++row) {
            const int x = 65 + 97 * column, y = 150 + 110 * row;
            EXPECT_LT(Brightness(wall.At(x, y)), Brightness(wall.At(x + 48, y)) - 8) << "hook " << column << "_" << row;
        }
    }
    // The hand pointed up before the drag and points down after it.
    EXPECT_GT(Difference(wall.At(830, 195), clock.At(830, 195)), 60);
    EXPECT_GT(Difference(wall.At(830, 300), clock.At(830, 300)), 60);
    EXPECT_LT(Brightness(clock.At(830, 300)), Brightness(wall.At(830, 300)));
    // Dropped on the window the picture went back to the rug; dropped on hook 1_0 it hangs there.
    EXPECT_GT(Difference(At(wall, -14.3f, 6.4f), At(hung, -14.3f, 6.4f)), 60) << "the picture is on the hook";
    EXPECT_GT(Difference(At(wall, -8.2f, -6.4f), At(hung, -8.2f, -6.4f)), 60) << "and no longer on the rug";
    // The rack shows other swatches after the drag, as the log says.
    EXPECT_GT(Difference(At(clock, 12.6f, -7.6f), At(swatches, 12.6f, -7.6f)), 60);
    EXPECT_THAT(*said, Contains("swatches -2 to 2 shown"));
    // The glow shows only once its delay is over, and stays through the delay of its turning off.
    const float dark = Brightness(At(wall, -16.8f, 0.3f));
    EXPECT_NEAR(Brightness(At(warming, -16.8f, 0.3f)), dark, 3) << "a second in, not lit yet";
    EXPECT_GT(Brightness(At(lit, -16.8f, 0.3f)), dark + 15);
    EXPECT_GT(Brightness(At(cooling, -16.8f, 0.3f)), dark + 15) << "half a second after the off, still lit";
    EXPECT_NEAR(Brightness(At(out, -16.8f, 0.3f)), dark, 3);
}

} // namespace
