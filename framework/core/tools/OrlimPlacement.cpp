/*
 * Measures screen distances, adjusts heights to a screen density and carries points from one
 * camera's view to another's. A carried point goes from the world to the first camera's screen,
 * becomes a share of that camera's view, and is placed at the same share of the second camera's
 * view on the plane z = 0. WorldToLocalPoint returns the result, while OverlayPosition writes it
 * to an object, both in the parent's space when there is a parent. The camera helpers take their
 * pixel size from TargetSize.
 */
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/tools/OrlimMath.h"
#include "framework/core/tools/Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace OrlimGame::OrlimMath {
namespace {

/// What the camera draws into: its texture, or the screen.
glm::vec2 TargetSize(const Engine::Camera& camera) {
    if (const auto& texture = camera.Target()) {
        return {texture->Width(), texture->Height()};
    }
    // Without a running application or a renderer the design size stands in, so callers get a size
    // in every case.
    Engine::Application* application = Engine::Application::Current();
    Engine::Renderer* renderer = application ? application->FindService<Engine::Renderer>() : nullptr;
    return renderer ? renderer->ScreenSize() : Engine::Renderer::designSize;
}

/// x and y from 0 to 1 across the camera's view.
glm::vec2 ViewportPoint(const Engine::Camera& camera, glm::vec3 world) {
    // One size serves both calls, so the view's rectangle and the projected point are in the same
    // pixels.
    glm::vec2 size = TargetSize(camera);
    glm::vec4 rect = camera.TargetRect(size);
    glm::vec2 screen = camera.WorldToScreen(world, size);
    // Not clamped: a point outside the view gives shares below 0 or above 1.
    return (screen - glm::vec2(rect.x, rect.y)) / glm::vec2(rect.z, rect.w);
}

/// The world point where the camera shows a viewport point, on the plane z = 0.
glm::vec3 ViewportToWorld(const Engine::Camera& camera, glm::vec2 viewport) {
    glm::vec2 size = TargetSize(camera);
    glm::vec4 rect = camera.TargetRect(size);
    // Reverses ViewportPoint up to depth: the original distance from the camera is lost.
    return camera.ScreenToWorld(glm::vec2(rect.x, rect.y) + viewport * glm::vec2(rect.z, rect.w), size);
}

} // namespace

float DistancePointToLineSegment(glm::vec2 point, glm::vec2 a, glm::vec2 b) {
    glm::vec2 ab = b - a;
    float lengthSquared = glm::dot(ab, ab);
    // Both ends coincide, and the division below would be by zero.
    if (lengthSquared == 0) {
        return glm::length(point - a);
    }
    // The foot of the perpendicular as a share of the segment: for (3, 4) against (0, 0) to (10,
    // 0) it is 0.3, and the distance is 4.
    float t = glm::dot(point - a, ab) / lengthSquared;
    if (t < 0) {
        return glm::length(point - a);
    }
    if (t > 1) {
        return glm::length(point - b);
    }
    return glm::length(point - (a + ab * t));
}

// The corners must follow the outline in order, since neighbors in the array are taken as edges.
float DistanceToRectangle(const std::array<glm::vec2, 4>& screenPoints, glm::vec2 mousePos) {
    bool inside = false;
    // The first pass compares corner 0 with itself and can't cross; the other four take the edges
    // 0-1, 1-2, 2-3 and 3-0.
    for (int pass = 0, j = 0; pass < 5; ++pass) {
        int i = pass % 4;
        const glm::vec2& vi = screenPoints[static_cast<size_t>(i)];
        const glm::vec2& vj = screenPoints[static_cast<size_t>(j)];
        // Each edge crossed by a line running from the point toward larger x flips the state, so
        // an odd count means inside. The y test comes first and rules out level edges, whose
        // division would be by zero.
        if ((mousePos.y < vj.y) != (mousePos.y < vi.y) &&
            mousePos.x < vi.x + (mousePos.y - vi.y) * (vj.x - vi.x) / (vj.y - vi.y)) {
            inside = !inside;
        }
        j = i;
    }
    if (inside) {
        return 0;
    }
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < 4; ++i) {
        nearest = std::min(nearest, DistancePointToLineSegment(mousePos, screenPoints[i], screenPoints[(i + 1) % 4]));
    }
    return nearest;
}

float DistanceToRectangle(const std::array<glm::vec3, 4>& worldPoints, glm::vec2 mousePos,
                          const Engine::Camera& camera) {
    // `mousePos` must be in the pixels of this same target for the distance to mean anything.
    glm::vec2 size = TargetSize(camera);
    std::array<glm::vec2, 4> screen;
    for (size_t i = 0; i < 4; ++i) {
        screen[i] = camera.WorldToScreen(worldPoints[i], size);
    }
    return DistanceToRectangle(screen, mousePos);
}

int AdjustByDPI(float height) {
    return AdjustByDPI(height, 0);
}

int AdjustByDPI(float height, float dpi) {
    if (dpi == 0) {
        // A phone's density is assumed on phones, a desktop's elsewhere; this build runs on desktops.
        dpi = 96;
    }
    int h = TruncateToInt(RoundHalfEven(96 / dpi * height));
    // Adds one to an odd height: 31 at 96 dots per inch gives 32.
    return h + (h & 1);
}

glm::vec3 WorldToLocalPoint(glm::vec3 worldPos, const Engine::Camera& worldCamera, const Engine::Camera& uiCamera,
                            const Engine::SceneObject* relativeTo) {
    glm::vec3 point = ViewportToWorld(uiCamera, ViewportPoint(worldCamera, worldPos));
    // Without a relative object, or with one that has no parent, the point stays in world space.
    if (relativeTo) {
        if (auto parent = relativeTo->Parent()) {
            point = parent->InverseTransformPoint(point);
        }
    }
    return point;
}

void OverlayPosition(Engine::SceneObject& transform, glm::vec3 worldPos, const Engine::Camera& worldCamera,
                     const Engine::Camera& myCamera) {
    glm::vec3 point = ViewportToWorld(myCamera, ViewportPoint(worldCamera, worldPos));
    auto parent = transform.Parent();
    // A local position counts from the parent, so the world point is converted first; an object
    // with no parent takes it directly.
    transform.SetLocalPosition(parent ? parent->InverseTransformPoint(point) : point);
}

} // namespace OrlimGame::OrlimMath
