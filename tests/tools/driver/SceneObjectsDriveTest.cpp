#include "SceneObjectsFixture.h"
#include "app/Run.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "tools/driver/Driver.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace Engine;
using testing::Contains;

namespace {

// A player in the studio hall. World point (x, y) is at screen (1920 + 100 x, 1080 + 100 y): the apple lies on the
// rug at (3.8, -7.7), the blank painting hangs at (1, 4.8), the postman dozes at (-7.8, -1.1), the inner door stands
// at (12.6, 0.4) and its lock plaque at (17.2, -0.1); the lock's panel covers the middle of the screen.
constexpr const char* script = R"(
until text The desk is ready · 桌子备好了
wait 0.2
shot {dir}/start.png
tap Apple
until text Prop Apple is in hand · 道具在手上
wait 0.2
shot {dir}/picked.png
tap 2020 1560
until text Nobody wanted it there · 那里用不上
tap Satchel
until text Prop Apple is in hand · 道具在手上
tap 1140 970
until text The postman has his apple and the door is open · 邮差拿到苹果，门开了
wait 0.2
shot {dir}/opened.png
tap LockPlaque
until text The lock's panel is open · 锁的面板打开了
wait 0.5
shot {dir}/panel.png
tap 620 1680
until text The lock's panel is closed · 锁的面板关上了
wait 0.5
shot {dir}/closed.png
)";

struct SceneObjects : testing::Test {
    std::filesystem::path root = MakeTemporaryFolder();
    std::shared_ptr<std::vector<std::string>> said = std::make_shared<std::vector<std::string>>();

    static std::filesystem::path MakeTemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarrow-scene-objects-XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data()));
    }
    ~SceneObjects() override { std::filesystem::remove_all(root); }

    Image Load(const std::string& name) const {
        std::string error;
        auto image = Image::Decode(root / name, error);
        EXPECT_TRUE(image) << error;
        if (const char* keep = std::getenv("QUARROW_KEEP_SHOTS")) {
            std::filesystem::copy_file(root / name, std::filesystem::path(keep) / ("scene-objects-" + name),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return image ? std::move(*image) : Image();
    }
    /// The pixel of a shot (a third of the design size, from the top) that shows world point (x, y).
    static Image::Pixel At(const Image& image, float x, float y) {
        return image.At(static_cast<int>((1920 + 100 * x) / 3), static_cast<int>(720 - (1080 + 100 * y) / 3));
    }
    static int Difference(Image::Pixel a, Image::Pixel b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
};

TEST_F(SceneObjects, APickUpAWrongAndARightUseADoorOnItsFlagAndAPanelThatOpensAndClosesByDriver) {
    Quarrow::Options options;
    options.dataDir = root / "data";
    options.resources.push_back(std::filesystem::path(QUARROW_FIXTURES) / "scene-objects");
    options.scene = "SceneObjects";
    Quarrow::Driver driver(options);
    driver.SetExtraTypes([said = said](Application& app) {
        app.GetLogger().AddListener([said](LogLevel, std::string_view text) { said->emplace_back(text); });
        Quarrow::Testing::RegisterSceneObjectsTypes(app);
    });
    std::string text = script;
    for (size_t at; (at = text.find("{dir}")) != std::string::npos;) {
        text.replace(at, 5, root.string());
    }
    ASSERT_EQ(driver.ExecuteText(text), 0) << driver.Failure() << testing::PrintToString(*said);
    const Image start = Load("start.png"), picked = Load("picked.png"), opened = Load("opened.png"),
                panel = Load("panel.png"), closed = Load("closed.png");

    // The apple left the rug when it was picked.
    EXPECT_GT(Difference(At(start, 3.8f, -7.7f), At(picked, 3.8f, -7.7f)), 40);
    // The apple was recorded as picked, and the postman's flag set once.
    EXPECT_THAT(*said, Contains("获取Apple  Apple"));
    EXPECT_THAT(*said, Contains("解锁P2_giveApple"));
    // The door shows its open picture once the postman has the apple, and the rest of the hall is unchanged.
    EXPECT_GT(Difference(At(picked, 12.6f, 1.5f), At(opened, 12.6f, 1.5f)), 40);
    EXPECT_LT(Difference(At(picked, -14.0f, 5.0f), At(opened, -14.0f, 5.0f)), 12);
    // The panel covers the middle of the hall while open, and is gone once closed.
    EXPECT_GT(Difference(At(opened, 0, 0), At(panel, 0, 0)), 40);
    EXPECT_GT(Difference(At(opened, -13, 6), At(panel, -13, 6)), 20) << "the veil darkens the hall";
    EXPECT_LT(Difference(At(opened, 0, 0), At(closed, 0, 0)), 12);
}

} // namespace
