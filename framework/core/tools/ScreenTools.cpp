/*
 * Converts between world positions, screen points and interface rectangles, and reads the drawn
 * screen back into a texture. The conversions take their size from ScreenSize, which falls back
 * when nothing draws, so they work without a renderer, whereas a screenshot needs one. Forms
 * without a camera hand the main camera to the full form, and that form deals with a missing one.
 * A failure comes back as a zero vector or a null texture, so callers can't tell a failed
 * conversion from a true result of zero.
 */
#include "framework/core/tools/ScreenTools.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/physics/ScreenRay.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace OrlimGame::OrlimTool {
namespace {

// Null both without a running application and for one that has no renderer, so each caller tests
// the pointer before using it.
Engine::Renderer* RunningRenderer() {
    Engine::Application* application = Engine::Application::Current();
    return application ? application->FindService<Engine::Renderer>() : nullptr;
}

} // namespace

glm::vec2 ScreenSize() {
    if (Engine::Renderer* renderer = RunningRenderer()) {
        return renderer->ScreenSize();
    }
    if (Engine::Interface* interface = Engine::Interface::OfRunningApplication()) {
        return interface->ScreenSize();
    }
    return Engine::Renderer::designSize;
}

glm::vec3 WorldToScreenPos(const glm::vec3& world) {
    return WorldToScreenPos(world, Engine::Camera::Main());
}

glm::vec3 WorldToScreenPos(const glm::vec3& world, const Engine::Ref<Engine::Camera>& camera) {
    if (!camera) {
        Engine::Log::Error("Camera can not be null");
        return glm::vec3(0);
    }
    // The camera's matrix keeps world units along its view, so z is the distance in front of it.
    return glm::vec3(camera->WorldToTarget(ScreenSize()) * glm::vec4(world, 1));
}

glm::vec3 WorldToUIPosition(const glm::vec3& world) {
    return WorldToScreenPos(world);
}

glm::vec3 UIToWorldPosition(const glm::vec3& point) {
    return ScreenToWorldPos(glm::vec2(point));
}

glm::vec3 ScreenToWorldPos(glm::vec2 screenPoint) {
    return ScreenToWorldPos(screenPoint, Engine::Camera::Main());
}

glm::vec3 ScreenToWorldPos(glm::vec2 screenPoint, const Engine::Ref<Engine::Camera>& camera) {
    if (!camera) {
        return glm::vec3(0);
    }
    auto ray = Engine::ScreenRay(*camera, screenPoint, ScreenSize());
    if (!ray) {
        return glm::vec3(0);
    }
    // A ray that runs along the plane z = 0 has no single meeting point, and the division below
    // would be by zero.
    if (ray->direction.z == 0) {
        return ray->origin;
    }
    // Scales the direction until z reaches 0: from z = -10 with a direction z of 0.5 the factor is
    // 20, and -10 + 20 × 0.5 = 0.
    return ray->origin + ray->direction * (-ray->origin.z / ray->direction.z);
}

glm::vec3 ScreenToGUIPos(const glm::vec3& screenPoint, const Engine::RectTransform& rect,
                         const Engine::Ref<Engine::Camera>& camera) {
    // Interface objects lie in screen units whatever their canvas; a camera only brings its part of the screen, its
    // viewport, over the whole of it, as it does when it draws a canvas.
    glm::vec2 point(screenPoint);
    if (camera) {
        const glm::vec2 screen = Engine::Canvas::ScreenSize();
        const glm::vec4 view = camera->TargetRect(screen);
        // Written as a negated test so that a viewport size that is not a number is refused along
        // with zero and negative ones, which keeps the division below valid. The left and lower
        // edges belong to the view, the right and upper ones don't.
        if (!(view.z > 0 && view.w > 0) || point.x < view.x || point.y < view.y || point.x >= view.x + view.z ||
            point.y >= view.y + view.w) {
            return glm::vec3(0);
        }
        // On an 800 × 600 screen with the view at (400, 0) sized 400 × 600, the point (600, 300)
        // becomes (200, 300) and is then stretched to (400, 300).
        point = (point - glm::vec2(view)) * screen / glm::vec2(view.z, view.w);
    }
    return glm::vec3(Engine::WorldToLocal2D(rect.Owner(), point).value_or(glm::vec2(0)), 0);
}

glm::vec2 GetCameraSizeInPixel(const Engine::Camera& camera) {
    return GetCameraSizeInPixel(camera.OrthographicSize());
}

// The size is half the height shown, in world units. Size 5 on a 1920 × 1080 screen gives a height
// of 1000 and a width of about 1778.
glm::vec2 GetCameraSizeInPixel(float orthographicSize) {
    const glm::vec2 screen = ScreenSize();
    const float height = 2 * orthographicSize * 100;
    return {screen.x / screen.y * height, height};
}

std::shared_ptr<Engine::Texture> CaptureScreenshot(const glm::vec4& rect) {
    Engine::Renderer* renderer = RunningRenderer();
    if (!renderer) {
        Engine::Log::Error("CaptureScreenshot: nothing draws, so there is no screen to read");
        return nullptr;
    }
    const float widthValue = std::trunc(rect.z);
    const float heightValue = std::trunc(rect.w);
    // The limits are tested on the floats because casting a float beyond int's range is undefined.
    // The negated form also refuses sizes that are not numbers, and a size such as 0.9 has already
    // been truncated to 0 and fails here.
    if (!(widthValue >= 1 && heightValue >= 1 && widthValue <= 16384 && heightValue <= 16384)) {
        Engine::Log::Error("CaptureScreenshot: can't take a picture of {}x{}", rect.z, rect.w);
        return nullptr;
    }
    const int width = static_cast<int>(widthValue);
    const int height = static_cast<int>(heightValue);
    std::optional<Engine::Image> shown = renderer->Capture();
    if (!shown) {
        return nullptr;
    }
    // Each pixel of the picture takes the window's pixel under the middle of its screen pixel; rows run from the top.
    const Engine::ScreenMapping mapping = renderer->Mapping();
    Engine::Image picture(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // Screen y grows upward while rows go down, so the row is flipped: in a picture 4
            // high, row 0 samples 3.5 above the rectangle's lower edge and row 3 samples 0.5.
            const glm::vec2 point(rect.x + static_cast<float>(column) + 0.5f,
                                  rect.y + static_cast<float>(height - 1 - row) + 0.5f);
            // Rounding down keeps points just outside the window outside: -0.4 becomes -1, where a
            // plain cast would give 0 and repeat the edge pixel.
            const glm::vec2 pixel = glm::floor(mapping.ScreenToPixels(point));
            const Engine::Image::Pixel source = shown->At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
            // Four bytes a pixel, row after row: in a picture 10 wide, row 2 and column 3 start at
            // byte (2 × 10 + 3) × 4 = 92.
            uint8_t* target = &picture.pixels[(static_cast<size_t>(row) * width + column) * 4];
            target[0] = source.r;
            target[1] = source.g;
            target[2] = source.b;
            target[3] = 255;
        }
    }
    return Engine::Texture::FromImage(std::move(picture));
}

} // namespace OrlimGame::OrlimTool
