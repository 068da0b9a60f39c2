/*
 * Registers the mini-game component types under their names and checks names against the EMiniGame
 * list.
 */
#include "game/core/progress/ProgressTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/progress/EMiniGame.h"
#include "game/core/progress/MiniGame.h"

#include <algorithm>

namespace Quarrow {

bool IsMiniGameName(std::string_view name) {
    // The EMiniGame value only selects which enum to describe; the name must then equal one of the
    // listed names exactly.
    const auto names = DescribeEnum(EMiniGame{});
    return std::any_of(names.begin(), names.end(), [name](const auto& pair) { return name == pair.first; });
}

void RegisterProgressTypes(Engine::TypeRegistry& types) {
    types.Register<MiniGame>("Quarrow.MiniGame");
    types.Register<SavableMiniGame>("Quarrow.SavableMiniGame");
    types.Register<UnlockGameWhenEnable>("Quarrow.UnlockGameWhenEnable");
}

} // namespace Quarrow
