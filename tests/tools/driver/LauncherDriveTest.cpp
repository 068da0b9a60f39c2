#include "LauncherFixture.h"
#include "app/Run.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "tools/driver/Driver.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace Engine;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

// The launcher pack driven as a player would: views change with their motions, windows stack over the backdrop, the
// back key and a touch outside close the right one, the fade darkens and clears, low memory destroys only hidden
// screens, and the pool hands its leaves out again.
constexpr const char* script = R"(
until log screen Study showed
wait 0.2
shot {dir}/study.png
tap OpenNote
until log screen Note showed
tap MapFromNote
until log screen Map showed
wait 0.6
shot {dir}/stacked.png
until text Open: Note, Map
key escape
until log screen Map closed
until text Open: Note
wait 0.6
shot {dir}/note.png
tap 300 300
until log screen Note closed
until text Nothing open
wait 0.6
tap ToGarden
wait 0.3
shot {dir}/falling.png
until log screen Study closed
until log screen Garden showed
shot {dir}/garden.png
tap Back
until log screen Garden closed
until log screen Study showed
low-memory
until log screen Garden destroyed
tap DimLamp
until log the fade is dark
shot {dir}/dark.png
until log the fade is clear
wait 0.1
shot {dir}/clear.png
tap DropLeaf
until log leaf 1 new, 1 in the pool
tap DropLeaf
until log leaf 2 new, 2 in the pool
shot {dir}/leaves.png
tap Sweep
until log leaves swept, 2 waiting
tap DropLeaf
until log leaf 1 reused, 2 in the pool
)";

struct Launching : testing::Test {
    std::filesystem::path root = MakeTemporaryFolder();
    std::shared_ptr<std::vector<std::string>> said = std::make_shared<std::vector<std::string>>();

    static std::filesystem::path MakeTemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarrow-launcher-XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data()));
    }
    ~Launching() override { std::filesystem::remove_all(root); }

    Image Load(const std::string& name) const {
        std::string error;
        auto image = Image::Decode(root / name, error);
        EXPECT_TRUE(image) << error;
        if (const char* keep = std::getenv("QUARROW_KEEP_SHOTS")) {
            std::filesystem::copy_file(root / name, std::filesystem::path(keep) / ("launcher-" + name),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return image ? std::move(*image) : Image();
    }
    /// The mean brightness of a square of the picture, 0 to 255.
    static float Brightness(const Image& image, int x, int y, int side = 40) {
        float sum = 0;
        for (int j = y; j < y + side; ++j) {
            for (int i = x; i < x + side; ++i) {
                const auto pixel = image.At(i, j);
                sum += (pixel.r + pixel.g + pixel.b) / 3.0f;
            }
        }
        return sum / static_cast<float>(side * side);
    }
};

TEST_F(Launching, ViewsWindowsTheBackKeyTheFadeLowMemoryAndPoolsByDriver) {
    Quarrow::Options options;
    options.dataDir = root / "data";
    options.resources.push_back(std::filesystem::path(QUARROW_FIXTURES) / "launcher");
    options.scene = "Launcher";
    Quarrow::Driver driver(options);
    driver.SetExtraTypes([said = said](Application& app) {
        app.GetLogger().AddListener([said](LogLevel, std::string_view text) { said->emplace_back(text); });
        Quarrow::Testing::RegisterLauncherTypes(app);
    });
    std::string text = script;
    for (size_t at; (at = text.find("{dir}")) != std::string::npos;) {
        text.replace(at, 5, root.string());
    }
    ASSERT_EQ(driver.ExecuteText(text), 0) << driver.Failure();

    // Low memory took the hidden screens and left the one on show.
    EXPECT_THAT(*said, Contains("screen Garden destroyed"));
    EXPECT_THAT(*said, Contains("screen Note destroyed"));
    EXPECT_THAT(*said, Not(Contains("screen Study destroyed")));

    // The corner of the room darkens under the stacked windows' backdrop, less under the note's lighter one, and
    // all the way under the fade; it is as it was once the fade has cleared.
    const Image study = Load("study.png"), stacked = Load("stacked.png"), note = Load("note.png"),
                dark = Load("dark.png"), clear = Load("clear.png"), garden = Load("garden.png");
    const float room = Brightness(study, 20, 20);
    EXPECT_GT(room, 120);
    EXPECT_LT(Brightness(stacked, 20, 20), room * 0.3f);
    EXPECT_LT(Brightness(stacked, 20, 20), Brightness(note, 20, 20));
    EXPECT_LT(Brightness(note, 20, 20), room * 0.6f);
    EXPECT_LT(Brightness(dark, 20, 20), 3);
    EXPECT_NEAR(Brightness(clear, 20, 20), room, 2);
    EXPECT_GT(std::abs(Brightness(garden, 20, 20) - room), 30) << "the garden is another view";
    // Half-way through the change the garden is falling in over the fading study: neither view as it stands.
    const Image falling = Load("falling.png");
    const float middle = Brightness(falling, 20, 20);
    EXPECT_GT(std::abs(middle - room), 5);
    EXPECT_GT(std::abs(middle - Brightness(garden, 20, 20)), 5);
    // Two leaves lie where the pool put them, below the buttons.
    const Image leaves = Load("leaves.png");
    EXPECT_LT(Brightness(leaves, 236, 556, 8), room - 20);
    EXPECT_LT(Brightness(leaves, 336, 556, 8), room - 20);
    EXPECT_NEAR(Brightness(leaves, 436, 556, 8), room, 20) << "no third leaf";
}

} // namespace
