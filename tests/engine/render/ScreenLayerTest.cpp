/*
 * Draws panels made from lists of steps and checks how they lie over, under and beside the world
 * in the captured picture. A step fills a rectangle, or opens a clip or a mask that limits the
 * steps after it until a pop closes it. Rectangles are x, y, width, height in design pixels from
 * the screen's lower left corner. Panels are ordered among themselves by sort order; one that is
 * given a camera follows that camera's viewport and its being enabled. The renderer doesn't look
 * into the steps for changes, so a panel has to report them.
 */
#include "RenderFixture.h"

#include <gmock/gmock.h>

namespace Engine::Testing {
namespace {

using Step = PanelLayer::Step;

// Without a picture the rectangle takes the plain colour. The last two numbers are a size and not
// a corner: {960, 540, 1920, 1080} ends at 2880, 1620.
Step Fill(glm::vec4 rect, Color color) {
    return {Step::Fill, rect, color, nullptr};
}
// Stays in force for the steps after it until its Pop, so a list needs one Pop for each Clip or
// Mask.
Step Clip(glm::vec4 rect) {
    return {Step::Clip, rect, {}, nullptr};
}
// Closes the latest Clip or Mask that is still open.
Step Pop() {
    return {Step::Pop, {}, {}, nullptr};
}

TEST_F(RenderTest, OverlaysDrawInScreenUnitsOverTheCamerasBySortOrder) {
    AddSprite(SolidSprite(green));
    AddSprite(SolidSprite(green), {10, 8, 0});
    // The lower left quarter of the screen, from its lower left corner.
    auto low = AddPanel({Fill({0, 0, 1920, 1080}, {1, 0, 0, 1})}, 2);
    auto high = AddPanel({Fill({960, 540, 1920, 1080}, {1, 1, 1, 1})}, 5);
    Image shot = Shot();
    EXPECT_EQ(At(shot, {100, 100}), red);
    EXPECT_EQ(At(shot, {100, 2000}), blue) << "the top is untouched";
    // The point lies in both panels: low reaches to 1920, 1080 and high runs from 960, 540 to
    // 2880, 1620.
    EXPECT_EQ(At(shot, {1500, 1000}), white) << "the higher sort order is on top";
    EXPECT_EQ(At(shot, {1950, 1100}), white) << "over the camera's sprite";
    // The second sprite stands at 1920 + 1000, 1080 + 800, past the upper right corner of the
    // higher panel.
    EXPECT_EQ(At(shot, {2920, 1880}), green) << "beside the overlays, the world shows";

    // 1 is below the other panel's 2, so the two swap places and the shared point turns red
    // without either panel being rebuilt.
    high->SetSortOrder(1);
    EXPECT_EQ(At(Shot(), {1500, 1000}), red);
}

class LetterboxedLayerTest : public RenderTest {
    glm::ivec2 WindowSize() const override { return {1024, 768}; }
};

TEST_F(LetterboxedLayerTest, AnOverlayReachesTheScreensEdgesAndNotTheBars) {
    // The fill overshoots the 3840 by 2160 screen on all four sides, so it must be cut at the
    // screen's box, which takes rows 96 to 671 of this window.
    AddPanel({Fill({-1000, -1000, 6000, 5000}, {1, 0, 0, 1})});
    Image shot = Shot();
    EXPECT_EQ(shot.At(512, 10), black);
    EXPECT_EQ(shot.At(512, 760), black);
    EXPECT_EQ(shot.At(2, 100), red);
    // Close to the box's last column and on its last row: the cut must not take away pixels of the
    // screen itself.
    EXPECT_EQ(shot.At(1021, 671), red);
}

TEST_F(RenderTest, ALayerThroughACameraDrawsInItsViewportAfterItsWorld) {
    camera->SetViewport({0.5f, 0, 0.5f, 1});
    AddSprite(SolidSprite(green));
    auto layer = AddPanel({Fill({0, 0, 1920, 1080}, {1, 0, 0, 1})});
    // The layer's whole screen is now squeezed into the viewport: x from 0 to 3840 becomes 1920 to
    // 3840 and the height stays. The fill therefore ends at 2880, 1080.
    layer->SetCamera(camera);
    Image shot = Shot();
    // The screen's lower left quarter is the viewport's: from x = 1920, half as wide.
    EXPECT_EQ(At(shot, {2000, 100}), red);
    EXPECT_EQ(At(shot, {2800, 500}), red);
    EXPECT_EQ(At(shot, {2940, 500}), blue);
    EXPECT_EQ(At(shot, {1000, 500}), black) << "nothing outside the camera's viewport";
    // The sprite covers y from 1030 to 1130 around the viewport's centre. The layer, drawn later,
    // hides its lower part up to 1080, so green is left at 1110.
    EXPECT_EQ(At(shot, {2880, 1110}), green);

    camera->SetEnabled(false);
    shot = Shot();
    EXPECT_EQ(At(shot, {2000, 100}), black) << "a disabled camera draws no layer";
}

TEST_F(RenderTest, ClipsNestAndEndWhereTheyArePopped) {
    // The outer clip covers 1000 to 2000 both ways. The inner one adds x from 1500 to 3500, so the
    // green fill keeps x 1500 to 2000 and y 1000 to 2000. Both must be popped before the last
    // fill, since its corner rectangle lies outside either clip.
    AddPanel({
        Clip({1000, 1000, 1000, 1000}),
        Fill({0, 0, 3840, 2160}, {1, 0, 0, 1}),
        Clip({1500, 0, 2000, 3000}),
        Fill({0, 0, 3840, 2160}, {0, 1, 0, 1}),
        Pop(),
        Pop(),
        Fill({0, 0, 100, 100}, {1, 1, 1, 1}),
    });
    Image shot = Shot();
    EXPECT_EQ(At(shot, {1200, 1200}), red);
    EXPECT_EQ(At(shot, {1700, 1900}), green) << "inside both";
    EXPECT_EQ(At(shot, {2200, 1500}), blue) << "inside the inner, outside the outer";
    EXPECT_EQ(At(shot, {900, 1500}), blue);
    EXPECT_EQ(At(shot, {50, 50}), white) << "popped: the last fill is whole";
}

TEST_F(RenderTest, AClippedPictureKeepsItsTextureInPlace) {
    // Left half red, right half green; a clip around the right half shows only green. Large, so that the software
    // renderer would read outside the texture if the cut picture were not still copied as a rectangle.
    Image halves = SolidImage(1920, 1080, red);
    for (int y = 0; y < 1080; ++y) {
        for (int x = 960; x < 1920; ++x) {
            // Four bytes a pixel, in rows: clearing the first and setting the second turns red
            // into green and leaves the alpha as it was.
            halves.pixels[(y * 1920 + x) * 4] = 0;
            halves.pixels[(y * 1920 + x) * 4 + 1] = 255;
        }
    }
    auto picture = Sprite::Whole(Texture::FromImage(std::move(halves)));
    AddPanel({Clip({1920, 0, 1920, 2160}), {Step::Fill, {0, 0, 3840, 2160}, {}, picture}, Pop()});
    Image shot = Shot();
    EXPECT_EQ(At(shot, {1000, 1000}), blue);
    // 40 pixels inside the clip's left edge. If the whole picture were squeezed into the clip,
    // this place would show its red left half.
    EXPECT_EQ(At(shot, {1960, 1000}), green);
    EXPECT_EQ(At(shot, {3800, 1000}), green);
    // Points within 20 pixels of the bottom, top and right edges, where a wrongly cut texture
    // rectangle would show first.
    for (glm::vec2 point : {glm::vec2(2000, 20), glm::vec2(3000, 2140), glm::vec2(3820, 1080)}) {
        EXPECT_EQ(At(shot, point), green) << point.x << ", " << point.y;
    }
}

TEST_F(RenderTest, AMaskShowsWhatFollowsWhereItsPictureIsOpaque) {
    // A frame: opaque round a transparent middle.
    Image frame = SolidImage(40, 40, white);
    for (int y = 10; y < 30; ++y) {
        for (int x = 10; x < 30; ++x) {
            // The fourth byte is the alpha. Texels 10 to 29 of 40 go transparent, and the hole is
            // the same from above and below, so the test doesn't depend on the direction of the
            // rows.
            frame.pixels[(y * 40 + x) * 4 + 3] = 0;
        }
    }
    auto mask = Sprite::Whole(Texture::FromImage(std::move(frame)));
    // 40 texels over 400 pixels make ten pixels a texel, so the hole runs from 1100 to 1300 both
    // ways. 1050 falls on texel 5, in the frame, and 1200 on texel 20, in the hole.
    auto layer = AddPanel({{Step::Mask, {1000, 1000, 400, 400}, {}, mask},
                           Fill({0, 0, 3840, 2160}, {1, 0, 0, 1}),
                           Pop(),
                           Fill({0, 0, 100, 100}, {0, 1, 0, 1})});
    Image shot = Shot();
    EXPECT_EQ(At(shot, {1050, 1050}), red) << "on the frame";
    EXPECT_EQ(At(shot, {1350, 1200}), red);
    EXPECT_EQ(At(shot, {1200, 1200}), blue) << "in the transparent middle";
    EXPECT_EQ(At(shot, {900, 1200}), blue) << "outside the mask";
    EXPECT_EQ(At(shot, {50, 50}), green);

    // The same once its pixels went to the display: they are read back. A mask without a picture is its rectangle.
    AddSprite(mask, {-15, 0, 0});
    Drawing().DrawFrame();
    // Each mask is popped before the next opens. Were the first still in force, the green fill
    // would be cut to it and nothing would show at 3050.
    auto again = AddPanel({{Step::Mask, {2000, 1000, 400, 400}, {}, mask},
                           Fill({0, 0, 3840, 2160}, {1, 0, 0, 1}),
                           Pop(),
                           {Step::Mask, {3000, 1000, 100, 100}, {}, nullptr},
                           Fill({0, 0, 3840, 2160}, {0, 1, 0, 1}),
                           Pop()});
    layer->SetEnabled(false);
    shot = Shot();
    EXPECT_EQ(At(shot, {2050, 1050}), red);
    EXPECT_EQ(At(shot, {2200, 1200}), blue);
    EXPECT_EQ(At(shot, {3050, 1050}), green);
    EXPECT_EQ(At(shot, {3150, 1050}), blue);
}

TEST_F(RenderTest, AMaskLastDrawnFaintStillClipsToItsOpaquePixels) {
    auto mask = SolidSprite(white, 40);
    // The tint has an alpha of 0.4 while the picture itself is fully opaque. If the tint stuck to
    // the pixels that are read back, the mask would seem less opaque than it is.
    Step faint{Step::Fill, {200, 200, 400, 400}, {1, 1, 1, 0.4f}, mask};
    auto first = AddPanel({faint});
    Drawing().DrawFrame();
    ASSERT_TRUE(mask->GetTexture()->IsUploaded());
    // Its pixels are read back from the display, which drew it faint last.
    AddPanel({faint, {Step::Mask, {2000, 1000, 400, 400}, {}, mask}, Fill({0, 0, 3840, 2160}, {1, 0, 0, 1}), Pop()});
    first->SetEnabled(false);
    Image shot = Shot();
    EXPECT_EQ(At(shot, {2200, 1200}), red);
    EXPECT_EQ(At(shot, {1900, 1200}), blue) << "outside the mask";
}

TEST_F(RenderTest, ALayerIsDrawnAgainOnlyWhenItReportsAChange) {
    auto layer = AddPanel({Fill({0, 0, 100, 100}, {1, 0, 0, 1})});
    Drawing().DrawFrame();
    Drawing().DrawFrame();
    EXPECT_FALSE(Drawing().LastFrame().drawn);
    // The steps are changed in place, which tells nobody. Until MarkChanged is called the old
    // picture stays on the screen.
    layer->steps[0].color = {0, 1, 0, 1};
    EXPECT_FALSE(Drawing().HasChanges()) << "the renderer can't see inside a layer";
    layer->MarkChanged();
    EXPECT_TRUE(Drawing().HasChanges());
    EXPECT_EQ(At(Shot(), {50, 50}), green);
    // Switching a layer off is noticed without MarkChanged, unlike a change of its steps.
    layer->SetEnabled(false);
    EXPECT_TRUE(Drawing().HasChanges());
    EXPECT_EQ(At(Shot(), {50, 50}), blue);
}

TEST_F(RenderTest, AFailingLayerIsLoggedAndTheOthersDraw) {
    std::vector<std::string> errors;
    app.GetLogger().AddListener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) {
            errors.emplace_back(text);
        }
    });
    // The clip has no Pop on purpose, so this panel goes wrong twice: it fails and it leaves a
    // clip open. Both must be logged.
    auto broken = AddPanel({Clip({0, 0, 10, 10}), Fill({0, 0, 100, 100}, {1, 0, 0, 1})});
    broken->fail = true;
    // This rectangle lies wholly outside the 10 by 10 clip left open by the broken panel, so it
    // would vanish if that clip carried over to the next layer.
    AddPanel({Fill({200, 200, 100, 100}, {0, 1, 0, 1})}, 1);
    Image shot = Shot();
    EXPECT_EQ(At(shot, {250, 250}), green);
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("a broken panel")));
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("never popped")));
}

} // namespace
} // namespace Engine::Testing
