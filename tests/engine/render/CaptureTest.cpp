/*
 * Reads drawn pictures back into memory: one camera's view at its own or a given size, a texture
 * at a requested size, and a PNG encoded and decoded again. Single pixels are compared with clear
 * colours and plain sprites. Requests that can't be met have to give an empty result.
 */
#include "RenderFixture.h"

namespace Engine::Testing {
namespace {

TEST_F(RenderTest, ACameraWithPartOfTheWindowFillsItsCapture) {
    auto half = World().CreateObject("Half")->AddComponent<Camera>();
    // The viewport is in fractions of the window: half of 1280 gives the width of 640 checked
    // below, at the full height of 720.
    half->SetViewport({0.5f, 0, 0.5f, 1});
    half->SetClearColor({0, 1, 0, 1});
    // Shows just layer 4, where the test puts nothing, so the picture is all clear colour.
    half->SetCullingMask(1u << 4);
    auto picture = Drawing().CaptureCamera(*half);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 640) << "its part of the window";
    EXPECT_EQ(picture->height, 720);
    EXPECT_EQ(picture->At(1, 360), green) << "its left edge is the camera's, not empty";
    EXPECT_EQ(picture->At(638, 10), green);
    // The pinned handle can still be dereferenced after the object is destroyed, which the last
    // call needs.
    auto kept = half.Pin();
    World().DestroyNow(half->Owner());
    EXPECT_FALSE(Drawing().CaptureCamera(*kept)) << "a camera whose object is gone gives nothing";
}

TEST_F(RenderTest, ACameraCapturedAloneAtAnySize) {
    AddSprite(SolidSprite(red));
    auto other = World().CreateObject("Other")->AddComponent<Camera>();
    other->SetCullingMask(1u << 4);
    // This camera covers the whole window in green, so it would show up if a capture drew more
    // than the camera asked for.
    other->SetClearColor({0, 1, 0, 1});
    other->SetDepth(5);

    auto picture = Drawing().CaptureCamera(*camera, glm::ivec2(384, 216));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 384);
    EXPECT_EQ(picture->height, 216);
    EXPECT_EQ(picture->At(192, 108), red);
    EXPECT_EQ(picture->At(10, 10), blue) << "the other camera is not in it";

    // The default size is the camera's part of the window; the window's last frame is left as it was.
    Drawing().DrawFrame();
    EXPECT_FALSE(Drawing().HasChanges());
    auto whole = Drawing().CaptureCamera(*other);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->width, 1280);
    EXPECT_EQ(whole->At(640, 360), green);
    // Capturing must not mark the window as needing another frame.
    EXPECT_FALSE(Drawing().HasChanges());
    // A size with no width gives no picture.
    EXPECT_FALSE(Drawing().CaptureCamera(*camera, glm::ivec2(0, 10)));
}

TEST_F(RenderTest, ATexturesPixelsCanBeReadBackAndEncoded) {
    auto target = Texture::MakeTarget(32, 16);
    auto inner = World().CreateObject("Inner")->AddComponent<Camera>();
    inner->SetTarget(target);
    inner->SetClearColor({0, 1, 0, 1});
    Drawing().DrawFrame();
    // The requested size may differ from the texture's: 32 by 16 is read as 8 by 4, whose last
    // pixel is (7, 3).
    auto read = Drawing().ReadTexture(target, {8, 4});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, 8);
    EXPECT_EQ(read->At(7, 3), green);

    // A picture whose memory copy went to the display reads back the same.
    auto sprite = AddSprite(SolidSprite(red, 8));
    Drawing().DrawFrame();
    ASSERT_TRUE(sprite->GetSprite()->GetTexture()->IsUploaded());
    read = Drawing().ReadTexture(sprite->GetSprite()->GetTexture(), {8, 8});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->At(4, 4), red);

    std::string error;
    auto bytes = read->EncodePng(error);
    ASSERT_TRUE(bytes) << error;
    // A PNG file begins with one byte above the ASCII range and then the letters "PNG".
    EXPECT_EQ((*bytes)[1], 'P');
    auto back = Image::DecodeBytes(*bytes, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->pixels, read->pixels);
    // A picture file with a line of text after it reads as the picture.
    std::vector<uint8_t> trailed = *bytes;
    for (char c : std::string("\nshot of the study")) {
        trailed.push_back(static_cast<uint8_t>(c));
    }
    back = Image::DecodeBytes(trailed, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->pixels, read->pixels);
    const uint8_t noise[] = {1, 2, 3, 4, 5};
    // Bytes that are no picture, no bytes at all and an image without pixels each give nothing.
    EXPECT_FALSE(Image::DecodeBytes(noise, error));
    EXPECT_FALSE(Image::DecodeBytes({}, error));
    EXPECT_FALSE(Image().EncodePng(error));
}

} // namespace
} // namespace Engine::Testing
