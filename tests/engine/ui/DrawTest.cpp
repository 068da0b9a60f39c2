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
#include "engine/ui/Masks.h"
#include "engine/ui/UIImage.h"

#include <cstdlib>

namespace Engine::Testing {
namespace {

bool Near(Image::Pixel pixel, int r, int g, int b) {
    return std::abs(pixel.r - r) <= 3 && std::abs(pixel.g - g) <= 3 && std::abs(pixel.b - b) <= 3;
}

// The canvas drawn into a 1280x720 window by the dummy video driver, over a camera that clears to black.
class CanvasDrawing : public InterfaceTest {
protected:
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
    Image Shot() {
        Frame();
        auto image = app.Service<Renderer>().Capture();
        EXPECT_TRUE(image);
        return image ? *image : Image();
    }
    Image::Pixel PixelAt(const Image& image, glm::vec2 screenPoint) {
        const glm::vec2 pixel = app.Service<Renderer>().Mapping().ScreenToPixels(screenPoint);
        return image.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    std::shared_ptr<Window> window;
    Ref<Camera> camera;
};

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
