/*
 * Lists the fields of the event records and of `Vec3` for the type registry, each as a name paired
 * with its member, so a renamed member can keep its registered name.
 */
#include "game/core/flow/GameArgs.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/flow/Vec3.h"

namespace Quarrow {

void UserPropArgs::Describe(Engine::TypeBuilder<UserPropArgs>& type) {
    type.Field("propID", &UserPropArgs::propID).Field("isDestroyProp", &UserPropArgs::isDestroyProp);
}

void EnterLevelArgs::Describe(Engine::TypeBuilder<EnterLevelArgs>& type) {
    type.Field("levelName", &EnterLevelArgs::levelName).Field("isFirstEnter", &EnterLevelArgs::isFirstEnter);
}

void Vec3::Describe(Engine::TypeBuilder<Vec3>& type) {
    type.Field("x", &Vec3::x).Field("y", &Vec3::y).Field("z", &Vec3::z);
}

} // namespace Quarrow
