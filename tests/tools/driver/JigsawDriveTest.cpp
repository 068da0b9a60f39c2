#include "TapGamesFixture.h"
#include "app/Run.h"
#include "engine/render/Image.h"
#include "tools/driver/Driver.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// The fixture's two levels are two by two at full scale: the cells' centres lie at x 1655 and 2185, y 1345 and
// 815, and the dealt pieces stand in the left column, the last dealt on top, each taken by the square over its own
// cell's part. Each level is first tried with a piece dropped on a neighbouring cell, which refuses it; the
// next-level button only slides in once a level is whole, and a second tap on it changes nothing. Leaving the last
// level while its completion plays, and opening the first again, the completion does not follow into that level.
constexpr const char* jigsaw = R"(
until scene JigsawLevelSelect
wait 1.2
shot {dir}/strip-first.png
tap 1610 1000
until scene JigsawGameScene
wait 1
shot {dir}/a-dealt.png
drag 840 1020 1655 815
wait 0.5
shot {dir}/a-near-miss.png
drag 1655 815 2185 815
wait 0.5
drag 660 1000 1655 815
wait 0.5
drag 840 1160 2185 1345
wait 3
shot {dir}/a-three.png
drag 660 1140 1655 1345
until log 拼图完成
wait 3
shot {dir}/a-solved.png
tap NextLevelBtn
tap NextLevelBtn
wait 1.5
shot {dir}/b-dealt.png
drag 840 1010 2185 1345
wait 0.5
drag 2185 1345 2185 815
wait 0.5
drag 660 990 1655 815
wait 3
shot {dir}/b-two.png
drag 840 1150 2185 1345
until log 拼图完成
tap BackBtn
until scene JigsawLevelSelect
wait 1.5
shot {dir}/strip-after.png
tap 730 1000
until scene JigsawGameScene
wait 3
until scene JigsawGameScene 0.1
restart
until scene JigsawLevelSelect
wait 1.5
shot {dir}/strip-restart.png
tap 3110 1000
until scene JigsawGameScene
wait 1
shot {dir}/b-again.png
)";

// The chain board's cells are 170 design pixels apart, the first (column 0, row 0) centred at (1540, 1420). The
// first stage's red end is led round the walls and let go one cell short of its ring, which solves nothing, then
// onto it. After a restart the second stage is built afresh, and the second and third stages are solved by drags.
constexpr const char* chain = R"(
until log the room's save is loaded
tap OpenD12
wait 0.8
shot {dir}/d12-open.png
drag 1540 1420 1710 1420 1880 1420 2050 1420 2220 1420 2220 1250 2220 1080 2220 910
wait 0.3
shot {dir}/d12-near.png
wait 2.5
shot {dir}/d12-near-later.png
drag 2220 910 2220 740
drag 2220 740 2220 910
wait 2.5
shot {dir}/d12-stage2.png
restart
until log the room's save is loaded
tap OpenD12
until log 加载关卡
wait 0.8
shot {dir}/d12-restored.png
drag 1540 1080 1540 1250 1540 1420 1710 1420 1880 1420 2050 1420 2220 1420
wait 0.3
drag 2220 1080 2220 910 2220 740 2050 740 1880 740 1710 740 1540 740
wait 2.5
shot {dir}/d12-stage3.png
drag 1880 1080 1710 1080 1540 1080
wait 0.3
drag 1880 740 1880 910 1880 1080 1880 1250 1880 1420
wait 0.3
drag 2220 740 2220 910 2220 1080
until log 解锁D12_miniGame
until gone D12_Game
)";

struct JigsawDrive : testing::Test {
    std::filesystem::path root = MakeTemporaryFolder();

    static std::filesystem::path MakeTemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarrow-jigsaw-XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data()));
    }
    ~JigsawDrive() override { std::filesystem::remove_all(root); }

    void Drive(const std::string& scene, const std::vector<std::string>& packs, std::string text) {
        Quarrow::Options options;
        options.dataDir = root / "data";
        for (const auto& pack : packs) {
            options.resources.push_back(std::filesystem::path(QUARROW_FIXTURES) / pack);
        }
        options.scene = scene;
        Quarrow::Driver driver(options);
        driver.SetExtraTypes([](Application& app) { Quarrow::Testing::RegisterTapGamesTypes(app); });
        for (size_t at; (at = text.find("{dir}")) != std::string::npos;) {
            text.replace(at, 5, root.string());
        }
        ASSERT_EQ(driver.ExecuteText(text), 0) << driver.Failure();
    }
    Image Load(const std::string& name) const {
        std::string error;
        auto image = Image::Decode(root / name, error);
        EXPECT_TRUE(image) << error;
        if (const char* keep = std::getenv("QUARROW_KEEP_SHOTS")) {
            std::filesystem::copy_file(root / name, std::filesystem::path(keep) / ("jigsaw-" + name),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return image ? std::move(*image) : Image();
    }
    /// How far two shots differ on average inside the rectangle (shares of the shot, from the top left), 0 to 765 a
    /// pixel.
    static float Difference(const Image& a, const Image& b, float left = 0, float top = 0, float width = 1,
                            float height = 1) {
        const int x0 = static_cast<int>(left * static_cast<float>(a.width));
        const int y0 = static_cast<int>(top * static_cast<float>(a.height));
        const int x1 = static_cast<int>((left + width) * static_cast<float>(a.width));
        const int y1 = static_cast<int>((top + height) * static_cast<float>(a.height));
        float sum = 0;
        int count = 0;
        for (int y = y0; y < y1 && y < a.height && y < b.height; y += 4) {
            for (int x = x0; x < x1 && x < a.width && x < b.width; x += 4) {
                const auto p = a.At(x, y), q = b.At(x, y);
                sum += static_cast<float>(std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b));
                ++count;
            }
        }
        return count ? sum / static_cast<float>(count) : 0;
    }
    /// Where the next-level button comes to rest, at the lower right.
    static float ButtonArea(const Image& a, const Image& b) { return Difference(a, b, 0.79f, 0.82f, 0.14f, 0.07f); }
};

TEST_F(JigsawDrive, TwoLevelsAreSolvedByDragsAndTheOpenedLevelOutlastsARestart) {
    Drive("Jigsaw", {"jigsaw"}, jigsaw);
    const Image dealt = Load("a-dealt.png");
    EXPECT_GT(Difference(Load("a-near-miss.png"), dealt), 1) << "the refused piece lies where it was let go";
    EXPECT_LT(ButtonArea(Load("a-three.png"), dealt), 2) << "three pieces in place do not finish the level";
    EXPECT_GT(ButtonArea(Load("a-solved.png"), dealt), 20) << "the whole picture brings the next-level button";
    EXPECT_GT(Difference(Load("b-dealt.png"), Load("a-solved.png")), 5) << "the second level is dealt";
    EXPECT_LT(ButtonArea(Load("b-two.png"), Load("b-dealt.png")), 2);
    // The second level opened by the first is still open after the restart: its button took the tap.
    EXPECT_GT(Difference(Load("strip-restart.png"), Load("strip-first.png")), 1) << "the padlock is gone";
    Load("strip-after.png");
    Load("b-again.png");
}

TEST_F(JigsawDrive, TheChainPuzzleIsSolvedByDragsAndItsStageOutlastsARestart) {
    Drive("ChainRoom", {"chain"}, chain);
    const Image near = Load("d12-near.png");
    EXPECT_LT(Difference(Load("d12-near-later.png"), near), 1) << "one cell short solves nothing";
    const Image second = Load("d12-stage2.png");
    EXPECT_GT(Difference(second, near), 3) << "the second stage is built";
    EXPECT_LT(Difference(Load("d12-restored.png"), second), 1) << "the restart builds the saved stage";
    EXPECT_GT(Difference(Load("d12-stage3.png"), second), 3);
    Load("d12-open.png");
    std::ifstream in(root / "data" / "savedatas" / "savedata.sav");
    const std::string saved((std::istreambuf_iterator<char>(in)), {});
    EXPECT_THAT(saved, testing::HasSubstr("MiniGameInput_Savedata"));
    EXPECT_THAT(saved, testing::HasSubstr("D12_Game_UnlockGameIndex"));
}

} // namespace
