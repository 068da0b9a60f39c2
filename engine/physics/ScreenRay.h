#pragma once

#include "engine/physics/Shape3D.h"

#include <glm/glm.hpp>

#include <optional>

namespace Engine {

class Camera;

/// The ray from a camera through a point of what it draws into (the screen, of `targetSize` design pixels, from the
/// lower left): from the camera's own plane along its view. Nothing when the camera's view has no area.
std::optional<Ray> ScreenRay(const Camera& camera, glm::vec2 point, glm::vec2 targetSize);

} // namespace Engine
