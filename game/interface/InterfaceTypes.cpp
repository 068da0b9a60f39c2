#include "game/interface/InterfaceTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/interface/widgets/LanguageItem.h"

namespace Quarrow {

void RegisterInterfaceTypes(Engine::TypeRegistry& types) {
    types.Register<LanguageItem>("Quarrow.LanguageItem");
}

} // namespace Quarrow
