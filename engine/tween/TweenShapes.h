#pragma once

#include <glm/glm.hpp>

#include <cstdint>

namespace Engine::Detail {

/// A punch's offset as a share of its size at progress `t`: it swings to and fro `vibrato` times, shrinking to
/// nothing at the end. Elasticity in [0, 1] scales the swings to the far side.
float PunchWave(float t, int vibrato, float elasticity);

/// A shake's offset per component, each in [-1, 1], at progress `t`: it passes through `vibrato` random points,
/// smaller and smaller, and comes back to nothing at both ends. The seed picks the points.
glm::vec4 ShakeWave(float t, int vibrato, uint32_t seed);

} // namespace Engine::Detail
