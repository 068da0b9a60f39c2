#pragma once

#include "engine/core/Ref.h"
#include "game/content/minigames/tap/ClickableGameItem.h"
#include "game/core/progress/MiniGame.h"

#include <vector>

namespace Engine {
class SceneObject;
}

namespace Quarrow {

/// A dot of the box's panels: each click shows or hides it.
class P6_4Item : public ClickableGameItem {
public:
    bool isOn = false;
    Engine::Ref<Engine::SceneObject> dot;

    void SetState(bool v);
    /// One tap without the pointer and the bus.
    void ChangeState() { SetState(!isOn); }

    static void Describe(Engine::TypeBuilder<P6_4Item>& type);

protected:
    void OnClicked() override;
};

/// The box of dot panels: it opens when every dot of every panel is as it should be.
class p6_4Game : public SavableMiniGame {
public:
    struct ItemInfo {
        Engine::Ref<P6_4Item> itemSelector;
        bool correctValue = false;
        bool originValue = false;

        static void Describe(Engine::TypeBuilder<ItemInfo>& type);
    };
    struct PanelInfo {
        std::vector<ItemInfo> items;

        static void Describe(Engine::TypeBuilder<PanelInfo>& type);
    };
    struct EventName {
        static constexpr const char* OnValueChange = "OnValueChange";
    };

    std::vector<PanelInfo> panels;

    std::string SaveKey() const override { return "p6_4GamePassword_Input"; }

    static void Describe(Engine::TypeBuilder<p6_4Game>& type);

protected:
    bool CanUnlock() override;
    void OnLoadSaveData(const std::string& text) override;
    std::string GetSaveContent() override;
    void OnAwake() override;
    void OnDestroy() override;
};

} // namespace Quarrow
