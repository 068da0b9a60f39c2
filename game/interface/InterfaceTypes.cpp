/*
 * Adds the interface's component types to the registry under fixed text names, so renaming a C++
 * class does not by itself change the name it is registered by.
 */
#include "game/interface/InterfaceTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/interface/screens/CardDragAndScale.h"
#include "game/interface/screens/CardManage.h"
#include "game/interface/widgets/LanguageItem.h"
#include "game/interface/widgets/SkeletonGraphic.h"

namespace Quarrow {

void RegisterInterfaceTypes(Engine::TypeRegistry& types) {
    types.Register<CardDragAndScale>("Quarrow.CardDragAndScale");
    types.Register<CardManage>("Quarrow.CardManage");
    types.Register<LanguageItem>("Quarrow.LanguageItem");
    types.Register<SkeletonGraphic>("Quarrow.SkeletonGraphic");
}

} // namespace Quarrow
