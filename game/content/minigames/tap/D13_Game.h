#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/content/minigames/tap/ClickableGameItem.h"
#include "game/core/progress/MiniGame.h"

#include <vector>

namespace Engine {
class Skeleton;
class SpriteRenderer;
} // namespace Engine

namespace Quarrow {

/// A colour tile: each press paints it the next colour of its cycle.
class D13_Item : public ClickableGameItem {
public:
    Engine::Ref<Engine::SpriteRenderer> icon;
    std::vector<Engine::Color> colors;
    int isOn = 0;

    /// Paints colour `v` of the cycle and keeps `v`.
    void SetState(int v);
    /// One tap without the pointer and the bus: the next colour, going round.
    void ChangeState();

    static void Describe(Engine::TypeBuilder<D13_Item>& type);

protected:
    void OnClickDown() override;
};

/// The colour lock: when every tile shows its colour, its skeleton plays the solve clip and the lock opens.
class D13_Game : public SavableMiniGame {
public:
    struct ItemInfo {
        Engine::Ref<D13_Item> itemSelector;
        int correctValue = 0;
        int originValue = 0;

        static void Describe(Engine::TypeBuilder<ItemInfo>& type);
    };
    struct EventName {
        static constexpr const char* OnValueChange = "D13_Game_OnValueChange";
    };
    /// Once set, the tiles take no more presses.
    static constexpr const char* lockedBy = "D2_miniGame";

    std::vector<ItemInfo> items;
    Engine::Ref<Engine::Skeleton> anime;

    std::string SaveKey() const override { return "D13_Game_Input"; }

    static void Describe(Engine::TypeBuilder<D13_Game>& type);

protected:
    bool CanUnlock() override { return true; }
    void OnInit() override;
    void OnLoadSaveData(const std::string& text) override;
    std::string GetSaveContent() override;
    void OnAwake() override;
    void OnDestroy() override;

private:
    void UnlockGame();
    Engine::Task<> PlaySolved();
};

} // namespace Quarrow
