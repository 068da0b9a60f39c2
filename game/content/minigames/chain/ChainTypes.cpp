/*
 * Registers the chain-sliding puzzle's classes under fixed text names, with the cell and piece
 * types ahead of the board, the game and the drag area that use them.
 */
#include "game/content/minigames/chain/ChainTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/content/minigames/chain/D12_Game.h"
#include "game/content/minigames/chain/D12_Item.h"
#include "game/content/minigames/chain/D12_ItemList.h"
#include "game/content/minigames/chain/D12_State.h"

namespace Quarrow {

void RegisterChainTypes(Engine::TypeRegistry& types) {
    types.Register<D12_State>("Quarrow.D12_State");
    types.Register<D12_Item>("Quarrow.D12_Item");
    types.Register<D12_ItemList>("Quarrow.D12_ItemList");
    types.Register<D12_Game>("Quarrow.D12_Game");
    types.Register<D12_DragArea>("Quarrow.D12_DragArea");
}

} // namespace Quarrow
