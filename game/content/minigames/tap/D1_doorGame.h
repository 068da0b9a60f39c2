#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/content/minigames/tap/ClickableGameItem.h"
#include "game/core/progress/MiniGame.h"

#include <glm/glm.hpp>

#include <vector>

namespace OrlimGame {
class OrlimWrapView;
}

namespace Quarrow {

/// One code wheel: an endless strip of digits under a window, rolled up one digit height at a time.
class D1_WrapArea : public OrlimGame::BaseObject {
public:
    Engine::Ref<OrlimGame::OrlimWrapView> wrapView;
    bool _busy = false;
    float _progress = 0;
    glm::vec3 _startPos{0};
    glm::vec3 _targetPos{0};

    /// Starts rolling one digit on; refused, giving false, while a roll runs.
    bool Roll();
    /// Shows digit `n` at once and tells the game, as at the end of a roll.
    void SetValue(int n);

    float Progress() const { return _progress; }
    void SetProgress(float value);

    static void Describe(Engine::TypeBuilder<D1_WrapArea>& type);

private:
    void FinishRoll();

    Engine::Tween rolling;
};

/// The button under a code wheel: a press rolls its wheel and counts its digit on.
class D1_btn : public ClickableGameItem {
public:
    Engine::Ref<D1_WrapArea> clickWrapArea;
    int _number = 0;

    int Number() const { return _number; }
    void SetNumber(int number);
    /// One tap without the pointer: the wheel rolls and the digit counts on, unless the wheel is rolling.
    void ChangeState();

    static void Describe(Engine::TypeBuilder<D1_btn>& type);

protected:
    void OnClickDown() override;
};

/// The door's code lock: solved when every wheel shows its digit of the code.
class D1_doorGame : public SavableMiniGame {
public:
    struct ItemInfo {
        Engine::Ref<D1_btn> numberSelector;
        int correctValue = 0;
        int originValue = 0;

        static void Describe(Engine::TypeBuilder<ItemInfo>& type);
    };
    struct EventName {
        static constexpr const char* OnValueChange = "D1_doorGame_OnValueChange";
    };

    std::vector<ItemInfo> items;

    std::string SaveKey() const override { return "D1_doorGame_Password_Input"; }

    static void Describe(Engine::TypeBuilder<D1_doorGame>& type);

protected:
    bool CanUnlock() override;
    void OnLoadSaveData(const std::string& text) override;
    std::string GetSaveContent() override;
    void OnAwake() override;
    void OnDestroy() override;

private:
    void OnValueChange();

    /// While the wheels are restored one by one, their changes wait for one check at the end.
    bool restoring = false;
};

} // namespace Quarrow
