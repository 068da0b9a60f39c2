/*
 * Takes pictures through the two steps of a loader: decode reads a file and reports failure
 * through a null result and an error text, and finish turns the decoded data into an asset under a
 * given path. The fixture writes its files to a temporary folder that is made anew for each test
 * and removed after it.
 */
#include "engine/render/PictureLoaders.h"

#include "RenderFixture.h"

#include <filesystem>
#include <fstream>

namespace Engine::Testing {
namespace {

class PictureLoadersTest : public ::testing::Test {
protected:
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        auto file = folder / name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a loader opens the file.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
    std::string ReadAll(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder = [] {
        auto made = std::filesystem::path(testing::TempDir()) / "quarrow-pictures";
        std::filesystem::create_directories(made);
        return made;
    }();
    PictureLoaders loaders = MakePictureLoaders();
};

TEST_F(PictureLoadersTest, APathGivesOneTextureAndASpriteOverAllOfIt) {
    // Width and height differ, so that swapping them would show.
    Image picture = SolidImage(6, 4, {10, 20, 30, 255});
    std::string error;
    const auto file = folder / "Room.png";
    ASSERT_TRUE(picture.SavePng(file, error)) << error;

    auto decoded = loaders.texture.decode(file, error);
    ASSERT_TRUE(decoded) << error;
    auto texture = std::dynamic_pointer_cast<Texture>(loaders.texture.finish(decoded, "Fixture/Room"));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 6);
    EXPECT_EQ(texture->Height(), 4);
    EXPECT_EQ(texture->Path(), "Fixture/Room");

    auto sprite =
        std::dynamic_pointer_cast<Sprite>(loaders.sprite.finish(loaders.sprite.decode(file, error), "Fixture/Room"));
    ASSERT_TRUE(sprite);
    // Compares pointers: the sprite was decoded separately, yet it uses the very texture made
    // above for the same path.
    EXPECT_EQ(sprite->GetTexture(), texture);
    EXPECT_EQ(sprite->Rect(), glm::vec4(0, 0, 6, 4));
    EXPECT_EQ(sprite->PixelsPerUnit(), 50);
    EXPECT_EQ(sprite->Path(), "Fixture/Room");
}

TEST_F(PictureLoadersTest, ADamagedPictureGivesAnErrorAndNoAsset) {
    std::string error;
    const auto good = folder / "Good.png";
    ASSERT_TRUE(SolidImage(32, 32, {1, 2, 3, 255}).SavePng(good, error)) << error;
    const std::string bytes = ReadAll(good);
    // The 16 bytes of the last case hold the PNG signature (8) and the length and type of the
    // first chunk (4 + 4), and stop just before the width and height.
    const std::pair<const char*, std::string> damaged[] = {
        {"Empty.png", ""},
        {"Noise.png", "this is not a picture at all"},
        {"Truncated.png", bytes.substr(0, bytes.size() / 2)},
        {"Header.png", bytes.substr(0, 16)},
    };
    for (const auto& [name, content] : damaged) {
        // Cleared so that a message left by the previous case can't satisfy the check below.
        error.clear();
        auto decoded = loaders.texture.decode(Write(name, content), error);
        EXPECT_FALSE(decoded) << name;
        EXPECT_FALSE(error.empty()) << name;
        // Reads the file that Write left for the texture loader just above, so the order of the
        // two calls matters.
        EXPECT_FALSE(loaders.sprite.decode(folder / name, error)) << name;
    }
    EXPECT_FALSE(loaders.texture.decode(folder / "Missing.png", error));
}

} // namespace
} // namespace Engine::Testing
