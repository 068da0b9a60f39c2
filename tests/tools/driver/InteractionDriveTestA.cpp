#include "InteractionFixtureA.h"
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

// The workroom driven as a player would: the buttons change the wren's state and her clip, the slider's knob steps
// under a tap and a drag, the arrow keys move the gilt focus between the frames, and the last button runs the chore
// tree by its path.
constexpr const char* script = R"(
until log state Rest entered
until log focus on Dawn
wait 0.3
shot {dir}/start.png
tap FlapButton
until log state Flap entered
until log button Flap clicked
until text You pressed Flap
wait 0.4
shot {dir}/flap.png
tap HopButton
until log state Hop entered
wait 0.4
shot {dir}/hop.png
tap 2120 300
until log glow at step 3 of 4
drag 2120 300 2400 300 2600 300
until log glow at step 4 of 4
until text Lamp glow 4 of 4
wait 0.3
shot {dir}/bright.png
drag 2320 300 1300 300
until log glow at step 0 of 4
wait 0.3
shot {dir}/dim.png
key right
until log focus on Noon
key right
until log focus on Dusk
key right
key left
until log focus on Noon
wait 0.1
shot {dir}/noon.png
tap TreeButton
until log the tree tells: The tree is thinking
until log tree Workroom/Chore ended in success
until text all tidy
shot {dir}/tree.png
)";

struct Workroom : testing::Test {
    std::filesystem::path root = MakeTemporaryFolder();
    std::shared_ptr<std::vector<std::string>> said = std::make_shared<std::vector<std::string>>();

    static std::filesystem::path MakeTemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarrow-workroom-XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data()));
    }
    ~Workroom() override { std::filesystem::remove_all(root); }

    Image Load(const std::string& name) const {
        std::string error;
        auto image = Image::Decode(root / name, error);
        EXPECT_TRUE(image) << error;
        if (const char* keep = std::getenv("QUARROW_KEEP_SHOTS")) {
            std::filesystem::copy_file(root / name, std::filesystem::path(keep) / ("workroom-" + name),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return image ? std::move(*image) : Image();
    }
    /// The mean of a square of the picture, as brightness and as the share of red over blue.
    struct Mean {
        float brightness, warmth;
    };
    static Mean Measure(const Image& image, int x, int y, int side) {
        float sum = 0, red = 0, blue = 0;
        for (int j = y; j < y + side; ++j) {
            for (int i = x; i < x + side; ++i) {
                const auto pixel = image.At(i, j);
                sum += (pixel.r + pixel.g + pixel.b) / 3.0f;
                red += pixel.r;
                blue += pixel.b;
            }
        }
        const float count = static_cast<float>(side * side);
        return {sum / count, (red - blue) / count};
    }
    /// How much two pictures differ over a square, as the mean absolute difference of their channels.
    static float Difference(const Image& a, const Image& b, int x, int y, int side) {
        float sum = 0;
        for (int j = y; j < y + side; ++j) {
            for (int i = x; i < x + side; ++i) {
                const auto p = a.At(i, j), q = b.At(i, j);
                sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
            }
        }
        return sum / static_cast<float>(3 * side * side);
    }
};

TEST_F(Workroom, ButtonsTheSteppedSliderKeyFocusTheStateMachineAndATreeByPathByDriver) {
    Quarrow::Options options;
    options.dataDir = root / "data";
    options.resources.push_back(std::filesystem::path(QUARROW_FIXTURES) / "interaction-a");
    options.scene = "Workroom";
    Quarrow::Driver driver(options);
    driver.SetExtraTypes([said = said](Application& app) {
        app.GetLogger().AddListener([said](LogLevel, std::string_view text) { said->emplace_back(text); });
        Quarrow::Testing::RegisterWorkroomTypes(app);
    });
    std::string text = script;
    for (size_t at; (at = text.find("{dir}")) != std::string::npos;) {
        text.replace(at, 5, root.string());
    }
    ASSERT_EQ(driver.ExecuteText(text), 0) << driver.Failure();
    EXPECT_THAT(*said, Contains("the tree tells: The tree says: all tidy · 行为树：收拾好了"));

    const Image start = Load("start.png"), flap = Load("flap.png"), hop = Load("hop.png"), bright = Load("bright.png"),
                dim = Load("dim.png"), noon = Load("noon.png"), tree = Load("tree.png");
    // The shots are a third of the design size. The wren moves with each clip the machine plays.
    EXPECT_GT(Difference(start, flap, 150, 330, 120), 3) << "the flap clip changed her pose";
    EXPECT_GT(Difference(flap, hop, 150, 330, 120), 3) << "the hop clip changed it again";
    // The knob sits at the right end after the drag to the last step, at the left after the drag to the first.
    EXPECT_GT(Difference(bright, dim, 755, 602, 36), 20) << "the knob left the right end";
    EXPECT_GT(Difference(bright, dim, 489, 602, 36), 20) << "the knob reached the left end";
    EXPECT_LT(Difference(dim, noon, 489, 602, 36), 2) << "the keys left the slider alone";
}

} // namespace
