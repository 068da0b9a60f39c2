#pragma once

#include "engine/core/Ref.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine {
class Collider2D;
class Drawable;
class SceneObject;
} // namespace Engine

namespace OrlimGame {

/// An axis-aligned box in world units: a centre and a size.
struct Bounds {
    glm::vec3 center{0};
    glm::vec3 size{0};

    static Bounds MinMax(glm::vec3 min, glm::vec3 max) { return {(min + max) * 0.5f, max - min}; }
    glm::vec3 Min() const { return center - size * 0.5f; }
    glm::vec3 Max() const { return center + size * 0.5f; }
    /// Grows to hold the other box as well.
    void Encapsulate(const Bounds& other) {
        *this = MinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }
    bool operator==(const Bounds&) const = default;
};

/// The boxes that cover what objects draw and where their 2D colliders lie.
namespace OrlimTool {

/// The drawers and 2D colliders on the parent and its descendants (inactive ones only when asked); the empty box
/// at the origin when there are neither.
Bounds GetRendersBounds(const Engine::SceneObject& parent, bool includeInactive = false);
/// The box over the drawers' boxes; a missing first entry starts from the empty box at the origin.
Bounds GetRendersBounds(const std::vector<Engine::Ref<Engine::Drawable>>& renders);
Bounds GetCollider2DBounds(const std::vector<Engine::Ref<Engine::Collider2D>>& colliders);
Bounds CombineBounds(const std::vector<Bounds>& bounds);

/// Where a drawer's geometry lies in the world; a drawer that can't tell, or draws nothing, is a point at its object.
Bounds WorldBounds(Engine::Drawable& render);
Bounds WorldBounds(const Engine::Collider2D& collider);

} // namespace OrlimTool
} // namespace OrlimGame
