/*
 * Draws small scenes through the fixture and checks the captured pixels and the counters of the
 * last frame. Places are given in design pixels on a 3840 by 2160 screen with y going up, so a
 * world position p lands at 1920 + 100x, 1080 + 100y while the camera keeps its first size. Shot
 * draws a frame before it captures, so LastFrame after it describes that frame. The tests lean on
 * this to check culling, batching and skipped frames beside the colours.
 */
#include "RenderFixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <limits>

namespace Engine::Testing {
namespace {

TEST_F(RenderTest, CaptureHoldsWhatWasDrawn) {
    // One unit is 100 design pixels: a 50-texel sprite covers 1870..1970 around the centre.
    AddSprite(SolidSprite(red));
    // Placed at 1920 + 500 and 1080 - 300, which is the point 2420, 780 checked below; a capture
    // that was upside down would show green at y 1380 instead.
    AddSprite(SolidSprite(green), {5, -3, 0});
    Image shot = Shot();
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);
    EXPECT_EQ(At(shot, {1920, 1080}), red);
    EXPECT_EQ(At(shot, {1940, 1060}), red);
    // 80 design pixels from the centre, past the sprite's half width of 50, so the camera's clear
    // colour shows.
    EXPECT_EQ(At(shot, {2000, 1080}), blue);
    EXPECT_EQ(At(shot, {1920, 1000}), blue);
    EXPECT_EQ(At(shot, {2420, 780}), green);
    EXPECT_EQ(At(shot, {10, 10}), blue);
    // The same centre read straight from the image: 1280 by 720 is a third of the design size, so
    // 1920, 1080 becomes 640, 360.
    EXPECT_EQ(shot.At(640, 360), red);

    // What is saved reads back the same.
    const auto file = std::filesystem::path(testing::TempDir()) / "quarrow-render-capture.png";
    std::string error;
    ASSERT_TRUE(shot.SavePng(file, error)) << error;
    auto again = Image::Decode(file, error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->pixels, shot.pixels);
}

class LetterboxedTest : public RenderTest {
    // A 4:3 window: the 16:9 screen fits as 1024 by 576, which leaves bars of 96 pixels above and
    // below.
    glm::ivec2 WindowSize() const override { return {1024, 768}; }
};

TEST_F(LetterboxedTest, BarsStayBlackAroundTheScreen) {
    AddSprite(SolidSprite(red));
    Image shot = Shot();
    ASSERT_EQ(shot.width, 1024);
    ASSERT_EQ(shot.height, 768);
    // Rows 10 and 760 lie in the bars, as the screen takes rows 96 to 671. Row 100 below is just
    // inside it and has the camera's clear colour, so the clear must not reach the bars.
    EXPECT_EQ(shot.At(512, 10), black);
    EXPECT_EQ(shot.At(512, 760), black);
    EXPECT_EQ(shot.At(10, 100), blue);
    EXPECT_EQ(shot.At(512, 384), red);
}

TEST_F(RenderTest, ALargeTurnedPictureDrawsWhole) {
    // A full-screen picture at the pack's half size, turned so that it can't be copied as a rectangle.
    auto background = AddSprite(Sprite::Whole(Texture::FromImage(SolidImage(1920, 1080, green))));
    background->Owner().SetLocalEulerAngles({0, 0, 10});
    // The scale makes up for the turn. The picture's half size becomes 2880 by 1620 design pixels,
    // and a screen corner, seen along the picture's turned axes, is at most about 2078 by 1397
    // from the centre, so green covers the whole screen.
    background->Owner().SetLocalScale({1.5f, 1.5f, 1});
    Image shot = Shot();
    for (glm::vec2 point : {glm::vec2(1920, 1080), glm::vec2(400, 400), glm::vec2(3400, 1800), glm::vec2(3400, 300)}) {
        EXPECT_EQ(At(shot, point), green) << point.x << ", " << point.y;
    }
}

TEST_F(RenderTest, SenselessPlacesAreDrawnAroundNotCrashedOn) {
    std::vector<std::string> errors;
    app.GetLogger().AddListener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) {
            errors.emplace_back(text);
        }
    });
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto sprite = SolidSprite(green);
    for (int i = 0; i < 40; ++i) {
        // 26 of the 40 get a NaN depth and the rest 0, 3, 6 up to 39. NaN compares false with
        // everything, so a sort by plain less-than on these depths would have no consistent order,
        // which std::sort does not allow.
        AddSprite(sprite, {0, 0, i % 3 ? nan : static_cast<float>(i)});
    }
    auto huge = AddSprite(Sprite::Whole(Texture::FromImage(SolidImage(1024, 1024, green))));
    huge->Owner().SetLocalEulerAngles({0, 0, 30});
    // 1024 texels are 20.48 units, so this picture is about twenty million units wide. The turned
    // one and the straight one after it are both tried because a straight picture can be copied as
    // a rectangle and a turned one can't.
    huge->Owner().SetLocalScale({1e6f, 1e6f, 1});
    AddSprite(Sprite::Whole(Texture::FromImage(SolidImage(1024, 1024, green))))->Owner().SetLocalScale({1e7f, 1e7f, 1});
    auto other = World().CreateObject("Other")->AddComponent<Camera>();
    other->SetDepth(nan);
    // With a NaN depth this camera has no sure place among the others. Since it doesn't clear, it
    // can't wipe out what another camera drew, wherever it falls in the order.
    other->SetClears(false);
    // Sorting order 1 puts red over the pile at the same spot, so a red centre shows that drawing
    // went on past the senseless sprites.
    auto top = AddSprite(SolidSprite(red), {0, 0, 0}, 1);

    Image shot = Shot();
    EXPECT_EQ(At(shot, {1920, 1080}), red);
    // The error is expected of the software renderer alone; with another renderer the test asks
    // just for the right picture.
    if (window->IsSoftware()) {
        EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("too large on the screen")));
    }
}

TEST_F(RenderTest, QuadsOfOneTextureAndBlendShareOneCall) {
    auto sprite = SolidSprite(red);
    for (int i = 0; i < 50; ++i) {
        // A grid of ten columns and five rows, each sprite with its own sorting order: i = 23 goes
        // to x = -2, y = 0. Different places and orders must not split the batch.
        AddSprite(sprite, {static_cast<float>(i % 10) - 5, static_cast<float>(i / 10) - 2, 0}, i);
    }
    Drawing().DrawFrame();
    EXPECT_EQ(Drawing().LastFrame().quads, 50);
    EXPECT_EQ(Drawing().LastFrame().drawCalls, 1);
}

TEST_F(RenderTest, ABatchBreaksWhereTheTextureOrBlendChangesInDrawingOrder) {
    struct Case {
        const char* why;
        std::vector<std::pair<int, BlendMode>> sprites; // texture and blend, in drawing order
        int calls;
    };
    // Drawing order wins over saving calls. In the first case texture 0 could be grouped into one
    // call, but then the middle sprite would no longer lie between the other two, so three calls
    // are needed.
    const Case cases[] = {
        {"alternating textures", {{0, BlendMode::Alpha}, {1, BlendMode::Alpha}, {0, BlendMode::Alpha}}, 3},
        {"grouped textures", {{0, BlendMode::Alpha}, {0, BlendMode::Alpha}, {1, BlendMode::Alpha}}, 2},
        {"one texture, two blends", {{0, BlendMode::Alpha}, {0, BlendMode::Additive}, {0, BlendMode::Additive}}, 2},
    };
    const std::shared_ptr<Sprite> sprites[] = {SolidSprite(red), SolidSprite(green)};
    for (const Case& c : cases) {
        std::vector<Ref<SpriteRenderer>> made;
        for (size_t i = 0; i < c.sprites.size(); ++i) {
            // All sprites share one position, so the index given as sorting order is what makes
            // the drawing order that of the list.
            made.push_back(AddSprite(sprites[c.sprites[i].first], glm::vec3(0), static_cast<int>(i)));
            made.back()->SetBlend(c.sprites[i].second);
        }
        Drawing().DrawFrame();
        EXPECT_EQ(Drawing().LastFrame().drawCalls, c.calls) << c.why;
        for (auto& drawn : made) {
            // The sprites of this case must be gone before the next one draws, or their calls
            // would be counted with it.
            World().DestroyNow(drawn->Owner());
        }
    }
}

TEST_F(RenderTest, AFrameInWhichNothingChangedIsNotDrawn) {
    auto sprite = AddSprite(SolidSprite(red));
    auto other = AddSprite(SolidSprite(green), {2, 0, 0});
    Drawing().DrawFrame();
    EXPECT_TRUE(Drawing().LastFrame().drawn);
    Drawing().DrawFrame();
    // The frame before left nothing to redraw. This idle state is the starting point that the
    // changes below rely on.
    EXPECT_FALSE(Drawing().LastFrame().drawn);
    EXPECT_FALSE(Drawing().HasChanges());

    // The entries run in this order on one scene and build on each other. The colour changes while
    // the sprite is still enabled, and other hangs below the sprite's object from the second entry
    // on; switching off the sprite component leaves that object active, so other still counts in
    // the two entries about an object.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a move", [&] { sprite->Owner().SetLocalPosition({1, 0, 0}); }},
        {"a parent's move",
         [&] {
             other->Owner().SetParent(sprite->OwnerRef());
             sprite->Owner().SetLocalScale({2, 2, 1});
         }},
        {"a colour", [&] { sprite->SetColor({1, 1, 1, 0.5f}); }},
        {"a sprite switched off", [&] { sprite->SetEnabled(false); }},
        {"an object switched off", [&] { other->Owner().SetActive(false); }},
        {"an object switched on", [&] { other->Owner().SetActive(true); }},
        {"a camera's size", [&] { camera->SetOrthographicSize(5); }},
        {"a camera's move", [&] { camera->Owner().SetLocalPosition({0, 1, 0}); }},
        {"a new sorting of layers", [&] { Drawing().SetSortingLayers({"Back"}); }},
        {"a change the renderer can't see", [&] { Drawing().MarkChanged(); }},
    };
    for (const auto& [why, change] : changes) {
        change();
        EXPECT_TRUE(Drawing().HasChanges()) << why;
        Drawing().DrawFrame();
        EXPECT_TRUE(Drawing().LastFrame().drawn) << why;
        // The second frame shows that the first used up the change. A mark left standing would let
        // the next entry pass without having done anything.
        Drawing().DrawFrame();
        EXPECT_FALSE(Drawing().LastFrame().drawn) << why;
    }
}

TEST_F(RenderTest, CamerasShowOnlyTheLayersOfTheirMaskAndWhatTheySee) {
    auto near = AddSprite(SolidSprite(red));
    auto masked = AddSprite(SolidSprite(green), {3, 0, 0});
    // Moving to layer 3 changes nothing yet: the camera still shows it, at 1920 + 300 = 2220.
    masked->Owner().SetLayer(3);
    AddSprite(SolidSprite(red), {40, 0, 0}); // beyond the right edge at 19.2 units

    Image shot = Shot();
    EXPECT_EQ(At(shot, {2220, 1080}), green);
    // Red and green are drawn, and the sprite at x = 40 is counted as culled instead of as a quad.
    EXPECT_EQ(Drawing().LastFrame().quads, 2);
    EXPECT_EQ(Drawing().LastFrame().culled, 1);

    // Every bit but bit 3 is set, so the green sprite drops out and one quad remains.
    camera->SetCullingMask(~(1u << 3));
    shot = Shot();
    EXPECT_EQ(At(shot, {1920, 1080}), red);
    EXPECT_EQ(At(shot, {2220, 1080}), blue);
    EXPECT_EQ(Drawing().LastFrame().quads, 1);

    // A second camera, drawn after, shows layer 3 alone over the right half of the screen without clearing it.
    auto second = World().CreateObject("Second")->AddComponent<Camera>();
    second->SetCullingMask(1u << 3);
    second->SetDepth(1);
    second->SetClears(false);
    // The viewport is in fractions of the screen: left, bottom, width, height. This one covers x
    // from 1920 to 3840, with its centre at 2880.
    second->SetViewport({0.5f, 0, 0.5f, 1});
    second->Owner().SetLocalPosition({3, 0, 0});
    shot = Shot();
    // This column is already in the second camera's viewport, so the red survives there just
    // because that camera doesn't clear.
    EXPECT_EQ(At(shot, {1920, 1080}), red);
    EXPECT_EQ(At(shot, {2880, 1080}), green) << "the right half's centre looks at x = 3";
}

TEST_F(RenderTest, ACameraMapsTheWorldToTheScreenAndBack) {
    const glm::vec2 screen = Drawing().ScreenSize();
    camera->Owner().SetLocalPosition({2, 1, -10});
    camera->SetOrthographicSize(5.4f); // 200 design pixels a unit
    // The size is half the height in units, so the view spans 5.4 units up and down and 9.6 to
    // each side. The last point lies 9.6 left of the camera and 5.4 above it, which gives the top
    // left corner 0, 2160.
    const std::pair<glm::vec3, glm::vec2> points[] = {{{2, 1, 0}, {1920, 1080}},
                                                      {{3, 1, 0}, {2120, 1080}},
                                                      {{2, -4.4f, 0}, {1920, 0}},
                                                      {{-7.6f, 6.4f, 0}, {0, 2160}}};
    for (const auto& [world, expected] : points) {
        const glm::vec2 onScreen = camera->WorldToScreen(world, screen);
        EXPECT_NEAR(onScreen.x, expected.x, 1e-2f);
        EXPECT_NEAR(onScreen.y, expected.y, 1e-2f);
        const glm::vec3 back = camera->ScreenToWorld(onScreen, screen);
        EXPECT_NEAR(back.x, world.x, 1e-4f);
        EXPECT_NEAR(back.y, world.y, 1e-4f);
        // The way back lands on the plane z = 0, not at the camera's own z of -10. The points
        // above all have z = 0 so that they can return unchanged.
        EXPECT_NEAR(back.z, 0, 1e-4f);
    }
    // Turned a quarter to the left, the camera shows the world's +x pointing down the screen.
    camera->Owner().SetLocalEulerAngles({0, 0, 90});
    // One unit to the right of the camera in the world, so 200 pixels down the screen: 1080 - 200
    // = 880.
    const glm::vec2 up = camera->WorldToScreen({3, 1, 0}, screen);
    EXPECT_NEAR(up.x, 1920, 1e-2f);
    EXPECT_NEAR(up.y, 880, 1e-2f);
}

TEST_F(RenderTest, ACameraCanDrawIntoATextureThatASpriteShows) {
    auto texture = Texture::MakeTarget(64, 64);
    auto inner = World().CreateObject("Inner")->AddComponent<Camera>();
    inner->SetTarget(texture);
    inner->SetClearColor({0, 1, 0, 1});
    // Nothing here is on layer 5, so the target ends up holding just the green clear colour. The
    // mask also keeps this camera from drawing the sprite that shows its own target.
    inner->SetCullingMask(1u << 5);
    inner->SetDepth(10); // drawn before the screen's camera all the same
    camera->SetCullingMask(1u << 0);

    // 64 texels are 128 design pixels around the centre. Green there means that the inner camera
    // had cleared the target before the sprite was drawn, although its depth is the higher one.
    auto shown = AddSprite(Sprite::Whole(texture));
    Image shot = Shot();
    EXPECT_EQ(At(shot, {1920, 1080}), green);
    EXPECT_TRUE(texture->IsUploaded());
}

} // namespace
} // namespace Engine::Testing
