/*
 * Tells the engine's type system the names under which the scene types' fields are described, and
 * registers the script type.
 */
#include "framework/interaction/skeleton/SkeletonControlTypes.h"

#include "engine/core/TypeBuilder.h"
#include "framework/interaction/skeleton/SkeletonAnimControl.h"

namespace OrlimGame {

void SkeletonController::Describe(Engine::TypeBuilder<SkeletonController>& type) {
    type.Base<Engine::Script>().Field("controlTarget", &SkeletonController::controlTarget);
}

// The kept entity is not described, since Controller builds it from the targets at run time.
void SkAnimData::Describe(Engine::TypeBuilder<SkAnimData>& type) {
    type.Field("target", &SkAnimData::target)
        .Field("skeletonTarget", &SkAnimData::skeletonTarget)
        .Field("anims", &SkAnimData::anims);
}

void RegisterSkeletonControlTypes(Engine::TypeRegistry& types) {
    types.Register<SkeletonController>("SkeletonController");
}

} // namespace OrlimGame
