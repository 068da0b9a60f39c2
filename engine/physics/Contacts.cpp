/*
 * Finds which colliders touch at each step and tells the components on both objects what began,
 * went on or ended. Step runs Follow for 2D and then for 3D, with Notices2D or Notices3D supplying
 * the shape tests and handler calls. Follow gathers the colliders, sweeps for touching pairs and
 * compares them with the pairs kept from the step before. HandlerKinds remembers by type what a
 * component can hear, so that pairs without a listener are dropped before their shapes are tested.
 */
#include "engine/physics/Contacts.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/ContactHandlers.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {
namespace {

// Follow asks this while gathering and Tell asks again on delivery, since handlers called in
// between may have switched components on or off.
bool Hears(const SceneObject& object, HandlerKinds& kinds, unsigned kind) {
    for (const auto& component : object.Components()) {
        if (component->IsActiveAndEnabled() && (kinds.Of(*component) & kind)) {
            return true;
        }
    }
    return false;
}

// H and kind must stand for the same handler: kind picks the components, and the cast to H& throws
// for one that is not an H.
template <typename H, typename C>
void Tell(SceneObject& object, C& other, void (H::*notice)(C&), const char* hook, HandlerKinds& kinds, unsigned kind) {
    if (!Hears(object, kinds, kind)) {
        return;
    }
    // Handlers may add or remove components, so the list is copied and each is asked again before its call.
    const auto components = object.Components();
    for (const auto& component : components) {
        if (!(kinds.Of(*component) & kind) || !component->IsActiveAndEnabled()) {
            continue;
        }
        // Each call has its own try, so a handler that throws does not keep the remaining
        // components from hearing the notice.
        try {
            (dynamic_cast<H&>(*component).*notice)(other);
        } catch (const std::exception& error) {
            Log::Error("{} in {}: {}", component->Label(), hook, error.what());
        } catch (...) {
            Log::Error("{} in {}: an unknown error", component->Label(), hook);
        }
    }
}

// What Follow needs to know about one sort of collider. It uses these members by name, so
// Notices3D has to offer the same ones.
struct Notices2D {
    using Collider = Collider2D;
    using Bounds = Bounds2D;
    static Bounds BoundsOf(const Collider2D& collider) { return collider.WorldShape().Bounds(); }
    static bool Empty(const Collider2D& collider) { return collider.WorldShape().Empty(); }
    static bool Touch(const Collider2D& a, const Collider2D& b) { return a.WorldShape().Overlaps(b.WorldShape()); }
    static unsigned TriggerKind() { return HandlerKinds::triggers2D; }
    static unsigned CollisionKind() { return HandlerKinds::collisions2D; }
    static void Enter(SceneObject& object, Collider2D& other, bool trigger, HandlerKinds& kinds) {
        trigger ? Tell(object, other, &TriggerHandler2D::OnTriggerEnter2D, "OnTriggerEnter2D", kinds, TriggerKind())
                : Tell(object, other, &CollisionHandler2D::OnCollisionEnter2D, "OnCollisionEnter2D", kinds,
                       CollisionKind());
    }
    static void Stay(SceneObject& object, Collider2D& other, bool trigger, HandlerKinds& kinds) {
        trigger
            ? Tell(object, other, &TriggerHandler2D::OnTriggerStay2D, "OnTriggerStay2D", kinds, TriggerKind())
            : Tell(object, other, &CollisionHandler2D::OnCollisionStay2D, "OnCollisionStay2D", kinds, CollisionKind());
    }
    static void Exit(SceneObject& object, Collider2D& other, bool trigger, HandlerKinds& kinds) {
        trigger
            ? Tell(object, other, &TriggerHandler2D::OnTriggerExit2D, "OnTriggerExit2D", kinds, TriggerKind())
            : Tell(object, other, &CollisionHandler2D::OnCollisionExit2D, "OnCollisionExit2D", kinds, CollisionKind());
    }
};

// 3D colliders report triggers only: nothing needs 3D collisions.
struct Notices3D {
    using Collider = Collider3D;
    using Bounds = Bounds3D;
    static Bounds BoundsOf(const Collider3D& collider) { return collider.WorldShape().Bounds(); }
    static bool Empty(const Collider3D& collider) { return collider.WorldShape().Empty(); }
    static bool Touch(const Collider3D& a, const Collider3D& b) { return a.WorldShape().Overlaps(b.WorldShape()); }
    static unsigned TriggerKind() { return HandlerKinds::triggers3D; }
    // A kind of 0 matches no component, so a 3D pair without a trigger is never heard or kept.
    // That is why the notices below can ignore the flag.
    static unsigned CollisionKind() { return 0; }
    static void Enter(SceneObject& object, Collider3D& other, bool, HandlerKinds& kinds) {
        Tell(object, other, &TriggerHandler3D::OnTriggerEnter, "OnTriggerEnter", kinds, TriggerKind());
    }
    static void Stay(SceneObject& object, Collider3D& other, bool, HandlerKinds& kinds) {
        Tell(object, other, &TriggerHandler3D::OnTriggerStay, "OnTriggerStay", kinds, TriggerKind());
    }
    static void Exit(SceneObject& object, Collider3D& other, bool, HandlerKinds& kinds) {
        Tell(object, other, &TriggerHandler3D::OnTriggerExit, "OnTriggerExit", kinds, TriggerKind());
    }
};

// Runs one step for one sort of collider. On entry pairs holds what touched in the last step, on
// return what touches now. The key is the two colliders' sequences, so a collider switched off and
// on between steps forms a new pair: the old one exits and the new one enters.
template <typename N, typename Pair, typename Key>
void Follow(const std::vector<std::shared_ptr<typename N::Collider>>& colliders, std::map<Key, Pair>& pairs,
            HandlerKinds& kinds) {
    struct Entry {
        std::shared_ptr<typename N::Collider> collider;
        std::shared_ptr<SceneObject> owner;
        typename N::Bounds bounds;
        bool hearsTriggers, hearsCollisions;
        bool Listens() const { return hearsTriggers || hearsCollisions; }
    };
    std::vector<Entry> entries;
    bool anyone = false;
    for (const auto& collider : colliders) {
        auto owner = collider->OwnerRef().Pin();
        // Colliders without an owner or an area are left out here, which also makes their earlier
        // pairs come out as parted below.
        if (!owner || N::Empty(*collider)) {
            continue;
        }
        Entry entry{collider, owner, N::BoundsOf(*collider), Hears(*owner, kinds, N::TriggerKind()),
                    N::CollisionKind() != 0 && Hears(*owner, kinds, N::CollisionKind())};
        anyone = anyone || entry.Listens();
        entries.push_back(std::move(entry));
    }

    // Stays empty when nobody listens, so pairs kept from before then count as ended.
    std::map<Key, Pair> touching;
    auto compare = [&](const Entry& earlier, const Entry& next) {
        // The cheap tests come first and the exact shape test last. Colliders on the same object
        // never form a pair.
        if (earlier.owner == next.owner || !earlier.bounds.Overlaps(next.bounds)) {
            return;
        }
        const bool trigger = earlier.collider->IsTrigger() || next.collider->IsTrigger();
        // One listening side is enough to keep the pair; Tell then passes over the side that has
        // no handler.
        const bool heard =
            trigger ? earlier.hearsTriggers || next.hearsTriggers : earlier.hearsCollisions || next.hearsCollisions;
        if (!heard || !N::Touch(*earlier.collider, *next.collider)) {
            return;
        }
        // The sweep meets a pair in order of x, which changes as objects move. Ordering by
        // sequence keeps the key steady: colliders 4 and 9 are always {4, 9}, whichever is further
        // left.
        const bool earlierFirst = earlier.collider->Sequence() < next.collider->Sequence();
        const Entry& a = earlierFirst ? earlier : next;
        const Entry& b = earlierFirst ? next : earlier;
        touching[{a.collider->Sequence(), b.collider->Sequence()}] =
            Pair{a.collider, b.collider, a.owner, b.owner, trigger};
    };
    // Sweep along x: only boxes that share some x are compared, and only pairs with a listener in them. So each
    // box meets the open listeners, and each listener every open box.
    if (anyone) {
        std::vector<size_t> order(entries.size());
        for (size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
        }
        // The index breaks ties, so boxes with the same left edge keep the order of the list,
        // which std::sort alone does not promise.
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            if (entries[a].bounds.min.x != entries[b].bounds.min.x) {
                return entries[a].bounds.min.x < entries[b].bounds.min.x;
            }
            return a < b;
        });
        std::vector<size_t> open, openListeners;
        for (size_t index : order) {
            const Entry& next = entries[index];
            // Left edges only grow along the sweep, so a box closed for this one is closed for all
            // later ones and can be erased for good. With boxes at x 0 to 2, 1 to 3 and 2 to 4,
            // the first is still open at the third, as touching edges do not close it.
            auto closed = [&](size_t other) { return entries[other].bounds.max.x < next.bounds.min.x; };
            std::erase_if(open, closed);
            std::erase_if(openListeners, closed);
            if (next.Listens()) {
                for (size_t other : open) {
                    compare(entries[other], next);
                }
            } else {
                for (size_t other : openListeners) {
                    compare(entries[other], next);
                }
            }
            // Added only after the comparisons, so that a box is never compared with itself.
            open.push_back(index);
            if (next.Listens()) {
                openListeners.push_back(index);
            }
        }
    }

    // The new state is kept before anyone hears of it; steps do not nest, so nothing changes it meanwhile.
    std::map<Key, Pair> before = std::move(pairs);
    pairs = std::move(touching);
    for (auto& [key, pair] : before) {
        auto now = pairs.find(key);
        // A pair that still touches but whose trigger flag has changed exits under the old flag
        // here and enters under the new one below, so each handler type sees a matched enter and
        // exit.
        if (now == pairs.end() || now->second.trigger != pair.trigger) {
            N::Exit(*pair.firstOwner, *pair.second, pair.trigger, kinds);
            N::Exit(*pair.secondOwner, *pair.first, pair.trigger, kinds);
        }
    }
    for (auto& [key, pair] : pairs) {
        auto then = before.find(key);
        // The same test as above seen from the new state: a pair that has just exited because of
        // its flag is entered, not continued. All exits go out before the first enter or stay.
        const bool continuing = then != before.end() && then->second.trigger == pair.trigger;
        if (continuing) {
            N::Stay(*pair.firstOwner, *pair.second, pair.trigger, kinds);
            N::Stay(*pair.secondOwner, *pair.first, pair.trigger, kinds);
        } else {
            N::Enter(*pair.firstOwner, *pair.second, pair.trigger, kinds);
            N::Enter(*pair.secondOwner, *pair.first, pair.trigger, kinds);
        }
    }
}

} // namespace

// typeid gives the component's most derived type, and the answer depends on that type alone, so
// the casts run once per type and the entry never goes stale.
unsigned HandlerKinds::Of(const Component& component) {
    const std::type_info* type = &typeid(component);
    if (auto found = known.find(type); found != known.end()) {
        return found->second;
    }
    // The handlers are separate bases, so each is looked for with its own cast. A component with
    // both 2D handlers gets triggers2D | collisions2D, and callers test single bits of that.
    const unsigned kinds = (dynamic_cast<const TriggerHandler2D*>(&component) ? triggers2D : 0u) |
                           (dynamic_cast<const CollisionHandler2D*>(&component) ? collisions2D : 0u) |
                           (dynamic_cast<const TriggerHandler3D*>(&component) ? triggers3D : 0u);
    known.emplace(type, kinds);
    return kinds;
}

void ContactTracker::Step(const std::vector<std::shared_ptr<Collider2D>>& colliders2D,
                          const std::vector<std::shared_ptr<Collider3D>>& colliders3D) {
    // All 2D notices are delivered before the 3D shapes are read, so whatever those handlers moved
    // already counts in the 3D pass.
    Follow<Notices2D>(colliders2D, pairs2D, kinds);
    Follow<Notices3D>(colliders3D, pairs3D, kinds);
}

} // namespace Engine
