/*
 * Times one frame of the same room drawn in two ways, through the engine's application, tweens and
 * renderer and by plain SDL calls, so that the two figures can be set side by side. Both take
 * their pictures, resting places and durations from the helpers below, and both run on SDL's dummy
 * video driver. Window and scene are set up before the timed loop, so that only frames are
 * measured. The engine's side also reports its allocations and draw calls.
 */
#include "Allocations.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

using namespace Engine;

namespace {

// One frame of a room: a background over the whole screen and 60 pictures of 128x128 with soft edges, ten of them
// moving, in a window of 1280x720 drawn by SDL's software renderer without a display.
constexpr int spriteCount = 60;
// Both benchmarks pick the moving sprites with `i % movingEvery == 0`, which gives 0, 6, 12 and so
// on up to 54.
constexpr int movingEvery = 6;
constexpr float step = 1.0f / 60;
constexpr glm::ivec2 windowSize{1280, 720};

// An opaque gradient. The divisors keep each channel within a byte: 1919 / 8 is 239 and 1079 / 5
// is 215.
Image Background() {
    Image image(1920, 1080);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            uint8_t* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
            p[0] = static_cast<uint8_t>(x / 8);
            p[1] = static_cast<uint8_t>(y / 5);
            p[2] = 120;
            p[3] = 255;
        }
    }
    return image;
}

// A disc that fades out over the outer quarter of its radius, so that blending has partly
// transparent pixels to work on.
Image SoftDisc() {
    Image image(128, 128);
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            // Pixel centres mapped to -1..1 across the picture, hence the half pixel added.
            const float dx = (static_cast<float>(x) + 0.5f) / 64 - 1, dy = (static_cast<float>(y) + 0.5f) / 64 - 1;
            // Solid up to a radius of 0.75, then falling to nothing at 1: a radius of 0.875 gives
            // 0.5, an alpha of 127. The clamp keeps the corners, which lie beyond 1, at zero.
            const float edge = std::clamp((1 - std::sqrt(dx * dx + dy * dy)) * 4, 0.0f, 1.0f);
            uint8_t* p = &image.pixels[(static_cast<size_t>(y) * 128 + x) * 4];
            p[0] = 240;
            p[1] = 190;
            p[2] = 70;
            p[3] = static_cast<uint8_t>(edge * 255);
        }
    }
    return image;
}

/// Where sprite `i` rests, in world units.
glm::vec3 Home(int i) {
    // Twelve columns and five rows centred on the origin: sprite 0 rests at (-16.5, -7) and sprite
    // 59 at (16.5, 7).
    return {static_cast<float>(i % 12) * 3 - 16.5f, static_cast<float>(i / 12) * 3.5f - 7, 0};
}

// Maps 0..1 onto 0..1, slow at both ends: 0.25 gives about 0.146 and 0.5 gives 0.5.
float InOutSine(float t) {
    return -(std::cos(3.14159265f * t) - 1) / 2;
}

// Seconds for one way, from 1.0 to 1.6. The differing lengths keep the moving sprites from all
// turning in the same frame.
float Duration(int i) {
    return 1.0f + static_cast<float>(i % 7) * 0.1f;
}

void SceneEngine(benchmark::State& state) {
    // Has to be set before the window opens, since SDL picks its video driver when video starts.
    // The last argument overrides a driver already named in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    WindowOptions options;
    options.size = windowSize;
    auto window = Window::Open(options, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    {
        // The application lives in a block of its own, so that it is destroyed while `window` is
        // still held.
        Application app;
        auto& renderer = app.AddService(std::make_shared<Renderer>(window));
        auto& tweens = app.AddService(Make<TweenManager>());
        // The steps capture by reference, so what they name has to last until the final app.Frame.
        app.AddFrameStep(FramePhase::Animate, [&] { tweens.Update(app.GetTime()); });
        app.AddFrameStep(FramePhase::Draw, [&] { renderer.DrawFrame(); });
        World& world = app.GetWorld();
        world.CreateScene("Bench");
        world.CreateObject("Camera")->AddComponent<Camera>();
        auto background = world.CreateObject("Background")->AddComponent<SpriteRenderer>();
        background->SetSprite(Sprite::Whole(Texture::FromImage(Background())));
        background->SetOrder(-1);
        // One sprite, and so one texture, shared by all 60 objects.
        auto disc = Sprite::Whole(Texture::FromImage(SoftDisc()));
        for (int i = 0; i < spriteCount; ++i) {
            auto object = world.CreateObject("Sprite");
            object->SetLocalPosition(Home(i));
            object->AddComponent<SpriteRenderer>()->SetSprite(disc);
            if (i % movingEvery == 0) {
                tweens
                    .To(*object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition,
                        Home(i) + glm::vec3(0, 1, 0), Duration(i))
                    .SetEase(Ease::InOutSine)
                    .SetLoops(-1, LoopType::Yoyo);
            }
        }
        // A few frames outside the measurement, so that what is allocated only at the start isn't
        // counted below.
        for (int warm = 0; warm < 5; ++warm) {
            app.Frame(step);
        }
        const size_t before = AllocationCount();
        for (auto _ : state) {
            app.Frame(step);
        }
        // The total over all timed frames, not a figure per frame. The right side is evaluated
        // first, so making the counter's own entry isn't counted.
        state.counters["allocations"] = static_cast<double>(AllocationCount() - before);
        state.counters["drawCalls"] = renderer.LastFrame().drawCalls;
        app.Shutdown();
    }
}

/// The same pixels handed straight to SDL: the same quads, rebuilt where they move, in two calls.
void SceneBare(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("Bench", 0, 0, windowSize.x, windowSize.y, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    // Rows are packed at four bytes a pixel, and RGBA32 names the byte order that the picture
    // helpers write. Blending is needed for the disc's soft edge, and linear filtering because the
    // disc is drawn smaller than its 128 pixels.
    auto upload = [&](const Image& image) {
        SDL_Texture* texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
        SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return texture;
    };
    SDL_Texture* background = upload(Background());
    SDL_Texture* disc = upload(SoftDisc());
    // 100 design pixels a unit on a 3840-wide screen shown 1280 wide: a third of a pixel a design pixel.
    const float scale = static_cast<float>(windowSize.x) / 3840;
    // Turns a rectangle in world units into window pixels. The world's origin is the middle of the
    // 3840x2160 design screen, and y is flipped because SDL counts it downwards. A centre of
    // (-16.5, -7) becomes (270, 380) in design pixels, then (90, 126.7) from the bottom left,
    // which is 593.3 from the top.
    auto quad = [&](std::vector<SDL_Vertex>& out, glm::vec2 centre, glm::vec2 size) {
        const glm::vec2 low = (glm::vec2(1920, 1080) + (centre - size / 2.0f) * 100.0f) * scale;
        const glm::vec2 high = (glm::vec2(1920, 1080) + (centre + size / 2.0f) * 100.0f) * scale;
        const float top = static_cast<float>(windowSize.y) - high.y, bottom = static_cast<float>(windowSize.y) - low.y;
        const SDL_Color white{255, 255, 255, 255};
        out.push_back({{low.x, top}, white, {0, 0}});
        out.push_back({{high.x, top}, white, {1, 0}});
        out.push_back({{high.x, bottom}, white, {1, 1}});
        out.push_back({{low.x, bottom}, white, {0, 1}});
    };
    std::vector<SDL_Vertex> backgroundQuad, sprites;
    std::vector<int> indices;
    for (int i = 0; i < spriteCount; ++i) {
        // Two triangles to a quad, going by the corner order that `quad` pushes: sprite 1 uses 4,
        // 5, 6 and 6, 7, 4. The first six indices serve the background as well.
        for (int corner : {0, 1, 2, 2, 3, 0}) {
            indices.push_back(i * 4 + corner);
        }
    }
    // 50 picture pixels a unit, as for the discs: 1920 / 38.4 and 128 / 2.56. It covers the window
    // exactly, from (0, 0) to (1280, 720).
    quad(backgroundQuad, {0, 0}, {38.4f, 21.6f});
    std::vector<float> elapsed(spriteCount, 0);
    std::vector<bool> back(spriteCount, false);
    for (auto _ : state) {
        // Keeps its capacity, so the list stops growing after the first frame although every quad
        // is pushed again.
        sprites.clear();
        for (int i = 0; i < spriteCount; ++i) {
            glm::vec3 at = Home(i);
            if (i % movingEvery == 0) {
                elapsed[i] += step;
                if (elapsed[i] >= Duration(i)) {
                    // The overshoot is carried into the way back, so that no time is lost at a
                    // turn. One subtraction is enough, since a step is far shorter than any
                    // duration.
                    elapsed[i] -= Duration(i);
                    back[i] = !back[i];
                }
                const float t = InOutSine(elapsed[i] / Duration(i));
                // On the way back the same easing runs from 1 down to 0, so a quarter of the way
                // back the sprite is still about 0.854 up.
                at.y += back[i] ? 1 - t : t;
            }
            quad(sprites, glm::vec2(at), glm::vec2(2.56f));
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        // Drawn first, because SDL paints in the order of the calls and the discs belong on top.
        SDL_RenderGeometry(renderer, background, backgroundQuad.data(), 4, indices.data(), 6);
        SDL_RenderGeometry(renderer, disc, sprites.data(), static_cast<int>(sprites.size()), indices.data(),
                           static_cast<int>(indices.size()));
        SDL_RenderPresent(renderer);
    }
    // Taken down in the reverse order of making: textures belong to the renderer, and the renderer
    // to the window.
    SDL_DestroyTexture(disc);
    SDL_DestroyTexture(background);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace

// On a busy machine the fastest of several repetitions says most about the code.
double Fastest(const std::vector<double>& times) {
    // Needs at least one time; the library passes one for each repetition.
    return *std::min_element(times.begin(), times.end());
}

// The "min" row is worked out over repetitions, so it takes a run with more than one of them to
// appear.
BENCHMARK(SceneEngine)->Name("Scene/engine")->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);
BENCHMARK(SceneBare)->Name("Scene/bare")->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);
