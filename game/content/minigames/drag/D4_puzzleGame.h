#pragma once

#include "engine/core/Ref.h"
#include "game/content/minigames/drag/D4_Blocks.h"
#include "game/core/progress/MiniGame.h"

#include <string>
#include <vector>

namespace Quarrow {

/// The block puzzle of Dawnmere: solved when no block touches another and each shows its own colour. The blocks'
/// places are saved, their colours are not.
class D4_puzzleGame : public SavableMiniGame {
public:
    std::vector<Engine::Ref<D4_Item>> items;

    std::string SaveKey() const override { return "D1Game_Input"; }
    /// The check, after every drag and tap of a block.
    void OnDragEnd();

    static void Describe(Engine::TypeBuilder<D4_puzzleGame>& type);

protected:
    bool CanUnlock() override;
    void OnInit() override;
    void OnUnlock() override;
    void OnLoadSaveData(const std::string& text) override;
    std::string GetSaveContent() override;
    void OnDestroy() override;
};

} // namespace Quarrow
