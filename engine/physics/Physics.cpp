/*
 * Keeps the enabled colliders in two registries, 2D and 3D, and answers ray and overlap queries
 * from them. A collider's slot records its physics, its index in the registry and a sequence
 * number, and these have to change together with the entries. Queries walk the live entries,
 * filter by layer mask, test the world shape and sort what they found; the point, box and circle
 * queries are built on the general ray and shape ones. Step passes lists of the live colliders to
 * the contact tracker.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Application.h"
#include "engine/core/ScopeGuard.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Nearest z first; the collider enabled first wins a tie, and no two have the same sequence.
bool Nearer(const Collider2D& a, const Collider2D& b) {
    // The z values are compared exactly: a tolerance could make a tie with b and b with c but not
    // a with c, which std::sort does not allow.
    if (a.WorldZ() != b.WorldZ()) {
        return a.WorldZ() < b.WorldZ();
    }
    return a.Sequence() < b.Sequence();
}

} // namespace

Physics::Physics() : contacts(std::make_unique<ContactTracker>()) {}

// Defined here, where ContactTracker is complete, because the unique_ptr has to be able to delete
// it.
Physics::~Physics() = default;

// Gives a share in the ownership, not a bare pointer, so a caller can keep it or watch it weakly.
// shared_from_this needs the service to be held by a shared_ptr already.
std::shared_ptr<Physics> Physics::OfRunningApplication() {
    Application* application = Application::Current();
    Physics* physics = application ? application->FindService<Physics>() : nullptr;
    return physics ? physics->shared_from_this() : nullptr;
}

// Appends the collider and gives it a new sequence number, so one that is added again goes behind
// the others. It leaves its former place first, in whichever physics that was. The registry is
// compacted here once more than half of it is holes: with 5 entries, at the third hole. Compacting
// keeps the order and rewrites the index in the slots of the entries it moves.
template <typename T>
void Physics::AddTo(Registry<T>& registry, T& collider) {
    ColliderSlot& slot = collider.Slot();
    if (auto current = slot.physics.lock()) {
        current->Remove(collider);
    }
    if (registry.holes > registry.entries.size() / 2) {
        size_t kept = 0;
        for (size_t i = 0; i < registry.entries.size(); ++i) {
            if (auto entry = registry.entries[i].lock(); entry && entry->Slot().index == i) {
                entry->Slot().index = kept;
                // Moving an entry onto itself would empty it: the colliders before the first hole would be lost.
                if (kept != i) {
                    registry.entries[kept] = std::move(registry.entries[i]);
                }
                ++kept;
            }
        }
        registry.entries.resize(kept);
        registry.holes = 0;
    }
    slot.physics = weak_from_this();
    slot.index = registry.entries.size();
    // Numbers are not reused, which is what makes the sequence a final tie-break between
    // colliders.
    slot.sequence = nextSequence++;
    registry.entries.push_back(std::static_pointer_cast<T>(collider.shared_from_this()));
}

// Empties the entry instead of erasing it, because erasing would shift the later entries away from
// the indexes in their slots. A collider that is not registered here is ignored, so removing one
// twice counts one hole. The sequence number stays in the slot.
template <typename T>
void Physics::RemoveFrom(Registry<T>& registry, T& collider) {
    ColliderSlot& slot = collider.Slot();
    if (slot.physics.lock().get() != this || slot.index >= registry.entries.size()) {
        return;
    }
    registry.entries[slot.index].reset();
    slot.physics.reset();
    slot.index = SIZE_MAX;
    ++registry.holes;
}

// The shared pointers in the result keep the colliders alive while the caller works through them.
template <typename T>
std::vector<std::shared_ptr<T>> Physics::Live(const Registry<T>& registry) {
    std::vector<std::shared_ptr<T>> live;
    // The min keeps the unsigned subtraction from wrapping round.
    live.reserve(registry.entries.size() - std::min(registry.holes, registry.entries.size()));
    for (const auto& entry : registry.entries) {
        if (auto collider = entry.lock(); collider && !collider->IsDestroyed() && collider->OwnerRef()) {
            live.push_back(std::move(collider));
        }
    }
    return live;
}

template <typename T, typename F>
void Physics::ForEachLive(const Registry<T>& registry, F&& visit) {
    // The size is read again on each turn, so a collider appended during the walk is visited too.
    // The local shared pointer holds the collider for the length of the visit.
    for (size_t i = 0; i < registry.entries.size(); ++i) {
        if (auto collider = registry.entries[i].lock(); collider && !collider->IsDestroyed() && collider->OwnerRef()) {
            visit(collider);
        }
    }
}

void Physics::Add(Collider2D& collider) {
    AddTo(colliders2D, collider);
}

void Physics::Remove(Collider2D& collider) {
    RemoveFrom(colliders2D, collider);
}

void Physics::Add(Collider3D& collider) {
    AddTo(colliders3D, collider);
}

void Physics::Remove(Collider3D& collider) {
    RemoveFrom(colliders3D, collider);
}

std::vector<std::shared_ptr<Collider2D>> Physics::Colliders2D() const {
    return Live(colliders2D);
}

std::vector<std::shared_ptr<Collider3D>> Physics::Colliders3D() const {
    return Live(colliders3D);
}

std::vector<Hit2D> Physics::RaycastAll2D(glm::vec2 origin, glm::vec2 direction, float distance, uint32_t mask) const {
    std::vector<Hit2D> hits;
    const float length = glm::length(direction);
    // Written as a negation so that a NaN length also counts as no direction.
    const bool pointQuery = !(length > 1e-6f);
    // With a direction of length 1 the shape's answer is a distance in world units: from (1, 0)
    // towards (0, 5) the unit is (0, 1), and a hit at 3 lies at (1, 3).
    const glm::vec2 unit = pointQuery ? glm::vec2(0) : direction / length;
    ForEachLive(colliders2D, [&](const std::shared_ptr<Collider2D>& collider) {
        if (!MaskHolds(mask, collider->Layer())) {
            return;
        }
        const Shape2D& shape = collider->WorldShape();
        if (pointQuery) {
            if (shape.Contains(origin)) {
                hits.push_back({Ref<Collider2D>(collider), origin, 0});
            }
        } else if (auto along = shape.RayCast(origin, unit, distance); along && std::isfinite(*along)) {
            hits.push_back({Ref<Collider2D>(collider), origin + unit * *along, *along});
        }
    });
    // Infinite and NaN distances were left out above; a NaN here would break the ordering
    // std::sort relies on. In a point query the distances are all 0, so Nearer decides.
    std::sort(hits.begin(), hits.end(), [](const Hit2D& a, const Hit2D& b) {
        if (a.distance != b.distance) {
            return a.distance < b.distance;
        }
        return Nearer(*a.collider.Remains(), *b.collider.Remains());
    });
    return hits;
}

std::optional<Hit2D> Physics::Raycast2D(glm::vec2 origin, glm::vec2 direction, float distance, uint32_t mask) const {
    auto hits = RaycastAll2D(origin, direction, distance, mask);
    if (hits.empty()) {
        return std::nullopt;
    }
    return hits.front();
}

std::vector<Ref<Collider2D>> Physics::OverlapPointAll(glm::vec2 point, uint32_t mask) const {
    std::vector<Ref<Collider2D>> found;
    // The zero direction makes this a point query, which does not use the distance.
    for (const Hit2D& hit : RaycastAll2D(point, glm::vec2(0), 0, mask)) {
        found.push_back(hit.collider);
    }
    return found;
}

Ref<Collider2D> Physics::OverlapPoint(glm::vec2 point, uint32_t mask) const {
    auto found = OverlapPointAll(point, mask);
    return found.empty() ? Ref<Collider2D>() : found.front();
}

// The shared query behind the box, circle and collider overlaps. A null `except` leaves nobody
// out.
std::vector<Ref<Collider2D>> Physics::OverlapShape(const Shape2D& shape, const Collider2D* except,
                                                   uint32_t mask) const {
    std::vector<std::shared_ptr<Collider2D>> found;
    ForEachLive(colliders2D, [&](const std::shared_ptr<Collider2D>& collider) {
        if (collider.get() != except && MaskHolds(mask, collider->Layer()) && shape.Overlaps(collider->WorldShape())) {
            found.push_back(collider);
        }
    });
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return Nearer(*a, *b); });
    return std::vector<Ref<Collider2D>>(found.begin(), found.end());
}

std::vector<Ref<Collider2D>> Physics::OverlapBox(glm::vec2 center, glm::vec2 size, float degrees, uint32_t mask) const {
    const float turn = glm::radians(degrees);
    // Half the box along its own two axes. A size of (4, 2) turned by 90 degrees gives x = (0, 2)
    // and y = (-1, 0), so the box stands 2 wide and 4 high. A size with a zero side makes an empty
    // shape, which touches nothing.
    const glm::vec2 x = glm::vec2(std::cos(turn), std::sin(turn)) * (size.x / 2);
    const glm::vec2 y = glm::vec2(-std::sin(turn), std::cos(turn)) * (size.y / 2);
    const Shape2D box = Shape2D::Polygon({center - x - y, center + x - y, center + x + y, center - x + y});
    return OverlapShape(box, nullptr, mask);
}

std::vector<Ref<Collider2D>> Physics::OverlapCircle(glm::vec2 center, float radius, uint32_t mask) const {
    return OverlapShape(Shape2D::Circle(center, radius), nullptr, mask);
}

// The mask is held against the other colliders' layers; the layer of `collider` itself plays no
// part.
std::vector<Ref<Collider2D>> Physics::Overlapping(const Collider2D& collider, uint32_t mask) const {
    return OverlapShape(collider.WorldShape(), &collider, mask);
}

std::vector<Hit3D> Physics::RaycastAll(const Ray& ray, float distance, uint32_t mask) const {
    std::vector<Hit3D> hits;
    const float length = glm::length(ray.direction);
    // Unlike the 2D cast, a ray without a direction finds nothing.
    if (!(length > 1e-6f)) {
        return hits;
    }
    const Ray unit{ray.origin, ray.direction / length};
    ForEachLive(colliders3D, [&](const std::shared_ptr<Collider3D>& collider) {
        if (!MaskHolds(mask, collider->Layer())) {
            return;
        }
        if (auto along = collider->WorldShape().RayCast(unit, distance); along && std::isfinite(*along)) {
            hits.push_back({Ref<Collider3D>(collider), unit.At(*along), *along});
        }
    });
    std::sort(hits.begin(), hits.end(), [](const Hit3D& a, const Hit3D& b) {
        if (a.distance != b.distance) {
            return a.distance < b.distance;
        }
        // Equal distances fall back to the order of enabling; z plays no part in 3D.
        return a.collider.Remains()->Sequence() < b.collider.Remains()->Sequence();
    });
    return hits;
}

std::optional<Hit3D> Physics::Raycast(const Ray& ray, float distance, uint32_t mask) const {
    auto hits = RaycastAll(ray, distance, mask);
    if (hits.empty()) {
        return std::nullopt;
    }
    return hits.front();
}

void Physics::Step() {
    // A handler that asks for another step while this one delivers is refused: the pairs are being followed.
    if (stepping) {
        return;
    }
    FlagScope guard(stepping);
    // Live builds separate lists, so handlers that enable or disable colliders do not change the
    // ones being stepped through.
    contacts->Step(Live(colliders2D), Live(colliders3D));
}

} // namespace Engine
