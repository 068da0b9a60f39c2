/*
 * Checks the OrlimMath helpers for indices, angles, hex and colours, rectangles, springs,
 * distances and pixel density, mostly as single calls with known results. The last test needs
 * more: it builds an Application with two cameras, since placing an object by what a camera sees
 * depends on transforms and the screen. Results of decay formulas and camera mapping are compared
 * with a tolerance.
 */
#include "framework/core/tools/OrlimMath.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

using namespace OrlimGame;
using namespace OrlimGame::OrlimMath;

namespace {

TEST(OrlimMathTest, IndicesAndAngles) {
    EXPECT_EQ(ClampIndex(5, 5), 4);
    EXPECT_EQ(ClampIndex(-1, 5), 0);
    EXPECT_EQ(RepeatIndex(-1, 5), 4);
    EXPECT_EQ(RepeatIndex(12, 5), 2);
    // Adding 5 three times to -11 gives 4. A count of zero, below, gives index 0 instead of
    // dividing by it.
    EXPECT_EQ(RepeatIndex(-11, 5), 4);
    EXPECT_EQ(RepeatIndex(3, 0), 0);
    // Both 180 and -180 stay as they are, while 540 comes down to 180 and 190 turns into -170.
    for (auto [angle, wrapped] : {std::pair{190.0f, -170.0f},
                                  {-190.0f, 170.0f},
                                  {180.0f, 180.0f},
                                  {540.0f, 180.0f},
                                  {-180.0f, -180.0f},
                                  {360.0f, 0.0f}}) {
        EXPECT_EQ(WrapAngle(angle), wrapped) << angle;
    }
    // Neighbouring floats at this size lie much further apart than 360, so taking off 360 in a
    // loop would never change the value.
    EXPECT_TRUE(std::isfinite(WrapAngle(1e30f))) << "a huge angle ends";
    EXPECT_EQ(Wrap01(-0.25f), 0.75f);
    // The short way from 350 to 10 is +20, cut to 5. From 10 to 350 it is -20, within the limit of
    // 45, and the result -10 isn't wrapped back.
    EXPECT_EQ(RotateTowards(350, 10, 5), 355);
    EXPECT_EQ(RotateTowards(10, 350, 45), -10);
    EXPECT_EQ(Lerp(2, 4, 1.5f), 5);
}

TEST(OrlimMathTest, HexAndColours) {
    // Out-of-range input falls back to the highest digit: 'g' reads as 15, and 16 is written as F.
    EXPECT_EQ(HexToDecimal('g'), 15);
    EXPECT_EQ(HexToDecimal('b'), 11);
    EXPECT_EQ(HexToDecimal('B'), 11);
    EXPECT_EQ(DecimalToHexChar(16), 'F');
    EXPECT_EQ(DecimalToHexChar(9), '9');
    EXPECT_EQ(DecimalToHex8(-1), "FF");
    EXPECT_EQ(DecimalToHex24(4096), "001000");
    EXPECT_EQ(DecimalToHex32(255), "000000FF");
    int32_t red = ColorToInt({1, 0, 0, 1});
    // Red fills the highest byte and alpha the lowest. The top bit is therefore set, which makes
    // the signed value negative.
    EXPECT_EQ(static_cast<uint32_t>(red), 0xFF0000FFu);
    EXPECT_LT(red, 0);
    Engine::Color back = IntToColor(red);
    EXPECT_FLOAT_EQ(back.r, 1);
    EXPECT_FLOAT_EQ(back.g, 0);
    EXPECT_FLOAT_EQ(back.a, 1);
    EXPECT_EQ(static_cast<uint32_t>(ColorToInt({0.5f, 0.5f, 0.5f, 0.5f})), 0x80808080u) << "127.5 rounds to 128";
    EXPECT_FLOAT_EQ(HexToColor(0x00FF0080u).g, 1);
    EXPECT_EQ(IntToBinary(5, 4), "0101");
    // A space goes in wherever 8, 16 or 24 digits remain, so an eight-digit text starts with one
    // and a 32-digit text doesn't.
    EXPECT_EQ(IntToBinary(5, 8), " 00000101");
    EXPECT_EQ(IntToBinary(-1, 32), "11111111 11111111 11111111 11111111");
}

TEST(OrlimMathTest, RectanglesAndPivots) {
    Rect pixels{10, 20, 30, 40};
    Rect tex = ConvertToTexCoords(pixels, 100, 200);
    EXPECT_FLOAT_EQ(tex.XMin(), 0.1f);
    // The vertical axis is turned over: pixel rows 20 to 60 of 200 become 1 - 0.3 to 1 - 0.1.
    EXPECT_FLOAT_EQ(tex.YMin(), 0.7f);
    EXPECT_FLOAT_EQ(tex.YMax(), 0.9f);
    EXPECT_EQ(ConvertToTexCoords(pixels, 0, 200), pixels);
    Rect again = ConvertToPixels(tex, 100, 200, true);
    EXPECT_EQ(again, pixels);
    EXPECT_EQ(MakePixelPerfect(Rect{0.5f, 1.5f, 2, 2}), (Rect{0, 2, 2, 2}));
    EXPECT_EQ(ConstrainRect({-5, 0}, {5, 2}, {0, 0}, {20, 20}), glm::vec2(5, 0));
    // The width 30 exceeds the area by 10, so the area is widened by 10 on either side and the
    // rectangle already fits.
    EXPECT_EQ(ConstrainRect({0, 0}, {30, 1}, {0, 0}, {20, 20}), glm::vec2(0, 0)) << "too wide may move by the excess";
    EXPECT_EQ(ConstrainRect({15, 0}, {45, 1}, {0, 0}, {20, 20}), glm::vec2(-15, 0));
    EXPECT_EQ(GetPivot({0.5f, 1}), OrlimPivot::Top);
    // A point that isn't close to an edge or corner counts as the centre.
    EXPECT_EQ(GetPivot({0.2f, 0.7f}), OrlimPivot::Center);
    EXPECT_EQ(GetPivot({1, 0}), OrlimPivot::BottomRight);
    for (int value = 0; value <= 8; ++value) {
        EXPECT_EQ(GetPivot(GetPivotOffset(static_cast<OrlimPivot>(value))), static_cast<OrlimPivot>(value));
    }
    EXPECT_EQ(GetPivotOffset(static_cast<OrlimPivot>(9)), glm::vec2(0, 0));
}

TEST(OrlimMathTest, SpringsStepByTheMillisecond) {
    EXPECT_EQ(SpringLerp(0, 0.5f), 0);
    EXPECT_EQ(SpringLerp(3.0f, 9.0f, 500, 0), 3.0f) << "no step, no move";
    EXPECT_EQ(SpringLerp(3.0f, 9.0f, 500, -1), 3.0f);
    EXPECT_EQ(SpringLerp(100, 5), SpringLerp(100, 1)) << "at most a second";
    // Strength 100 closes a tenth of the remaining gap each millisecond, so ten steps leave
    // 0.9^10, about 0.349 of it.
    EXPECT_NEAR(SpringLerp(100, 0.01f), 1 - std::pow(0.9f, 10.0f), 1e-5f);
    EXPECT_NEAR(SpringLerp(0.0f, 10.0f, 100, 0.01f), 10 * (1 - std::pow(0.9f, 10.0f)), 1e-4f);
    EXPECT_EQ(SpringLerp(glm::vec2(0), glm::vec2(10, 0), 1000, 0.1f), glm::vec2(10, 0));

    glm::vec3 velocity(10, 0, 0);
    // The velocity is changed in place, from 10 to about 3.49, and the distance covered is
    // returned, about 3.71.
    glm::vec3 covered = SpringDampen(velocity, 100, 0.01f);
    EXPECT_NEAR(velocity.x, 10 * std::pow(0.9f, 10.0f), 1e-4f);
    EXPECT_NEAR(covered.x, 10 * (std::pow(0.9f, 10.0f) - 1) / std::log(0.9f) * 0.06f, 1e-4f);
    glm::vec2 still(4, 0);
    EXPECT_EQ(SpringDampen(still, 0, 0.5f), glm::vec2(0));
    EXPECT_EQ(still, glm::vec2(4, 0));
}

TEST(OrlimMathTest, DistancesAndDensity) {
    EXPECT_EQ(DistancePointToLineSegment({0, 1}, {-1, 0}, {1, 0}), 1);
    EXPECT_EQ(DistancePointToLineSegment({3, 0}, {-1, 0}, {1, 0}), 2);
    // A segment without length is treated as a point, which leaves the 3-4-5 triangle.
    EXPECT_EQ(DistancePointToLineSegment({3, 4}, {0, 0}, {0, 0}), 5);
    std::array<glm::vec2, 4> square{glm::vec2(0, 0), {10, 0}, {10, 10}, {0, 10}};
    EXPECT_EQ(DistanceToRectangle(square, {5, 5}), 0);
    EXPECT_EQ(DistanceToRectangle(square, {13, 14}), 5);
    EXPECT_EQ(DistanceToRectangle(square, {5, -2}), 2);
    // Odd results move up to the next even number. At 192, twice 96, the size is halved.
    EXPECT_EQ(AdjustByDPI(25), 26);
    EXPECT_EQ(AdjustByDPI(24), 24);
    EXPECT_EQ(AdjustByDPI(100, 192), 50);
    EXPECT_EQ(AdjustByDPI(25, 96), 26);
}

TEST(OrlimMathTest, OverlayPlacesAnObjectWhereAnotherCameraSeesAPoint) {
    Engine::Application app;
    app.GetWorld().CreateScene("Test");
    auto worldCamera = app.GetWorld().CreateObject("World")->AddComponent<Engine::Camera>();
    auto uiObject = app.GetWorld().CreateObject("UI");
    uiObject->SetPosition({100, 0, 0});
    auto uiCamera = uiObject->AddComponent<Engine::Camera>();
    uiCamera->SetOrthographicSize(5.4f);
    auto parent = app.GetWorld().CreateObject("Canvas");
    parent->SetPosition({100, 1, 0});
    auto marker = app.GetWorld().CreateObject("Marker");
    marker->SetParent(parent);
    // The point (2, 4) shrinks to (1, 2) from the centre of the view, and the UI camera at x = 100
    // makes that (101, 2).
    OverlayPosition(*marker, {2, 4, 0}, *worldCamera, *uiCamera);
    EXPECT_NEAR(marker->Position().x, 101, 1e-3f) << "half the size, half the distance from the centre";
    EXPECT_NEAR(marker->Position().y, 2, 1e-3f);
    // The result is relative to the marker's parent at (100, 1), so (101, 2) becomes (1, 1).
    glm::vec3 local = WorldToLocalPoint({2, 4, 0}, *worldCamera, *uiCamera, &*marker);
    EXPECT_NEAR(local.x, 1, 1e-3f);
    EXPECT_NEAR(local.y, 1, 1e-3f);
    std::array<glm::vec3, 4> corners{glm::vec3(-1, -1, 0), {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    EXPECT_EQ(DistanceToRectangle(corners, {1920, 1080}, *worldCamera), 0) << "the screen's centre";
    // One world unit covers 100 pixels here, so the square's edge is 100 from the centre and a
    // point at 300 is 200 away.
    EXPECT_NEAR(DistanceToRectangle(corners, {1920 + 300, 1080}, *worldCamera), 200, 1e-2f);
}

} // namespace
