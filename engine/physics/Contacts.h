#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

class Collider2D;
class Collider3D;
class Component;
class SceneObject;

/// Which contact handlers a component's class takes, found once per class: a failed cast to a side base costs
/// more than the rest of a step.
class HandlerKinds {
public:
    static constexpr unsigned triggers2D = 1, collisions2D = 2, triggers3D = 4;
    unsigned Of(const Component& component);

private:
    std::unordered_map<const std::type_info*, unsigned> known;
};

/// Follows which colliders touch from one fixed step to the next and delivers the notices of the change. Only
/// pairs that someone hears are followed: one of the two objects has a handler of the pair's kind.
class ContactTracker {
public:
    void Step(const std::vector<std::shared_ptr<Collider2D>>& colliders2D,
              const std::vector<std::shared_ptr<Collider3D>>& colliders3D);

private:
    /// Held until the pair has parted, so that its exit can still name a collider switched off or destroyed.
    template <typename C>
    struct Pair {
        std::shared_ptr<C> first, second;
        std::shared_ptr<SceneObject> firstOwner, secondOwner;
        bool trigger = false;
    };
    using Key = std::pair<uint64_t, uint64_t>;

    std::map<Key, Pair<Collider2D>> pairs2D;
    std::map<Key, Pair<Collider3D>> pairs3D;
    HandlerKinds kinds;
};

} // namespace Engine
