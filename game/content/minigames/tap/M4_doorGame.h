#pragma once

#include "engine/core/Ref.h"
#include "game/content/minigames/tap/ClickableGameItem.h"
#include "game/core/progress/MiniGame.h"

#include <vector>

namespace Engine {
class SpriteRenderer;
}

namespace Quarrow {

/// A switch of the door panel: each press turns it on or off, its light lit while on.
class M4_item : public ClickableGameItem {
public:
    Engine::Ref<Engine::SpriteRenderer> icon;
    bool isOn = false;

    void SetState(bool v);
    /// One tap without the pointer and the bus.
    void ChangeState() { SetState(!isOn); }

    static void Describe(Engine::TypeBuilder<M4_item>& type);

protected:
    void OnClickDown() override;
};

/// The switch door: solved when every switch stands as it should.
class M4_doorGame : public SavableMiniGame {
public:
    struct ItemInfo {
        Engine::Ref<M4_item> itemSelector;
        bool correctValue = false;
        bool originValue = false;

        static void Describe(Engine::TypeBuilder<ItemInfo>& type);
    };
    struct EventName {
        static constexpr const char* OnValueChange = "OnValueChange";
    };

    std::vector<ItemInfo> items;

    std::string SaveKey() const override { return "m4GamePassword_Input"; }

    static void Describe(Engine::TypeBuilder<M4_doorGame>& type);

protected:
    bool CanUnlock() override;
    void OnLoadSaveData(const std::string& text) override;
    std::string GetSaveContent() override;
    void OnAwake() override;
    void OnDestroy() override;
};

} // namespace Quarrow
