/*
 * Finds the colliders under a screen point, and the screen points at which colliders can be
 * touched. HitTest goes through the cameras from the top one down, turns the point into a ray for
 * each that covers it, and appends what physics finds together with a HitOrder; it does not sort
 * the hits itself. Targets works the other way, projecting a point of each collider onto the
 * screen. Both look up physics and the renderer on each call and add nothing when either is
 * absent.
 */
#include "engine/physics/ColliderHitSource.h"

#include "engine/core/Application.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/ScreenRay.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace Engine {
namespace {

Renderer* RunningRenderer() {
    Application* application = Application::Current();
    return application ? application->FindService<Renderer>() : nullptr;
}

// A depth or z that is not a number would break the sorts; it counts as 0, as in drawing.
float Sortable(float value) {
    return std::isnan(value) ? 0.0f : value;
}

float Depth(const Camera& camera) {
    return Sortable(camera.Depth());
}

// The cameras that draw onto the screen, the one drawn last (on top) first: the later enabled of equal depths.
std::vector<std::shared_ptr<Camera>> ScreenCameras(Renderer& renderer) {
    std::vector<std::shared_ptr<Camera>> cameras;
    for (const auto& entry : renderer.Registry()->Cameras()) {
        // The registry's entries are weak, so a camera that is gone fails to lock; one with a
        // target draws into that instead of the screen.
        auto camera = entry.lock();
        if (camera && camera->IsActiveAndEnabled() && !camera->Target()) {
            cameras.push_back(std::move(camera));
        }
    }
    // Depths 0, 0 and 5 with sequences 3, 7 and 1 come out as sequences 1, 7, 3.
    std::sort(cameras.begin(), cameras.end(), [](const auto& a, const auto& b) {
        if (Depth(*a) != Depth(*b)) {
            return Depth(*a) > Depth(*b);
        }
        return a->Slot().sequence > b->Slot().sequence;
    });
    return cameras;
}

// The far edges are left out, so of two cameras side by side, at x 0 to 400 and 400 to 800, only
// the second takes x 400. A point that is not a number fails the comparisons and is out of view.
bool InView(const Camera& camera, glm::vec2 point, glm::vec2 screen) {
    const glm::vec4 rect = camera.TargetRect(screen);
    return point.x >= rect.x && point.x < rect.x + rect.z && point.y >= rect.y && point.y < rect.y + rect.w &&
           point.x >= 0 && point.y >= 0 && point.x < screen.x && point.y < screen.y;
}

HitOrder OrderOf(const SceneObject& object, Renderer& renderer, const Camera& camera, float z) {
    const SortingLayers& layers = renderer.GetSortingLayers();
    // The order for an object without a sprite; max keeps a negative result of Find from becoming
    // the layer.
    HitOrder order{Depth(camera), std::max(0, layers.Find("Default")), 0, Sortable(z), 0};
    if (auto sprite = object.GetComponent<SpriteRenderer>(); sprite && sprite->IsActiveAndEnabled()) {
        order.layer = sprite->SortingLayerIndex(layers);
        order.order = sprite->Order();
        // The sprite's sequence is taken, not the collider's, so that equal sprites are ordered by
        // the sprites themselves.
        order.sequence = sprite->Slot().sequence;
    }
    return order;
}

} // namespace

// The physics must already be owned by a shared_ptr; otherwise weak_from_this gives an empty
// reference and both methods return at once.
ColliderHitSource::ColliderHitSource(Physics& physics) : physics(physics.weak_from_this()) {}

void ColliderHitSource::HitTest(glm::vec2 screenPoint, std::vector<PointerHit>& hits) {
    auto colliders = physics.lock();
    Renderer* renderer = RunningRenderer();
    if (!colliders || !renderer) {
        return;
    }
    const glm::vec2 screen = renderer->ScreenSize();
    // A collider shown by several cameras is hit through the one on top only.
    std::unordered_set<const void*> seen;
    for (const auto& camera : ScreenCameras(*renderer)) {
        if (!InView(*camera, screenPoint, screen)) {
            continue;
        }
        const auto ray = ScreenRay(*camera, screenPoint, screen);
        if (!ray) {
            continue;
        }
        const uint32_t mask = camera->CullingMask();
        // The 2D query gets only the x and y of the ray, as 2D shapes lie in world xy.
        for (const Hit2D& hit :
             colliders->RaycastAll2D(glm::vec2(ray->origin), glm::vec2(ray->direction), Physics::unlimited, mask)) {
            Collider2D* collider = hit.collider.TryGet();
            if (!collider || !seen.insert(collider).second) {
                continue;
            }
            const SceneObject& object = collider->Owner();
            // A 2D hit carries no depth, so the collider's own z completes the hit point and also
            // goes into the order.
            const float z = collider->WorldZ();
            hits.push_back({collider->OwnerRef(), Ref<Component>(hit.collider), Ref<Camera>(camera),
                            glm::vec3(hit.point, z), screenPoint, OrderOf(object, *renderer, *camera, z)});
        }
        for (const Hit3D& hit : colliders->RaycastAll(*ray, Physics::unlimited, mask)) {
            Collider3D* collider = hit.collider.TryGet();
            if (!collider || !seen.insert(collider).second) {
                continue;
            }
            const SceneObject& object = collider->Owner();
            // Here the z of the point struck is used, so the order of a tilted box can differ from
            // one spot on it to another.
            hits.push_back({collider->OwnerRef(), Ref<Component>(hit.collider), Ref<Camera>(camera), hit.point,
                            screenPoint, OrderOf(object, *renderer, *camera, hit.point.z)});
        }
    }
}

void ColliderHitSource::Targets(std::vector<HitTarget>& targets) {
    auto colliders = physics.lock();
    Renderer* renderer = RunningRenderer();
    if (!colliders || !renderer) {
        return;
    }
    const glm::vec2 screen = renderer->ScreenSize();
    const auto cameras = ScreenCameras(*renderer);
    auto add = [&](const Collider& collider, glm::vec3 world) {
        for (const auto& camera : cameras) {
            if (!camera->Shows(collider.Layer())) {
                continue;
            }
            const glm::vec2 point = camera->WorldToScreen(world, screen);
            // When the point is outside this camera's view, the next camera down is tried. Nothing
            // checks whether another collider covers the point.
            if (InView(*camera, point, screen)) {
                targets.push_back({collider.OwnerRef(), point});
                // Stopping at the first camera that fits gives a collider at most one target,
                // through the topmost of them.
                return;
            }
        }
    };
    for (const auto& collider : colliders->Colliders2D()) {
        const Shape2D& shape = collider->WorldShape();
        if (!shape.Empty()) {
            // InsidePoint is used because the middle of a concave outline, such as a U, can lie
            // outside it.
            add(*collider, glm::vec3(shape.InsidePoint(), collider->WorldZ()));
        }
    }
    for (const auto& collider : colliders->Colliders3D()) {
        const Shape3D& shape = collider->WorldShape();
        if (!shape.Empty()) {
            add(*collider, shape.center);
        }
    }
}

} // namespace Engine
