#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/tween/Tween.h"
#include "game/content/minigames/tap/ClickableGameItem.h"
#include "game/core/progress/MiniGame.h"

#include <vector>

namespace Engine {
class Skeleton;
class SpriteRenderer;
} // namespace Engine

namespace Quarrow {

/// A flipping tile: a press on a tile that is on turns it off and flips every tile linked to it.
class D11_Item : public ClickableGameItem {
public:
    /// Its object is shown while the tile is on.
    Engine::Ref<Engine::SpriteRenderer> icon;
    bool isOn = false;
    std::vector<Engine::Ref<D11_Item>> items;
    /// A flip is playing.
    bool isOnTween = false;

    /// Flips the tile over to `v`: half a turn, the face changing at its middle.
    void SetState(bool v);
    /// Shows `v` at once, without a turn.
    void SetValue(bool v);
    /// One tap without the pointer and the bus: this tile off, each linked tile over.
    void ChangeState();

    float FlipAngle() const { return flipAngle; }
    void SetFlipAngle(float degrees);

    static void Describe(Engine::TypeBuilder<D11_Item>& type);

protected:
    void OnClickDown() override;

private:
    void FlipHalfway();
    void FlipDone();
    void ShowIcon(bool on);

    float flipAngle = 0;
    Engine::Tween flipping;
};

class D11_Game;

/// Puts every tile of its game back as it started.
class D11_ResetBtn : public ClickableGameItem {
public:
    Engine::Ref<D11_Game> d11_Game;

    /// Resets as a press on the button does.
    void OnClick();

    static void Describe(Engine::TypeBuilder<D11_ResetBtn>& type);

protected:
    void OnClickDown() override;
};

/// The tile board: each group of tiles needs so many of them on (or off), and when every group has its count the
/// lock turns open.
class D11_Game : public SavableMiniGame {
public:
    struct ItemInfo {
        Engine::Ref<D11_Item> itemSelector;
        bool originValue = false;

        static void Describe(Engine::TypeBuilder<ItemInfo>& type);
    };
    struct MinItemInfo {
        /// Shown while the group is right; may be missing.
        Engine::Ref<Engine::SpriteRenderer> icon;
        std::vector<Engine::Ref<D11_Item>> items;
        /// Count the tiles that are off instead.
        bool isFalse = false;
        int correctValue = 0;
        /// The group's count at the last check.
        int originValue = 0;

        static void Describe(Engine::TypeBuilder<MinItemInfo>& type);
    };
    struct EventName {
        static constexpr const char* OnValueChange = "OnValueChange";
    };

    std::vector<ItemInfo> items;
    Engine::Ref<Engine::Skeleton> _graphic;
    std::vector<MinItemInfo> minItems;
    std::string soundId;

    std::string SaveKey() const override { return "D11_Game_Input"; }
    /// Every group's mark off and every tile back to its start value, without a turn.
    void Reset();

    static void Describe(Engine::TypeBuilder<D11_Game>& type);

protected:
    bool CanUnlock() override { return true; }
    void OnLoadSaveData(const std::string& text) override;
    std::string GetSaveContent() override;
    void OnAwake() override;
    void OnDestroy() override;

private:
    void ValueChange();
    Engine::Task<> PlaySolved();
};

} // namespace Quarrow
