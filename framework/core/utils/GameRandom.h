#pragma once

#include <glm/glm.hpp>

/// Random draws from the run's shared generator; they raise std::logic_error while no application runs.
namespace OrlimGame::GameUtils::Random {

/// From min to below max; min for an empty range.
int Range(int min, int max);
/// From min to max, both included.
float Range(float min, float max);
/// x, y and z each by the float form, in that order.
glm::vec3 Range(const glm::vec3& min, const glm::vec3& max);
/// A point on one of the four edges of the box's x-y rectangle (top, bottom, left, right, chosen first), then a
/// random z.
glm::vec3 RangeEdge(const glm::vec3& min, const glm::vec3& max);

} // namespace OrlimGame::GameUtils::Random
