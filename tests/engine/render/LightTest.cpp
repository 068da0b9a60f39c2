/*
 * Checks 2D lighting by reading pixels back from captured frames. The fixture sets a wall of value
 * 100 behind a point light at the centre of the view, so an expected value is 100 times the light
 * that falls there: a base of 1, or the global light's intensity in its place, plus the point
 * light's share. The tests change the light or add sprites and then capture again, because an
 * Image keeps the state it was taken in. A second fixture repeats the setup on a 4:3 screen, to
 * lay a light across the edge of the view.
 */
#include "RenderFixture.h"
#include "engine/render/Light2D.h"

namespace Engine::Testing {
namespace {

// The value leaves room both ways: doubled it is 200, still under the 255 limit, and halved it is
// 50.
constexpr Image::Pixel grey{100, 100, 100, 255};

/// A grey wall over the whole view, and a light on it.
class LightTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        wall = AddSprite(Sprite::Whole(Texture::FromImage(SolidImage(8, 8, grey))));
        wall->Owner().SetLocalScale({300, 300, 1});
        light = World().CreateObject("Lamp")->AddComponent<Light2D>();
        // A unit is 100 design pixels in the default view, so the light is full up to 100 pixels
        // from its centre and ends at 400.
        light->SetRadius(4);
        light->SetInnerRadius(1);
    }

    int Red(const Image& shot, glm::vec2 point) { return At(shot, point).r; }

    Ref<SpriteRenderer> wall;
    Ref<Light2D> light;
};

TEST_F(LightTest, APointLightBrightensWhatItCoversAndFadesToItsRadius) {
    Image shot = Shot();
    EXPECT_NEAR(Red(shot, {1920, 1080}), 200, 3) << "intensity 1 doubles the picture inside the inner radius";
    // 2.5 units out, midway between the inner radius 1 and the radius 4. The bounds are loose, so
    // they ask for a fade without fixing its curve.
    const int halfway = Red(shot, {1920 + 250, 1080});
    EXPECT_GT(halfway, 105);
    EXPECT_LT(halfway, 195);
    EXPECT_NEAR(Red(shot, {1920 + 390, 1080}), 100, 3) << "next to nothing at the radius";
    EXPECT_EQ(At(shot, {1920 + 600, 1080}), grey) << "untouched beyond it";

    light->SetIntensity(0.5f);
    EXPECT_NEAR(Red(Shot(), {1920, 1080}), 150, 3);
    light->SetIntensity(0);
    EXPECT_EQ(At(Shot(), {1920, 1080}), grey);
    light->SetIntensity(2.5f);
    light->SetColor({1, 0, 0, 1});
    // Red would be 100 + 100 * 2.5 = 350 and stops at 255; green and blue gain 100 * 0 and stay at
    // 100.
    shot = Shot();
    EXPECT_EQ(At(shot, {1920, 1080}), (Image::Pixel{255, 100, 100, 255})) << "bright and red, as strong as it goes";
}

TEST_F(LightTest, ALightReachesItsOwnLayerAndThoseBeforeItOnly) {
    Drawing().SetSortingLayers({"Back", "Default", "Front"});
    // Both added sprites stand 2 units from the light, well within its radius of 4, so distance
    // can't be what keeps them unlit.
    auto front = AddSprite(SolidSprite(grey), {2, 0, 0});
    front->SetSortingLayer("Front");
    auto dark = AddSprite(SolidSprite(black), {-2, 0, 0});
    dark->SetOrder(5);
    Image shot = Shot();
    EXPECT_NEAR(Red(shot, {1920, 1080}), 200, 3);
    EXPECT_EQ(At(shot, {2120, 1080}), grey) << "a later layer is not lit";
    EXPECT_EQ(At(shot, {1720, 1080}), black) << "black stays black: light scales what is there";
    light->SetSortingLayer("Back");
    EXPECT_EQ(At(Shot(), {1920, 1080}), grey) << "the wall comes after the light's layer";
}

TEST_F(LightTest, GlobalLightsScaleTheWholeView) {
    light->SetKind(LightKind::Global);
    light->SetIntensity(0.5f);
    Image shot = Shot();
    EXPECT_NEAR(Red(shot, {100, 100}), 50, 2);
    EXPECT_NEAR(Red(shot, {3700, 2000}), 50, 2);
    // A point light adds to what the global ones leave.
    auto lamp = World().CreateObject("Lamp")->AddComponent<Light2D>();
    lamp->SetRadius(3);
    lamp->SetInnerRadius(1);
    shot = Shot();
    // Here 100 * (0.5 + 1) = 150. With the global light at 0 the centre gets 100 * (0 + 1) = 100,
    // while the corner, far outside the lamp's radius of 3, gets nothing.
    EXPECT_NEAR(Red(shot, {1920, 1080}), 150, 3);
    light->SetIntensity(0);
    EXPECT_NEAR(Red(Shot(), {1920, 1080}), 100, 3);
    EXPECT_EQ(Red(Shot(), {100, 100}), 0) << "the lights are out";
    light->SetIntensity(1.5f);
    EXPECT_NEAR(Red(Shot(), {100, 100}), 150, 2);
}

TEST_F(LightTest, TheLightsChangeShowsAndASteadyLightIsNotDrawnAgain) {
    Drawing().DrawFrame();
    Drawing().DrawFrame();
    // The first frame drew the new scene and the second found nothing changed. Without this
    // baseline the two checks for a redraw below would prove little.
    EXPECT_FALSE(Drawing().LastFrame().drawn);
    light->SetIntensity(0.3f);
    Drawing().DrawFrame();
    EXPECT_TRUE(Drawing().LastFrame().drawn);
    light->Owner().SetLocalPosition({1, 0, 0});
    Drawing().DrawFrame();
    EXPECT_TRUE(Drawing().LastFrame().drawn);
    light->Owner().SetLayer(3);
    // The mask drops bit 3 alone, so the wall still shows but the light does not. The light now
    // stands at x = 1, which puts its centre at 2020.
    camera->SetCullingMask(~(1u << 3));
    EXPECT_EQ(At(Shot(), {2020, 1080}), grey) << "a camera shows only the lights of its layers";
}

/// A 4:3 window whose screen keeps the design's height and so sees 28.8 by 21.6 units.
class NarrowScreenLightTest : public LightTest {
protected:
    glm::ivec2 WindowSize() const override { return {1024, 768}; }
    glm::vec2 ScreenSize() const override { return {3840, 2880}; }
};

TEST_F(NarrowScreenLightTest, ALightReachingPastTheEdgeOfTheViewStillBrightensWhatIsInIt) {
    // Near the left edge, as a lamp at the side of a room is: its disc reaches 4.2 units past the view.
    light->Owner().SetLocalPosition({-12.6f, 0.1f, 0});
    light->SetRadius(6);
    light->SetInnerRadius(2);
    // A black square under it, between the light and the edge, shows that the light reads what is beneath each
    // pixel and not a neighbour's.
    AddSprite(SolidSprite(black), {-13.6f, 0.1f, 0}, 5);
    // 3840 pixels span 28.8 units, so a unit is 133.3 pixels: x is 1920 - 12.6 * 133.3 = 240 and y
    // is 1440 + 0.1 * 133.3 = 1453.
    const glm::vec2 centre(240, 1453);
    Image shot = Shot();
    EXPECT_NEAR(Red(shot, centre), 200, 3) << "intensity 1 doubles the picture under the light";
    // The view ends at x = -14.4, which is 1.8 units from the light and so still within the inner
    // radius of 2.
    EXPECT_NEAR(Red(shot, {10, 1453}), 200, 3) << "right up to the edge of the view";
    EXPECT_EQ(At(shot, {107, 1453}), black) << "black stays black";
    // 820 pixels are 6.15 units, just past the radius of 6.
    EXPECT_EQ(At(shot, {240 + 820, 1453}), grey) << "untouched beyond its radius";

    auto dusk = World().CreateObject("Dusk")->AddComponent<Light2D>();
    dusk->SetKind(LightKind::Global);
    dusk->SetIntensity(0.5f);
    shot = Shot();
    EXPECT_NEAR(Red(shot, centre), 150, 3) << "the point light adds to what the global one leaves";
    EXPECT_NEAR(Red(shot, {3700, 1453}), 50, 2);
}

} // namespace
} // namespace Engine::Testing
