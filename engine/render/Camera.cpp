/*
 * Turns a camera's settings and its object's place into the matrix that carries world points into
 * target units, and enters the camera in the draw registry while it is enabled. TargetRect feeds
 * WorldToTarget, and both point conversions build on that, so they agree with one another. The
 * setters raise the version even when the value is the same; moving the object does not.
 */
#include "engine/render/Camera.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

void Camera::SetOrthographicSize(float value) {
    orthographicSize = value;
    Changed();
}

void Camera::SetDepth(float value) {
    depth = value;
    Changed();
}

void Camera::SetCullingMask(uint32_t value) {
    cullingMask = value;
    Changed();
}

void Camera::SetClears(bool value) {
    clear = value;
    Changed();
}

void Camera::SetClearColor(const Color& value) {
    clearColor = value;
    Changed();
}

void Camera::SetViewport(const glm::vec4& value) {
    viewport = value;
    Changed();
}

void Camera::SetTarget(std::shared_ptr<Texture> value) {
    target = std::move(value);
    Changed();
}

glm::vec4 Camera::TargetRect(glm::vec2 targetSize) const {
    return {viewport.x * targetSize.x, viewport.y * targetSize.y, viewport.z * targetSize.x, viewport.w * targetSize.y};
}

// The height alone sets the scale: on a full 1920 by 1080 target, size 10.8 gives 1080 / 21.6 = 50
// units of the target per world unit, and the object's place lands at (960, 540). The object's own
// scale is left out.
glm::mat4 Camera::WorldToTarget(glm::vec2 targetSize) const {
    const glm::vec4 rect = TargetRect(targetSize);
    // A size at or below zero would flip or collapse the view: the smallest sensible one stands in.
    const float perUnit = rect.w / (2 * std::max(orthographicSize, 1e-4f));
    const SceneObject& object = Owner();
    const glm::mat4 placement = glm::translate(glm::mat4(1), object.Position()) * glm::mat4_cast(object.Rotation());
    const glm::mat4 toTarget = glm::translate(glm::mat4(1), glm::vec3(rect.x + rect.z / 2, rect.y + rect.w / 2, 0)) *
                               glm::scale(glm::mat4(1), glm::vec3(perUnit, perUnit, 1));
    return toTarget * glm::inverse(placement);
}

glm::vec2 Camera::WorldToScreen(const glm::vec3& world, glm::vec2 targetSize) const {
    return glm::vec2(WorldToTarget(targetSize) * glm::vec4(world, 1));
}

glm::vec3 Camera::ScreenToWorld(glm::vec2 point, glm::vec2 targetSize) const {
    const glm::mat4 back = glm::inverse(WorldToTarget(targetSize));
    // Along the view direction from the point, to where it meets z = 0.
    const glm::vec3 near = glm::vec3(back * glm::vec4(point, 0, 1));
    const glm::vec3 direction = glm::vec3(back * glm::vec4(0, 0, 1, 0));
    // A view direction parallel to the plane z = 0 never meets it, and the division below would
    // blow up.
    if (std::abs(direction.z) < 1e-6f) {
        return near;
    }
    // With near.z at -10 and direction.z at 1, this goes 10 units forward.
    return near - direction * (near.z / direction.z);
}

Ref<Camera> Camera::Main() {
    auto registry = DrawRegistry::OfRunningApplication();
    if (!registry) {
        return {};
    }
    for (const auto& entry : registry->Cameras()) {
        auto camera = entry.lock();
        if (camera && camera->Owner().Tag() == mainTag) {
            return Ref<Camera>(camera.get());
        }
    }
    return {};
}

void Camera::OnEnable() {
    if (auto registry = DrawRegistry::OfRunningApplication()) {
        registry->Add(*this);
    }
}

void Camera::OnDisable() {
    // Goes by the registry in the slot, since the running application may be gone by now.
    if (auto registry = slot.registry.lock()) {
        registry->Remove(*this);
    }
}

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Base<Component>()
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clear", &Camera::clear)
        .Field("clearColor", &Camera::clearColor)
        .Field("viewport", &Camera::viewport);
}

} // namespace Engine
