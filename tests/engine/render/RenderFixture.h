#pragma once

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Engine::Testing {

/// A picture of one colour.
inline Image SolidImage(int width, int height, Image::Pixel pixel) {
    Image image(width, height);
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        image.pixels[i] = pixel.r;
        image.pixels[i + 1] = pixel.g;
        image.pixels[i + 2] = pixel.b;
        image.pixels[i + 3] = pixel.a;
    }
    return image;
}

inline std::shared_ptr<Sprite> SolidSprite(Image::Pixel pixel, int side = 50) {
    return Sprite::Whole(Texture::FromImage(SolidImage(side, side, pixel)));
}

constexpr Image::Pixel red{255, 0, 0, 255};
constexpr Image::Pixel green{0, 255, 0, 255};
constexpr Image::Pixel blue{0, 0, 255, 255};
constexpr Image::Pixel black{0, 0, 0, 255};
constexpr Image::Pixel white{255, 255, 255, 255};

/// A screen layer that draws plain rectangles, each clipped by the rectangles and masks listed before it: the
/// shape of what the interface's canvases hand over.
class PanelLayer : public ScreenLayer {
public:
    struct Step {
        enum Kind { Fill, Clip, Mask, Pop } kind = Fill;
        glm::vec4 rect{0};
        Color color;
        std::shared_ptr<Sprite> sprite;
    };
    std::vector<Step> steps;
    bool fail = false;

    void Append(DrawSink& sink) override {
        for (const Step& step : steps) {
            switch (step.kind) {
            case Step::Fill:
                sink.SetTexture(step.sprite ? step.sprite->GetTexture() : nullptr);
                sink.AddQuad({{step.rect.x, step.rect.y},
                              {step.rect.x + step.rect.z, step.rect.y + step.rect.w},
                              {0, 1},
                              {1, 0}},
                             step.color);
                break;
            case Step::Clip: sink.PushClipRect(step.rect); break;
            case Step::Mask: sink.PushMask(step.sprite, step.rect); break;
            case Step::Pop: sink.PopClip(); break;
            }
        }
        if (fail) {
            throw std::runtime_error("a broken panel");
        }
    }
};

/// A run with a window under SDL's dummy video driver (unless the environment names another), a renderer and a
/// camera that shows the design screen at the origin.
class RenderTest : public ::testing::Test {
protected:
    virtual glm::ivec2 WindowSize() const { return {1280, 720}; }
    /// The screen's size in design pixels, fixed for the run.
    virtual glm::vec2 ScreenSize() const { return Renderer::designSize; }

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        std::string error;
        WindowOptions options;
        options.size = WindowSize();
        window = Window::Open(options, error);
        ASSERT_TRUE(window) << error;
        app.AddService(std::make_shared<Renderer>(window, ScreenSize()));
        camera = World().CreateObject("Camera")->AddComponent<Camera>();
        camera->SetClearColor({0, 0, 1, 1});
    }

    Engine::World& World() { return app.GetWorld(); }
    Renderer& Drawing() { return app.Service<Renderer>(); }

    Ref<SpriteRenderer> AddSprite(const std::shared_ptr<Sprite>& sprite, glm::vec3 position = glm::vec3(0),
                                  int order = 0) {
        auto object = World().CreateObject("Sprite");
        object->SetLocalPosition(position);
        auto drawn = object->AddComponent<SpriteRenderer>();
        drawn->SetSprite(sprite);
        drawn->SetOrder(order);
        return drawn;
    }

    Ref<PanelLayer> AddPanel(std::vector<PanelLayer::Step> steps, int sortOrder = 0) {
        auto layer = World().CreateObject("Panel")->AddComponent<PanelLayer>();
        layer->steps = std::move(steps);
        layer->SetSortOrder(sortOrder);
        return layer;
    }

    /// Draws the current frame and reads it back.
    Image Shot() {
        auto image = Drawing().Capture();
        EXPECT_TRUE(image);
        return image ? *image : Image();
    }

    /// The pixel of the capture under a point of the design screen.
    Image::Pixel At(const Image& image, glm::vec2 screenPoint) {
        glm::vec2 pixel = Drawing().Mapping().ScreenToPixels(screenPoint);
        return image.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    Application app;
    std::shared_ptr<Window> window;
    Ref<Camera> camera;
};

} // namespace Engine::Testing
