#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace OrlimGame {

/// The skeleton reached through a component field: the field's object's skeleton (world or interface), found on
/// first use and kept. An empty field becomes the asking component itself, so its own object is searched.
struct SkeletonLookup {
    static Engine::Ref<Engine::Component> Find(Engine::Component& self, Engine::Ref<Engine::Component>& skAnim,
                                               Engine::Ref<Engine::Component>& kept);
    /// Drops the kept skeleton's controller with its callbacks; for the destroy hooks.
    static void Release(const Engine::Ref<Engine::Component>& kept);
};

} // namespace OrlimGame
