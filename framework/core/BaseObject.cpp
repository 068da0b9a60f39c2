/*
 * Describes BaseObject to the registry as a Script, adding no fields or methods.
 */
#include "framework/core/BaseObject.h"

#include "engine/core/TypeBuilder.h"

namespace OrlimGame {

void BaseObject::Describe(Engine::TypeBuilder<BaseObject>& type) {
    type.Base<Engine::Script>();
}

} // namespace OrlimGame
