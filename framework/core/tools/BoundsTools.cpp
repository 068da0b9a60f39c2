/*
 * Works out axis-aligned world boxes for drawers and 2D colliders and merges them. A call for a
 * parent object gathers both kinds of component below it, covers each kind with its own box and
 * joins the two. Each box comes from a WorldBounds overload, and Encapsulate does the merging.
 */
#include "framework/core/tools/BoundsTools.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/Drawable.h"
#include "engine/scene/SceneObject.h"

namespace OrlimGame::OrlimTool {
namespace {

// Missing entries after the first are skipped, so they don't stretch the box towards the origin.
template <typename T>
Bounds Cover(const std::vector<Engine::Ref<T>>& items) {
    if (items.empty()) {
        return {};
    }
    Bounds box = items.front() ? WorldBounds(*items.front()) : Bounds{};
    for (size_t i = 1; i < items.size(); ++i) {
        if (items[i]) {
            box.Encapsulate(WorldBounds(*items[i]));
        }
    }
    return box;
}

} // namespace

Bounds WorldBounds(Engine::Drawable& render) {
    const Engine::SceneObject& object = render.Owner();
    Engine::DrawBounds drawn = render.Bounds();
    if (drawn.empty || drawn.everywhere) {
        return {object.Position(), glm::vec3(0)};
    }
    if (drawn.world) {
        return Bounds::MinMax(drawn.min, drawn.max);
    }
    // Local bounds can be rotated by the object, so all eight corners are transformed before the
    // extremes are taken.
    glm::vec3 low(0), high(0);
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of `corner` choose max over min for x, y and z: corner 5 (binary 101)
        // takes max x, min y, max z.
        glm::vec3 local(corner & 1 ? drawn.max.x : drawn.min.x, corner & 2 ? drawn.max.y : drawn.min.y,
                        corner & 4 ? drawn.max.z : drawn.min.z);
        glm::vec3 world = object.TransformPoint(local);
        // The first corner replaces the zero start value; otherwise the box would always reach to
        // the world origin.
        low = corner ? glm::min(low, world) : world;
        high = corner ? glm::max(high, world) : world;
    }
    return Bounds::MinMax(low, high);
}

Bounds WorldBounds(const Engine::Collider2D& collider) {
    const Engine::Bounds2D& area = collider.WorldShape().Bounds();
    float z = collider.WorldZ();
    return Bounds::MinMax(glm::vec3(area.min, z), glm::vec3(area.max, z));
}

Bounds GetRendersBounds(const Engine::SceneObject& parent, bool includeInactive) {
    auto renders = parent.GetComponentsInChildren<Engine::Drawable>(includeInactive);
    auto colliders = parent.GetComponentsInChildren<Engine::Collider2D>(includeInactive);
    if (colliders.empty()) {
        return renders.empty() ? Bounds{} : GetRendersBounds(renders);
    }
    Bounds colliderBox = GetCollider2DBounds(colliders);
    // A kind with no components is left out, as its empty box would pull the result to the origin.
    return renders.empty() ? colliderBox : CombineBounds({GetRendersBounds(renders), colliderBox});
}

Bounds GetRendersBounds(const std::vector<Engine::Ref<Engine::Drawable>>& renders) {
    return Cover(renders);
}

Bounds GetCollider2DBounds(const std::vector<Engine::Ref<Engine::Collider2D>>& colliders) {
    return Cover(colliders);
}

Bounds CombineBounds(const std::vector<Bounds>& bounds) {
    if (bounds.empty()) {
        return {};
    }
    Bounds box = bounds.front();
    for (size_t i = 1; i < bounds.size(); ++i) {
        box.Encapsulate(bounds[i]);
    }
    return box;
}

} // namespace OrlimGame::OrlimTool
