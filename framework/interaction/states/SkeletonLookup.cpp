/*
 * Resolves a component field to a skeleton and caches it in the caller's own fields, which Find
 * takes by reference and writes.
 */
#include "framework/interaction/states/SkeletonLookup.h"

#include "engine/scene/SceneObject.h"
#include "engine/skeleton/CanvasSkeleton.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/interaction/skeleton/SkeletonAnimControl.h"

namespace OrlimGame {

Engine::Ref<Engine::Component> SkeletonLookup::Find(Engine::Component& self, Engine::Ref<Engine::Component>& skAnim,
                                                    Engine::Ref<Engine::Component>& kept) {
    if (!skAnim) {
        skAnim = Engine::Ref<Engine::Component>(&self);
    }
    // Once kept is set, later changes to skAnim have no effect. A failed search leaves it empty,
    // so the next call searches again.
    if (!kept) {
        const Engine::SceneObject& holder = skAnim->Owner();
        if (auto world = holder.GetComponent<Engine::Skeleton>()) {
            kept = world;
        } else if (auto canvas = holder.GetComponent<Engine::CanvasSkeleton>()) {
            kept = canvas;
        }
    }
    return kept;
}

void SkeletonLookup::Release(const Engine::Ref<Engine::Component>& kept) {
    // Nothing was found if this is empty, so there is no controller to remove.
    if (kept) {
        SkeletonAnimControl::Remove(kept);
    }
}

} // namespace OrlimGame
