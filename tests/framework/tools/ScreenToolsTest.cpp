/*
 * Checks the conversions between screen pixels, world positions and a rectangle's own coordinates,
 * along with screenshots, the clipboard and tests of the device's shape. World conversions go
 * through a camera's position, rotation, size and viewport, while rectangle conversions also undo
 * the canvas placement and the object's scale. With the main camera a world unit is 100 pixels and
 * the middle of the screen is (960, 540). Most expected numbers follow from these two facts.
 */
#include "framework/core/tools/ScreenTools.h"

#include "PickingFixture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/tools/AppTools.h"
#include "framework/core/tools/OrlimUtils.h"

#include <gmock/gmock.h>

namespace OrlimGame::Testing {
namespace {

using namespace OrlimGame::OrlimTool;

// The tolerance of a thousandth serves pixels and world units alike. A failure is reported at the
// lines in here, so the printed values have to tell which call was wrong.
void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(PickingTest, ScreenPointsMeetThePlaneZeroAndWorldPointsKeepTheirDistance) {
    ExpectNear(ScreenToWorldPos({960, 540}), {9.6f, 5.4f, 0});
    ExpectNear(ScreenToWorldPos({0, 1080}), {0, 10.8f, 0});
    // The incoming z of 77 is ignored, because the result is put on the plane z = 0.
    ExpectNear(UIToWorldPosition({250, 100, 77}), {2.5f, 1, 0});
    // The z of a screen position is the distance in front of the camera: 3 - (-10) = 13.
    ExpectNear(WorldToScreenPos({2.5f, 1, 3}), {250, 100, 13});
    ExpectNear(WorldToUIPosition({2.5f, 1, 0}), {250, 100, 10});

    // A turned camera still lands on the plane under the point.
    auto side = MakeCamera("Side", {0, 0, -10});
    side->Owner().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    // The point is 100 pixels, or one unit, right of the middle. With the camera turned by 90
    // degrees its right is the world's up, hence (0, 1, 0).
    const glm::vec3 landed = ScreenToWorldPos({1060, 540}, side);
    ExpectNear(landed, {0, 1, 0});
    ExpectNear(WorldToScreenPos(landed, side), {1060, 540, 10});

    // A camera of another size over the upper right quarter: 200 pixels a unit from that quarter's middle.
    auto corner = MakeCamera("Corner", {0, 0, -10});
    corner->SetOrthographicSize(1.35f);
    corner->SetViewport({0.5f, 0.5f, 0.5f, 0.5f});
    // The quarter is 540 pixels high and shows 2 * 1.35 = 2.7 units, which makes 200 pixels a
    // unit. Its middle is (1440, 810), so world (1, 0.5) lies 200 and 100 pixels from there.
    ExpectNear(WorldToScreenPos({1, 0.5f, 0}, corner), {1440 + 200, 810 + 100, 10});
    ExpectNear(ScreenToWorldPos({1440 + 200, 810 + 100}, corner), {1, 0.5f, 0});

    // Nothing may have been logged up to here, so that the single message below can be put down to
    // the empty camera.
    EXPECT_TRUE(errors.empty());
    ExpectNear(WorldToScreenPos({1, 1, 1}, {}), {0, 0, 0});
    EXPECT_THAT(errors, testing::ElementsAre("Camera can not be null"));
    ExpectNear(ScreenToWorldPos({5, 5}, {}), {0, 0, 0});
}

TEST_F(PickingTest, ACameraShowsTheScreensShapeAtAHundredPixelsAUnit) {
    // The orthographic size is half the height: 5 * 2 * 100 gives 1000 pixels, and the width
    // follows from the screen's 16:9 shape.
    const glm::vec2 size = GetCameraSizeInPixel(5.0f);
    EXPECT_FLOAT_EQ(size.x, 1920.0f / 1080.0f * 1000.0f);
    EXPECT_FLOAT_EQ(size.y, 1000.0f);
    EXPECT_FLOAT_EQ(GetCameraSizeInPixel(*main).y, 1080.0f);
}

TEST_F(PickingTest, ScreenPointsBecomeARectanglesOwnPoints) {
    auto canvasObject = Place("Canvas", {0, 0, 0}, 5);
    canvasObject->AddComponent<Engine::Canvas>();
    auto object = Place("Panel", {0, 0, 0}, 5);
    object->SetParent(canvasObject, false);
    auto rect = object->AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta({400, 200});
    rect->SetAnchoredPosition({100, 50});
    object->SetLocalScale({2, 2, 1});
    app.Frame(1.0f / 60);
    // The rectangle's middle is on screen at (960 + 100, 540 + 50). The offset of (40, -20) is
    // halved by the scale of 2, and the z of 9 plays no part.
    ExpectNear(ScreenToGUIPos({1060 + 40, 590 - 20, 9}, *rect), {20, -10, 0});
    ExpectNear(ScreenToGUIPos({1060, 590, 0}, *rect), {0, 0, 0});
    // A flat rectangle has no point under the screen.
    object->SetLocalScale({0, 0, 1});
    // At the earlier scale this point would have given (20, 5), so the zero shows that a scale
    // that cannot be inverted was noticed.
    ExpectNear(ScreenToGUIPos({1100, 600, 0}, *rect), {0, 0, 0});
}

TEST_F(PickingTest, ARectanglesPointIsSeenThroughTheCameraGivenOrStraightWithoutOne) {
    // A canvas drawn by a camera over the right half of the screen, which it stretches across the whole canvas.
    auto half = MakeCamera("Half", {0, 0, -10});
    half->SetViewport({0.5f, 0, 0.5f, 1});
    auto canvasObject = Place("Canvas", {0, 0, 0}, 5);
    canvasObject->AddComponent<Engine::Canvas>()->SetCamera(half);
    auto object = Place("Panel", {0, 0, 0}, 5);
    object->SetParent(canvasObject, false);
    auto rect = object->AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta({400, 200});
    app.Frame(1.0f / 60);

    ExpectNear(ScreenToGUIPos({1440, 540 + 30, 0}, *rect, half), {0, 30, 0});
    // The viewport is 960 pixels wide but shows the full 1920 of the canvas, so 50 pixels across
    // count as 100. Height is not stretched, which is why 30 stayed 30 above.
    ExpectNear(ScreenToGUIPos({1440 + 50, 540, 0}, *rect, half), {100, 0, 0});
    // The main camera sees the whole screen, and without a camera the screen point is taken as it is.
    ExpectNear(ScreenToGUIPos({1440, 540, 0}, *rect, main), {480, 0, 0});
    ExpectNear(ScreenToGUIPos({1440, 540, 0}, *rect), {480, 0, 0});
    // Outside the camera's view there is no point.
    ExpectNear(ScreenToGUIPos({100, 540 + 30, 0}, *rect, half), {0, 0, 0});
}

TEST_F(PickingTest, AScreenshotHoldsTheRectanglesPixelsTheRightWayUp) {
    main->SetClearColor({0, 0, 1, 1});
    auto lower = MakeCamera("Lower", {0, 0, -10});
    lower->SetViewport({0, 0, 1, 0.5f});
    // The greater depth draws this camera after the main one, so its green covers the blue in the
    // lower half of the screen.
    lower->SetDepth(1);
    lower->SetClearColor({0, 1, 0, 0.5f});
    // The rectangle runs from y 530 to 550 and so straddles the middle at 540: ten rows of each
    // colour. Fractions of the size are dropped, giving 60 by 20 pixels.
    auto shot = CaptureScreenshot({900.7f, 530, 60.9f, 20});
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), 60);
    EXPECT_EQ(shot->Height(), 20);
    auto pixels = app.Service<Engine::Renderer>().ReadTexture(shot, {60, 20});
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->At(30, 2), (Engine::Image::Pixel{0, 0, 255, 255})) << "the top rows lie above the middle";
    EXPECT_EQ(pixels->At(30, 17), (Engine::Image::Pixel{0, 255, 0, 255})) << "opaque whatever was drawn";
    // A width of 0.5 is cut to 0 pixels, and a picture without pixels is refused.
    EXPECT_FALSE(CaptureScreenshot({0, 0, 0.5f, 10}));
    EXPECT_FALSE(errors.empty());
}

TEST_F(PickingTest, CopiedTextReachesTheSystemClipboard) {
    // The multi-byte character would come out changed if the text were not passed on as UTF-8.
    CopyToClipboard("P2 门");
    EXPECT_EQ(window->ClipboardText(), "P2 门");
}

TEST(ScreenShapeTest, AFullDisplayIsLongerThan186WhicheverSideIsLonger) {
    struct Case {
        glm::vec2 size;
        bool full;
    };
    // The longer side is divided by the shorter: 1860 / 1000 is exactly 1.86 and does not count,
    // while 2340 / 1080 is about 2.17 and does.
    for (const Case& c : {Case{{1920, 1080}, false}, Case{{1860, 1000}, false}, Case{{2340, 1080}, true},
                          Case{{1080, 2340}, true}, Case{{1080, 1920}, false}, Case{{2400, 1080}, true}}) {
        EXPECT_EQ(OrlimUtils::IsFullDisplay(c.size), c.full) << c.size.x << "x" << c.size.y;
    }
}

TEST(ScreenShapeTest, OnlyTheNotchedModelsCountAsThatPhone) {
    EXPECT_TRUE(OrlimUtils::IsIPhoneX("iPhone10,3"));
    // The model name may stand inside a longer text.
    EXPECT_TRUE(OrlimUtils::IsIPhoneX("Apple iPhone10,6"));
    EXPECT_FALSE(OrlimUtils::IsIPhoneX("iPhone10,4"));
    EXPECT_FALSE(OrlimUtils::IsIPhoneX()) << "this machine is no phone";
}

} // namespace
} // namespace OrlimGame::Testing
