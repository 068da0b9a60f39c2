/*
 * Finds a ray by taking a target point back through the inverse of the camera's world-to-target
 * matrix.
 */
#include "engine/physics/ScreenRay.h"

#include "engine/render/Camera.h"

namespace Engine {

std::optional<Ray> ScreenRay(const Camera& camera, glm::vec2 point, glm::vec2 targetSize) {
    const glm::vec4 rect = camera.TargetRect(targetSize);
    if (!(rect.z > 0 && rect.w > 0)) {
        return std::nullopt;
    }
    const glm::mat4 back = glm::inverse(camera.WorldToTarget(targetSize));
    // The point has w = 1 and the direction below w = 0, so translation moves the origin alone.
    // Nothing divides by w, which suits an affine matrix.
    const glm::vec3 origin = glm::vec3(back * glm::vec4(point, 0, 1));
    const glm::vec3 along = glm::vec3(back * glm::vec4(0, 0, 1, 0));
    const float length = glm::length(along);
    if (!(length > 0)) {
        return std::nullopt;
    }
    return Ray{origin, along / length};
}

} // namespace Engine
