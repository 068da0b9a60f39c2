/*
 * Enters the grid and the size fitter in the engine's type registry under the names given as
 * strings.
 */
#include "framework/interaction/layout/LayoutTypes.h"

#include "engine/core/TypeBuilder.h"
#include "framework/interaction/layout/FullSizeFitter.h"
#include "framework/interaction/layout/OrlimGrid.h"

namespace OrlimGame {

void RegisterLayoutTypes(Engine::TypeRegistry& types) {
    types.Register<OrlimGrid>("OrlimGrid");
    types.Register<FullSizeFitter>("FullSizeFitter");
}

} // namespace OrlimGame
