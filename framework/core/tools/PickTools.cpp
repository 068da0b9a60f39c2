/*
 * Finds the scene objects under a screen point, through physics for 2D and 3D colliders and
 * through the interface's hit test for graphics. Physics picks go through Prepare, which builds a
 * camera ray or gives nothing, and then cast with a layer mask. Interface picks go through
 * SortedUI, which orders the graphics front to back. The finger functions combine both physics
 * worlds on the main camera, 2D before 3D. A failed lookup ends as an empty reference or list.
 */
#include "framework/core/tools/PickTools.h"

#include "engine/core/Application.h"
#include "engine/input/PointerEvent.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/ScreenRay.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Interface.h"
#include "framework/core/tools/LayerTools.h"
#include "framework/core/tools/ScreenTools.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace OrlimGame::OrlimTool {
namespace {

// Shares ownership of the physics, so it stays alive while the ray is cast.
struct Query {
    std::shared_ptr<Engine::Physics> physics;
    Engine::Ray ray;
};

/// The physics and the camera's ray through the point, or nothing when either is missing.
std::optional<Query> Prepare(glm::vec2 screenPoint, const Engine::Ref<Engine::Camera>& camera) {
    if (!camera) {
        return std::nullopt;
    }
    auto physics = Engine::Physics::OfRunningApplication();
    // The ray is left empty when there is no physics, so the one test below covers both failures.
    auto ray = physics ? Engine::ScreenRay(*camera, screenPoint, ScreenSize()) : std::nullopt;
    if (!ray) {
        return std::nullopt;
    }
    return Query{std::move(physics), *ray};
}

std::vector<Engine::Hit2D> Hits2D(glm::vec2 screenPoint, const Engine::Ref<Engine::Camera>& camera, int32_t mask) {
    auto query = Prepare(screenPoint, camera);
    if (!query) {
        return {};
    }
    // Only x and y of the ray go into the 2D cast; its depth is dropped.
    return query->physics->RaycastAll2D(glm::vec2(query->ray.origin), glm::vec2(query->ray.direction),
                                        Engine::Physics::unlimited, static_cast<uint32_t>(mask));
}

std::vector<Engine::Hit3D> Hits3D(glm::vec2 screenPoint, const Engine::Ref<Engine::Camera>& camera, int32_t mask) {
    auto query = Prepare(screenPoint, camera);
    if (!query) {
        return {};
    }
    // The cast keeps the bit pattern of the mask, so -1 still selects all 32 bits.
    return query->physics->RaycastAll(query->ray, Engine::Physics::unlimited, static_cast<uint32_t>(mask));
}

// Keeps the order of the hits and skips those without a collider. An object hit through two of its
// colliders is listed twice.
template <typename Hit>
ObjectList ObjectsOf(const std::vector<Hit>& hits) {
    ObjectList objects;
    for (const Hit& hit : hits) {
        if (hit.collider) {
            objects.push_back(hit.collider->OwnerRef());
        }
    }
    return objects;
}

/// The interface's graphics under the point, front-most first, as the pointer system orders them.
std::vector<Engine::PointerHit> SortedUI(glm::vec2 screenPoint) {
    Engine::Interface* interface = Engine::Interface::OfRunningApplication();
    // With no running interface or no source of hits, nothing is under the point.
    if (!interface || !interface->Source()) {
        return {};
    }
    std::vector<Engine::PointerHit> hits;
    interface->Source()->HitTest(screenPoint, hits);
    // Hits without an object go first, so callers can use the object of each remaining hit.
    std::erase_if(hits, [](const Engine::PointerHit& hit) { return !hit.object; });
    for (Engine::PointerHit& hit : hits) {
        // A key that is not a number would break the sort; it counts as 0, as for the pointer's events.
        for (float* key : {&hit.order.camera, &hit.order.z}) {
            if (std::isnan(*key)) {
                *key = 0;
            }
        }
    }
    // Of two hits in one place, the one listed first stays in front.
    std::vector<size_t> order(hits.size());
    // Sorts positions instead of the hits themselves, because std::sort doesn't keep equal
    // elements in order and the original position is needed to settle ties.
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::sort(order.begin(), order.end(), [&hits](size_t a, size_t b) {
        if (Engine::IsAbove(hits[a].order, hits[b].order)) {
            return true;
        }
        // Reached when a is not above b. If b is not above a either, they tie and the smaller
        // index wins: tied hits 0 and 1 stay 0, 1.
        return !Engine::IsAbove(hits[b].order, hits[a].order) && a < b;
    });
    std::vector<Engine::PointerHit> sorted;
    sorted.reserve(hits.size());
    for (size_t index : order) {
        sorted.push_back(hits[index]);
    }
    return sorted;
}

std::optional<Engine::PointerHit> FrontUI(glm::vec2 screenPoint) {
    // Goes through the full sort so that the single pick agrees with the first entry of
    // PickObjectUIs.
    auto hits = SortedUI(screenPoint);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

} // namespace

Engine::Ref<Engine::SceneObject> PickObject(glm::vec2 screenPoint) {
    // A missing main camera is handled in Prepare and gives an empty reference.
    return PickObject(screenPoint, Engine::Camera::Main());
}

Engine::Ref<Engine::SceneObject> PickObject(glm::vec2 screenPoint, const Engine::Ref<Engine::Camera>& camera,
                                            int32_t mask) {
    auto query = Prepare(screenPoint, camera);
    if (!query) {
        return {};
    }
    auto hit = query->physics->Raycast(query->ray, Engine::Physics::unlimited, static_cast<uint32_t>(mask));
    // Empty both when the ray meets nothing and when the hit carries no collider.
    return hit && hit->collider ? hit->collider->OwnerRef() : Engine::Ref<Engine::SceneObject>();
}

ObjectList PickObjects(glm::vec2 screenPoint) {
    return PickObjects(screenPoint, Engine::Camera::Main());
}

ObjectList PickObjects(glm::vec2 screenPoint, const Engine::Ref<Engine::Camera>& camera, int32_t mask) {
    // The list keeps the order in which the physics reports its hits; nothing is sorted here.
    return ObjectsOf(Hits3D(screenPoint, camera, mask));
}

Engine::Ref<Engine::SceneObject> PickObject2D(glm::vec2 screenPoint) {
    return PickObject2D(screenPoint, Engine::Camera::Main());
}

Engine::Ref<Engine::SceneObject> PickObject2D(glm::vec2 screenPoint, const Engine::Ref<Engine::Camera>& camera,
                                              int32_t mask) {
    auto query = Prepare(screenPoint, camera);
    if (!query) {
        return {};
    }
    // Flattens the ray as Hits2D does, but asks for a single hit.
    auto hit = query->physics->Raycast2D(glm::vec2(query->ray.origin), glm::vec2(query->ray.direction),
                                         Engine::Physics::unlimited, static_cast<uint32_t>(mask));
    return hit && hit->collider ? hit->collider->OwnerRef() : Engine::Ref<Engine::SceneObject>();
}

ObjectList PickObjects2D(glm::vec2 screenPoint) {
    return PickObjects2D(screenPoint, Engine::Camera::Main());
}

ObjectList PickObjects2D(glm::vec2 screenPoint, const Engine::Ref<Engine::Camera>& camera, int32_t mask) {
    return ObjectsOf(Hits2D(screenPoint, camera, mask));
}

Engine::Ref<Engine::SceneObject> PickObjectUI(glm::vec2 screenPoint) {
    auto front = FrontUI(screenPoint);
    return front ? front->object : Engine::Ref<Engine::SceneObject>();
}

ObjectList PickObjectUIs(glm::vec2 screenPoint) {
    ObjectList objects;
    for (const Engine::PointerHit& hit : SortedUI(screenPoint)) {
        // Not reduced to distinct objects: one that the hit test reports twice appears twice,
        // front-most first.
        objects.push_back(hit.object);
    }
    return objects;
}

bool IsTouchedUI(glm::vec2 screenPoint) {
    auto front = FrontUI(screenPoint);
    // Only the front-most graphic counts: one on another layer hides a "UI" graphic behind it, and
    // the answer is then false.
    return front && front->object && front->object->Layer() == LayerOf("UI");
}

ObjectList GetPicksByFinger(glm::vec2 screenPoint, std::string_view layerName) {
    // The name becomes a mask here, so both overloads share one search.
    return GetPicksByFinger(screenPoint, MaskOfLayerName(layerName));
}

ObjectList GetPicksByFinger(glm::vec2 screenPoint, int32_t mask) {
    // Fetched once so that both searches look through the same camera.
    auto camera = Engine::Camera::Main();
    ObjectList objects = PickObjects2D(screenPoint, camera, mask);
    ObjectList deep = PickObjects(screenPoint, camera, mask);
    // All 2D hits come before the 3D ones, whatever their depth. An object found in both worlds is
    // listed twice.
    objects.insert(objects.end(), deep.begin(), deep.end());
    return objects;
}

Engine::Ref<Engine::SceneObject> GetPickByFinger(glm::vec2 screenPoint, std::string_view layerName) {
    return GetPickByFinger(screenPoint, MaskOfLayerName(layerName));
}

Engine::Ref<Engine::SceneObject> GetPickByFinger(glm::vec2 screenPoint, int32_t mask) {
    auto camera = Engine::Camera::Main();
    // A 2D hit wins even over a 3D object nearer to the camera; the 3D ray is cast only when the
    // 2D search finds nothing.
    if (auto flat = PickObject2D(screenPoint, camera, mask)) {
        return flat;
    }
    return PickObject(screenPoint, camera, mask);
}

} // namespace OrlimGame::OrlimTool
