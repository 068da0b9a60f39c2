#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Shape3D.h"

#include <glm/glm.hpp>

#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class Collider2D;
class Collider3D;
class ContactTracker;
class Shape2D;

struct Hit2D {
    Ref<Collider2D> collider;
    /// Where the ray entered it; the queried point itself for a point query.
    glm::vec2 point{0};
    float distance = 0;
};

struct Hit3D {
    Ref<Collider3D> collider;
    glm::vec3 point{0};
    float distance = 0;
};

/// The enabled colliders of a run and the questions asked of them: ray casts, point and overlap queries, and the
/// contact notices of each fixed step. A service of the application. Every answer uses the transforms as they are
/// at the call, and includes triggers.
class Physics : public std::enable_shared_from_this<Physics> {
public:
    static constexpr float unlimited = std::numeric_limits<float>::infinity();

    Physics();
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    /// The physics of the running application, or null when it has none.
    static std::shared_ptr<Physics> OfRunningApplication();

    /// Every collider along the ray within `distance`, nearest first. A direction of (0, 0) asks what lies at the
    /// origin: every collider there, nearest (smallest) z first. Ties go to the collider enabled first.
    std::vector<Hit2D> RaycastAll2D(glm::vec2 origin, glm::vec2 direction, float distance = unlimited,
                                    uint32_t mask = allLayers) const;
    std::optional<Hit2D> Raycast2D(glm::vec2 origin, glm::vec2 direction, float distance = unlimited,
                                   uint32_t mask = allLayers) const;
    /// The colliders that hold the point, nearest z first.
    std::vector<Ref<Collider2D>> OverlapPointAll(glm::vec2 point, uint32_t mask = allLayers) const;
    Ref<Collider2D> OverlapPoint(glm::vec2 point, uint32_t mask = allLayers) const;
    /// The colliders that touch a box turned by `degrees` about its centre, nearest z first.
    std::vector<Ref<Collider2D>> OverlapBox(glm::vec2 center, glm::vec2 size, float degrees = 0,
                                            uint32_t mask = allLayers) const;
    std::vector<Ref<Collider2D>> OverlapCircle(glm::vec2 center, float radius, uint32_t mask = allLayers) const;
    /// The other colliders that touch `collider`, nearest z first.
    std::vector<Ref<Collider2D>> Overlapping(const Collider2D& collider, uint32_t mask = allLayers) const;

    /// Every 3D collider along the ray within `distance`, nearest first.
    std::vector<Hit3D> RaycastAll(const Ray& ray, float distance = unlimited, uint32_t mask = allLayers) const;
    std::optional<Hit3D> Raycast(const Ray& ray, float distance = unlimited, uint32_t mask = allLayers) const;

    /// Delivers the enter, stay and exit notices of touching colliders: once each fixed step.
    void Step();

    // Called by colliders as they are enabled and disabled.
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Add(Collider3D& collider);
    void Remove(Collider3D& collider);
    /// The enabled colliders, in order of enabling.
    std::vector<std::shared_ptr<Collider2D>> Colliders2D() const;
    std::vector<std::shared_ptr<Collider3D>> Colliders3D() const;

private:
    template <typename T>
    struct Registry {
        std::vector<std::weak_ptr<T>> entries;
        size_t holes = 0;
    };
    template <typename T>
    void AddTo(Registry<T>& registry, T& collider);
    template <typename T>
    void RemoveFrom(Registry<T>& registry, T& collider);
    template <typename T>
    static std::vector<std::shared_ptr<T>> Live(const Registry<T>& registry);
    /// Visits the live colliders in place, by index, so that one enabled on the way does not upset the walk.
    template <typename T, typename F>
    static void ForEachLive(const Registry<T>& registry, F&& visit);

    std::vector<Ref<Collider2D>> OverlapShape(const Shape2D& shape, const Collider2D* except, uint32_t mask) const;

    Registry<Collider2D> colliders2D;
    Registry<Collider3D> colliders3D;
    uint64_t nextSequence = 1;
    std::unique_ptr<ContactTracker> contacts;
    bool stepping = false;
};

} // namespace Engine
