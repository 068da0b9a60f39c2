#include "engine/physics/Contacts.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/ContactHandlers.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {
namespace {

template <typename H>
bool Hears(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<H*>(component.get())) {
            return true;
        }
    }
    return false;
}

template <typename H, typename C>
void Tell(SceneObject& object, C& other, void (H::*notice)(C&), const char* hook) {
    // Handlers may add or remove components, so the list is copied and each is asked again before its call.
    const auto components = object.Components();
    for (const auto& component : components) {
        auto* handler = dynamic_cast<H*>(component.get());
        if (!handler || !component->IsActiveAndEnabled()) {
            continue;
        }
        try {
            (handler->*notice)(other);
        } catch (const std::exception& error) {
            Log::Error("{} in {}: {}", component->Label(), hook, error.what());
        } catch (...) {
            Log::Error("{} in {}: an unknown error", component->Label(), hook);
        }
    }
}

struct Notices2D {
    using Collider = Collider2D;
    using Bounds = Bounds2D;
    static Bounds BoundsOf(const Collider2D& collider) { return collider.WorldShape().Bounds(); }
    static bool Empty(const Collider2D& collider) { return collider.WorldShape().Empty(); }
    static bool Touch(const Collider2D& a, const Collider2D& b) { return a.WorldShape().Overlaps(b.WorldShape()); }
    static bool HearsTriggers(const SceneObject& object) { return Hears<TriggerHandler2D>(object); }
    static bool HearsCollisions(const SceneObject& object) { return Hears<CollisionHandler2D>(object); }
    static void Enter(SceneObject& object, Collider2D& other, bool trigger) {
        trigger ? Tell(object, other, &TriggerHandler2D::OnTriggerEnter2D, "OnTriggerEnter2D")
                : Tell(object, other, &CollisionHandler2D::OnCollisionEnter2D, "OnCollisionEnter2D");
    }
    static void Stay(SceneObject& object, Collider2D& other, bool trigger) {
        trigger ? Tell(object, other, &TriggerHandler2D::OnTriggerStay2D, "OnTriggerStay2D")
                : Tell(object, other, &CollisionHandler2D::OnCollisionStay2D, "OnCollisionStay2D");
    }
    static void Exit(SceneObject& object, Collider2D& other, bool trigger) {
        trigger ? Tell(object, other, &TriggerHandler2D::OnTriggerExit2D, "OnTriggerExit2D")
                : Tell(object, other, &CollisionHandler2D::OnCollisionExit2D, "OnCollisionExit2D");
    }
};

// 3D colliders report triggers only: nothing needs 3D collisions.
struct Notices3D {
    using Collider = Collider3D;
    using Bounds = Bounds3D;
    static Bounds BoundsOf(const Collider3D& collider) { return collider.WorldShape().Bounds(); }
    static bool Empty(const Collider3D& collider) { return collider.WorldShape().Empty(); }
    static bool Touch(const Collider3D& a, const Collider3D& b) { return a.WorldShape().Overlaps(b.WorldShape()); }
    static bool HearsTriggers(const SceneObject& object) { return Hears<TriggerHandler3D>(object); }
    static bool HearsCollisions(const SceneObject&) { return false; }
    static void Enter(SceneObject& object, Collider3D& other, bool) {
        Tell(object, other, &TriggerHandler3D::OnTriggerEnter, "OnTriggerEnter");
    }
    static void Stay(SceneObject& object, Collider3D& other, bool) {
        Tell(object, other, &TriggerHandler3D::OnTriggerStay, "OnTriggerStay");
    }
    static void Exit(SceneObject& object, Collider3D& other, bool) {
        Tell(object, other, &TriggerHandler3D::OnTriggerExit, "OnTriggerExit");
    }
};

template <typename N, typename Pair, typename Key>
void Follow(const std::vector<std::shared_ptr<typename N::Collider>>& colliders, std::map<Key, Pair>& pairs) {
    struct Entry {
        std::shared_ptr<typename N::Collider> collider;
        std::shared_ptr<SceneObject> owner;
        typename N::Bounds bounds;
        bool hearsTriggers, hearsCollisions;
    };
    std::vector<Entry> entries;
    bool anyone = false;
    for (const auto& collider : colliders) {
        auto owner = collider->OwnerRef().Pin();
        if (!owner || N::Empty(*collider)) {
            continue;
        }
        Entry entry{collider, owner, N::BoundsOf(*collider), N::HearsTriggers(*owner), N::HearsCollisions(*owner)};
        anyone = anyone || entry.hearsTriggers || entry.hearsCollisions;
        entries.push_back(std::move(entry));
    }

    // Sweep along x: only boxes that share some x are compared.
    std::map<Key, Pair> touching;
    if (anyone) {
        std::vector<size_t> order(entries.size());
        for (size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
        }
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            if (entries[a].bounds.min.x != entries[b].bounds.min.x) {
                return entries[a].bounds.min.x < entries[b].bounds.min.x;
            }
            return a < b;
        });
        std::vector<size_t> open;
        for (size_t index : order) {
            const Entry& next = entries[index];
            std::erase_if(open, [&](size_t other) { return entries[other].bounds.max.x < next.bounds.min.x; });
            for (size_t other : open) {
                const Entry& earlier = entries[other];
                if (earlier.owner == next.owner || !earlier.bounds.Overlaps(next.bounds)) {
                    continue;
                }
                const bool trigger = earlier.collider->IsTrigger() || next.collider->IsTrigger();
                const bool heard = trigger ? earlier.hearsTriggers || next.hearsTriggers
                                           : earlier.hearsCollisions || next.hearsCollisions;
                if (!heard || !N::Touch(*earlier.collider, *next.collider)) {
                    continue;
                }
                const bool earlierFirst = earlier.collider->Sequence() < next.collider->Sequence();
                const Entry& a = earlierFirst ? earlier : next;
                const Entry& b = earlierFirst ? next : earlier;
                touching[{a.collider->Sequence(), b.collider->Sequence()}] =
                    Pair{a.collider, b.collider, a.owner, b.owner, trigger};
            }
            open.push_back(index);
        }
    }

    // The new state is kept before anyone hears of it, so a handler that asks again sees it.
    std::map<Key, Pair> before = std::move(pairs);
    pairs = touching;
    for (auto& [key, pair] : before) {
        auto now = touching.find(key);
        if (now == touching.end() || now->second.trigger != pair.trigger) {
            N::Exit(*pair.firstOwner, *pair.second, pair.trigger);
            N::Exit(*pair.secondOwner, *pair.first, pair.trigger);
        }
    }
    for (auto& [key, pair] : touching) {
        auto then = before.find(key);
        const bool continuing = then != before.end() && then->second.trigger == pair.trigger;
        if (continuing) {
            N::Stay(*pair.firstOwner, *pair.second, pair.trigger);
            N::Stay(*pair.secondOwner, *pair.first, pair.trigger);
        } else {
            N::Enter(*pair.firstOwner, *pair.second, pair.trigger);
            N::Enter(*pair.secondOwner, *pair.first, pair.trigger);
        }
    }
}

} // namespace

void ContactTracker::Step(const std::vector<std::shared_ptr<Collider2D>>& colliders2D,
                          const std::vector<std::shared_ptr<Collider3D>>& colliders3D) {
    Follow<Notices2D>(colliders2D, pairs2D);
    Follow<Notices3D>(colliders3D, pairs3D);
}

} // namespace Engine
