/*
 * Registers WorldText with the type registry under the name "WorldText".
 */
#include "engine/text/TextTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/text/WorldText.h"

namespace Engine {

void RegisterTextTypes(TypeRegistry& types) {
    types.Register<WorldText>("WorldText");
}

} // namespace Engine
