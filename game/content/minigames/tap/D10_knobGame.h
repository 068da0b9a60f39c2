#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/content/minigames/tap/ClickableGameItem.h"
#include "game/core/progress/MiniGame.h"

#include <vector>

namespace Engine {
class SceneObject;
}

namespace Quarrow {

/// A knob of eight positions, an eighth of a turn apart; a click turns it on by one.
class D10_btn : public ClickableGameItem {
public:
    Engine::Ref<Engine::SceneObject> icon;
    int isOn = 0;

    /// Turns the icon to position `v` over half a second, the short way, and keeps `v`.
    void SetState(int v);
    /// One tap without the pointer: the next position, 7 going round to 0.
    void ChangeState();

    /// The icon's local z angle, the property its turn moves.
    float IconAngle() const;
    void SetIconAngle(float degrees);

    static void Describe(Engine::TypeBuilder<D10_btn>& type);

protected:
    void OnClicked() override;

private:
    Engine::Tween turning;
};

/// The knob lock: solved when every knob stands at its position.
class D10_knobGame : public SavableMiniGame {
public:
    struct ItemInfo {
        Engine::Ref<D10_btn> itemSelector;
        int correctValue = 0;
        int originValue = 0;

        static void Describe(Engine::TypeBuilder<ItemInfo>& type);
    };
    struct EventName {
        static constexpr const char* OnValueChange = "D10_knobGame_OnValueChange";
    };

    std::vector<ItemInfo> items;

    std::string SaveKey() const override { return "D10_knobGame_Input"; }

    static void Describe(Engine::TypeBuilder<D10_knobGame>& type);

protected:
    bool CanUnlock() override;
    void OnInit() override;
    void OnLoadSaveData(const std::string& text) override;
    std::string GetSaveContent() override;
    void OnAwake() override;
    void OnDestroy() override;
};

} // namespace Quarrow
