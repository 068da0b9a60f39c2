/*
 * Draws canvases through a renderer and judges them by pixels read back from a capture.
 * CanvasDrawing extends InterfaceTest with a window, a renderer and a camera, compares chosen
 * screen points, and in two tests also asks the pointer system what lies under such points.
 * SlicedSeams sets up its own application for each window shape and scans whole blocks of pixels
 * for gaps and overlaps. Both run a frame between changing a component and capturing it, so that
 * the change has reached the renderer.
 */
#include "InterfaceFixture.h"
#include "engine/input/PointerSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderHitSource.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Masks.h"
#include "engine/ui/UIImage.h"

#include <cstdlib>

namespace Engine::Testing {
namespace {

// The slack of 3 a channel absorbs rounding in blending: half of white over red may read 127 and
// still match 128. Alpha is not compared.
bool Near(Image::Pixel pixel, int r, int g, int b) {
    return std::abs(pixel.r - r) <= 3 && std::abs(pixel.g - g) <= 3 && std::abs(pixel.b - b) <= 3;
}

// The canvas drawn into a 1280x720 window by the dummy video driver, over a camera that clears to black.
class CanvasDrawing : public InterfaceTest {
protected:
    // InterfaceTest calls this before it makes the canvas, so the renderer is already there. The 0
    // given to setenv keeps a video driver that the environment has already chosen.
    void BeforeCanvas() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        std::string error;
        window = Window::Open(WindowOptions{}, error);
        ASSERT_TRUE(window) << error;
        app.AddService(std::make_shared<Renderer>(window));
        camera = World().CreateObject("Camera")->AddComponent<Camera>();
        camera->SetClearColor({0, 0, 0, 1});
    }
    Ref<UIImage> Solid(const std::string& name, glm::vec2 size, glm::vec2 position, Color color,
                       Ref<SceneObject> parent = {}) {
        auto image = Add<UIImage>(Rect(name, size, position, parent));
        image->SetColor(color);
        return image;
    }
    // Runs a frame first, so that what the test has just set is in the picture. ASSERT cannot be
    // used in a function that returns a value, hence EXPECT and an empty image on failure.
    Image Shot() {
        Frame();
        auto image = app.Service<Renderer>().Capture();
        EXPECT_TRUE(image);
        return image ? *image : Image();
    }
    // Takes a screen point, not a pixel. With the 3840x2160 screen in a 1280x720 window three
    // screen units make a pixel, so x 1820 maps to about 606.7 and is cut to pixel 606.
    Image::Pixel PixelAt(const Image& image, glm::vec2 screenPoint) {
        const glm::vec2 pixel = app.Service<Renderer>().Mapping().ScreenToPixels(screenPoint);
        return image.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    std::shared_ptr<Window> window;
    Ref<Camera> camera;
};

// Across the screen Back spans 1320 to 2520, View 2320 to 2720 and Faded 1420 to 1620. Inside is
// 2000 wide and would reach 3520 without the mask, which is why black at 2820 proves the cut.
TEST_F(CanvasDrawing, PicturesDrawInSiblingOrderFadedByGroupsAndCutByMasks) {
    Solid("Back", {1200, 1200}, {0, 0}, {1, 0, 0, 1});
    auto view = Solid("View", {400, 400}, {600, 0}, {0, 0, 1, 1});
    view->Owner().AddComponent<RectMask>();
    Solid("Inside", {2000, 100}, {0, 0}, {0, 1, 0, 1}, view->OwnerRef());
    auto faded = Solid("Faded", {200, 200}, {-400, 0}, {1, 1, 1, 1});
    faded->Owner().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    const Image shot = Shot();
    EXPECT_TRUE(Near(PixelAt(shot, {1920 - 100, 1080 + 300}), 255, 0, 0));
    EXPECT_TRUE(Near(PixelAt(shot, {1920 + 600, 1080}), 0, 255, 0)) << "the child over its parent";
    EXPECT_TRUE(Near(PixelAt(shot, {1920 + 600, 1080 + 150}), 0, 0, 255));
    EXPECT_TRUE(Near(PixelAt(shot, {1920 + 900, 1080}), 0, 0, 0)) << "cut at the view's edge";
    EXPECT_TRUE(Near(PixelAt(shot, {1920 - 400, 1080}), 255, 128, 128)) << "half of white over red";

    // A change of colour shows in the next frame; a frame with nothing changed is not drawn.
    Renderer& renderer = app.Service<Renderer>();
    Frame();
    renderer.DrawFrame();
    EXPECT_FALSE(renderer.HasChanges());
    faded->SetColor({0, 0, 1, 1});
    Frame();
    renderer.DrawFrame();
    EXPECT_TRUE(renderer.LastFrame().drawn);
    Frame();
    renderer.DrawFrame();
    EXPECT_FALSE(renderer.LastFrame().drawn);
}

TEST_F(CanvasDrawing, ACanvasThroughACameraDrawsAndIsTouchedInTheCamerasViewport) {
    // The right half of the screen runs from 1920 to 3840, with its middle at 2880. At half scale
    // the 200 wide spot ends 50 from there, so 40 is on it and 70 is off. At full scale 70 would
    // still hit.
    camera->SetViewport({0.5f, 0, 0.5f, 1});
    canvas->SetCamera(camera);
    auto spot = Solid("Spot", {200, 200}, {0, 0}, {0, 1, 0, 1});
    const Image shot = Shot();
    // The canvas's middle is the viewport's: halfway across the right half of the screen, at half the width.
    EXPECT_TRUE(Near(PixelAt(shot, {2880, 1080}), 0, 255, 0));
    EXPECT_TRUE(Near(PixelAt(shot, {2880 + 70, 1080}), 0, 0, 0));
    EXPECT_TRUE(Near(PixelAt(shot, {1920, 1080}), 0, 0, 0)) << "nothing outside the viewport";
    const auto hit = app.Service<PointerSystem>().TopHit({2880 + 40, 1080});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object.TryGet(), &spot->Owner());
    EXPECT_FALSE(app.Service<PointerSystem>().TopHit({2880 + 70, 1080})) << "drawn 50 wide, touched 50 wide";
}

TEST_F(CanvasDrawing, AnOverlayTakesTouchesBeforeTheWorldAndAPictureOnlyWhereItIsOpaque) {
    app.Service<PointerSystem>().AddSource(std::make_shared<ColliderHitSource>(AddPhysics(app)));
    camera->Owner().SetLocalPosition({0, 0, -10});
    auto box = World().CreateObject("Box");
    box->AddComponent<BoxCollider2D>()->SetSize({8, 8});
    // Opaque on its left half only.
    Image halves(40, 40);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            // Four bytes make a pixel and the fourth is its alpha. The picture stretches 40 texels
            // over 400 units, 10 units each, so the point at -100 falls in texel 10, which is
            // opaque, and the point at 100 in texel 30, which is clear.
            halves.pixels[static_cast<size_t>((y * 40 + x) * 4 + 3)] = x < 20 ? 255 : 0;
        }
    }
    auto picture = Add<UIImage>(Rect("Picture", {400, 400}));
    picture->SetSprite(Sprite::Whole(Texture::FromImage(std::move(halves))));
    Shot();
    PointerSystem& pointers = app.Service<PointerSystem>();
    EXPECT_EQ(pointers.TopHit(At({100, 0}))->object.TryGet(), &picture->Owner()) << "over the camera's world";
    picture->SetAlphaHitThreshold(0.5f);
    EXPECT_EQ(pointers.TopHit(At({-100, 0}))->object.TryGet(), &picture->Owner());
    EXPECT_EQ(pointers.TopHit(At({100, 0}))->object.TryGet(), box.TryGet()) << "through where it is clear";
    picture->SetAlphaHitThreshold(0);
    picture->SetRaycastTarget(false);
    EXPECT_EQ(pointers.TopHit(At({-100, 0}))->object.TryGet(), box.TryGet());
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace Engine::Testing

namespace Engine::Testing {
namespace {

// A sliced picture over black, in windows of the shapes players have, on a screen that takes the window's shape
// and a canvas that scales with it as the game's do: its slices must meet on every pixel.
class SlicedSeams : public testing::TestWithParam<glm::ivec2> {
protected:
    // InterfaceTest fixes the screen at 3840x2160, so the set-up is repeated here with a screen
    // worked out from the window. The renderer and the interface are given the same one.
    void SetUp() override {
        RegisterSceneTypes(app.Types());
        RegisterRenderTypes(app.Types());
        RegisterTextTypes(app.Types());
        RegisterInterfaceTypes(app.Types());
        AddPointerSystem(app, app.AddService(std::make_shared<Input>()));
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        std::string error;
        window = Window::Open(WindowOptions{GetParam()}, error);
        ASSERT_TRUE(window) << error;
        const glm::vec2 shape(GetParam());
        const glm::vec2 design = Renderer::designSize;
        // Keeps the design's size on the tighter side and lets the other grow. With a design of
        // 3840x2160, a 1024x768 window is narrower in shape and gives 3840x2880, and a 2400x1080
        // window is wider and gives 4800x2160.
        screen = shape.x / shape.y >= design.x / design.y ? glm::vec2(design.y * shape.x / shape.y, design.y)
                                                          : glm::vec2(design.x, design.x * shape.y / shape.x);
        app.AddService(std::make_shared<Renderer>(window, screen));
        AddInterface(app, screen);
        app.GetWorld().CreateObject("Camera")->AddComponent<Camera>()->SetClearColor({0, 0, 0, 1});
        root = app.GetWorld().CreateObject("Canvas");
        root->AddComponent<Canvas>();
        auto scaler = root->AddComponent<CanvasScaler>();
        scaler->SetMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution(design);
        scaler->SetMatchWidthOrHeight(0.5f);
    }
    void TearDown() override { app.Shutdown(); }

    Application app;
    std::shared_ptr<Window> window;
    glm::vec2 screen{0};
    Ref<SceneObject> root;
};

TEST_P(SlicedSeams, PiecesMeetOnEveryPixelAtEverySizeAndPlace) {
    // Half transparent, so that a gap shows black and an overlap shows brighter.
    Image plain(48, 48);
    // Over black, red 240 at alpha 128 gives about 120. A gap leaves 0 and a pixel drawn twice
    // gives about 180, both far outside the slack of 3 used below.
    for (size_t i = 0; i < plain.pixels.size(); i += 4) {
        plain.pixels[i] = 240;
        plain.pixels[i + 3] = 128;
    }
    auto sprite = Sprite::Make(Texture::FromImage(std::move(plain)), {0, 0, 48, 48}, {0.5f, 0.5f}, 50, glm::vec4(12));
    std::vector<Ref<UIImage>> images;
    for (int i = 0; i < 40; ++i) {
        // Sizes and places spread over the screen, off the half pixels where rounding could go either way.
        const float f = static_cast<float>(i);
        auto object = app.GetWorld().CreateObject("Panel");
        object->SetParent(root, false);
        auto rect = object->AddComponent<RectTransform>();
        // The remainders make the spread repeatable without a random source. Widths run from
        // 300.37 to below 1200.37: for i = 7, 961.1 leaves 61.1 and the width is 361.47.
        rect->SetSizeDelta({300.37f + std::fmod(137.3f * f, 900.0f), 200.37f + std::fmod(91.7f * f, 500.0f)});
        rect->SetAnchoredPosition({-900.37f + std::fmod(211.1f * f, 1800.0f), -400.37f + std::fmod(77.3f * f, 800.0f)});
        auto image = object->AddComponent<UIImage>();
        image->SetSprite(sprite);
        image->SetType(i % 4 == 3 ? UIImage::Type::Tiled : UIImage::Type::Sliced);
        images.push_back(image);
    }
    const ScreenMapping mapping = app.Service<Renderer>().Mapping();
    for (size_t i = 0; i < images.size(); ++i) {
        for (size_t k = 0; k < images.size(); ++k) {
            // One picture is active at a time, since the panels overlap and would blend into one
            // another's pixels.
            images[k]->Owner().SetActive(k == i);
        }
        app.Frame(1.0f / 60);
        auto shot = app.Service<Renderer>().Capture();
        ASSERT_TRUE(shot);
        const auto corners = RectTransform::Of(images[i]->Owner())->WorldCorners();
        auto canvas = Canvas::Of(images[i]->Owner());
        const glm::vec2 a = mapping.ScreenToPixels(canvas->CanvasToScreen(glm::vec2(corners[0])));
        const glm::vec2 b = mapping.ScreenToPixels(canvas->CanvasToScreen(glm::vec2(corners[2])));
        // A pixel belongs to the picture when its centre does, and rounding the edges gives that:
        // an edge at 10.4 starts at pixel 10, whose centre is 10.5, and one at 10.6 starts at 11.
        // Taking min and max first makes it indifferent which way y runs.
        const glm::ivec2 low(glm::round(glm::min(a, b))), high(glm::round(glm::max(a, b)));
        int wrong = 0;
        // The scan takes in a rim one pixel wide around the picture, so that a piece spilling over
        // its edge is found as well as a gap within.
        for (int y = low.y - 1; y <= high.y; ++y) {
            for (int x = low.x - 1; x <= high.x; ++x) {
                const bool inside = x >= low.x && x < high.x && y >= low.y && y < high.y;
                const int red = shot->At(x, y).r;
                if (inside ? std::abs(red - 120) > 3 : red != 0) {
                    ADD_FAILURE_AT(__FILE__, __LINE__) << "picture " << i << " at pixel " << x << ", " << y
                                                       << (inside ? " inside" : " outside") << " shows " << red;
                    if (++wrong == 3) {
                        break;
                    }
                }
            }
        }
    }
}

TEST_P(SlicedSeams, PicturesOverTheWholeScreenAndPastItMeetWhereverTheirPiecesStart) {
    // A picture with texels of every shade, so that a texel rounded the wrong way shows as much as a seam.
    Image paper(200, 200);
    for (int y = 0; y < paper.height; ++y) {
        for (int x = 0; x < paper.width; ++x) {
            const size_t i = (static_cast<size_t>(y) * paper.width + x) * 4;
            // Red and green stay between 90 and 249, so a reading below 90 means that black shows
            // through.
            paper.pixels[i] = static_cast<uint8_t>(90 + (x * 7 + y * 3) % 160);
            paper.pixels[i + 1] = static_cast<uint8_t>(90 + (x * y) % 160);
            paper.pixels[i + 2] = 200;
            paper.pixels[i + 3] = 255;
        }
    }
    auto sprite = Sprite::Make(Texture::FromImage(std::move(paper)), {0, 0, 200, 200}, {0.5f, 0.5f}, 50);
    struct Case {
        UIImage::Type type;
        float multiplier;
        glm::vec2 beyond; // past the screen's size, so that the first pieces start left of and above the window
        // Less than half of beyond on both axes, so that the moved picture still covers the whole
        // screen: in the last case 517.1 adds 258.55 a side, and a shift of 63.7 leaves 194.85
        // past the left edge.
        glm::vec2 shifted;
    } cases[] = {
        {UIImage::Type::Tiled, 1, {0, 0}, {0, 0}}, // tiles of 400 units, centred on the screen
        {UIImage::Type::Tiled, 3.3f, {333.3f, 211.7f}, {-41.3f, 27.9f}},
        {UIImage::Type::Sliced, 1, {517.1f, 305.3f}, {63.7f, -88.1f}},
    };
    auto object = app.GetWorld().CreateObject("Backdrop");
    object->SetParent(root, false);
    auto group = object->AddComponent<CanvasGroup>();
    auto rect = object->AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    auto image = object->AddComponent<UIImage>();
    image->SetSprite(sprite);
    image->SetSliceBorder(glm::vec4(40));
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(each.type) << " at " << each.multiplier);
        image->SetType(each.type);
        image->SetPixelsPerUnitMultiplier(each.multiplier);
        rect->SetSizeDelta(each.beyond);
        rect->SetAnchoredPosition(each.shifted);
        std::optional<Image> shots[2];
        for (int half = 0; half < 2; ++half) {
            group->SetAlpha(half ? 0.5f : 1.0f);
            app.Frame(1.0f / 60);
            shots[half] = app.Service<Renderer>().Capture();
            ASSERT_TRUE(shots[half]);
        }
        // Opaque, a gap shows the black beneath; half transparent, a pixel drawn twice shows three quarters.
        int wrong = 0;
        for (int y = 0; y < shots[0]->height && wrong < 3; ++y) {
            for (int x = 0; x < shots[0]->width && wrong < 3; ++x) {
                const Image::Pixel opaque = shots[0]->At(x, y), half = shots[1]->At(x, y);
                // For an opaque red of 180 the half shot should show 90, and 88 to 92 pass; drawn
                // twice it would show 135. Blue is the same in every texel and is left out.
                if (opaque.r < 90 || std::abs(half.r - opaque.r / 2) > 2 || std::abs(half.g - opaque.g / 2) > 2) {
                    ++wrong;
                    ADD_FAILURE() << "pixel " << x << ", " << y << " shows " << int(half.r) << " at half and "
                                  << int(opaque.r) << " opaque";
                }
            }
        }
    }
}

// One shape is narrower than the design, two match it and one is wider, so both ways of working
// out the screen are run.
INSTANTIATE_TEST_SUITE_P(Shapes, SlicedSeams,
                         testing::Values(glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(1920, 1080),
                                         glm::ivec2(2400, 1080)));

} // namespace
} // namespace Engine::Testing
