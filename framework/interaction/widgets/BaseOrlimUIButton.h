#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/scene/CallList.h"
#include "framework/interaction/input/OrlimUIInput.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace OrlimGame {

class BaseOrlimButtonEffect;

/// A button pressed through its 2D or 3D collider: it keeps hover, pressed and disabled flags, shows the one of
/// highest priority through OnSetStateHandle, raises its event lists and drives its button effects.
class BaseOrlimUIButton : public OrlimUIInput {
public:
    enum class State : int32_t { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

    Engine::CallList onClick;
    Engine::CallList onPressDown;
    Engine::CallList onPressUp;
    Engine::CallList onHoverIn;
    Engine::CallList onHoverOut;
    bool mInitDone = false;
    int32_t buttonState = 0;
    State mBtnState = State::Normal;
    /// Missing (not merely empty) means: every effect on the button's own object, collected at set-up.
    std::optional<std::vector<Engine::Ref<BaseOrlimButtonEffect>>> buttonEffects;

    /// The button whose event list runs at this moment; empty otherwise.
    static Engine::Ref<BaseOrlimUIButton> Current();

    /// Off with the component; else on with an enabled 3D collider, else as its 2D collider is; off with neither.
    bool isEnabled() const;
    void SetIsEnabled(bool value);

    void OnHover(bool over) { OnHover(over, true); }
    void OnPress(bool pressed) { OnPress(pressed, true); }
    void ChangeState(State state, bool immediate);
    void AddState(State state, bool immediate);
    void RemoveState(State state, bool immediate);
    bool HasState(State state) const;
    void CleanState(bool immediate);
    void OnUpdateState(bool immediate) { OnUpdateState(immediate, false); }
    void OnUpdateState(bool immediate, bool force);
    /// Shows a press of a quarter of a second without a pointer; effects and event lists are left alone.
    void FakeDown();

    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

    static void Describe(Engine::TypeBuilder<BaseOrlimUIButton>& type);

protected:
    virtual void OnSetStateHandle(State /*state*/, bool /*immediate*/) {}
    void OnEnable() override;
    void OnInit();

private:
    void OnHover(bool over, bool raise);
    void OnPress(bool pressed, bool raise);
    void Raise(const Engine::CallList& list);
    std::vector<Engine::Ref<BaseOrlimButtonEffect>> LiveEffects() const;
    Engine::Task<> FakePress();

    Engine::Routine fakePress;
};

constexpr auto DescribeEnum(BaseOrlimUIButton::State) {
    using S = BaseOrlimUIButton::State;
    return std::array{std::pair{"Normal", S::Normal}, std::pair{"Hover", S::Hover}, std::pair{"Pressed", S::Pressed},
                      std::pair{"Disabled", S::Disabled}};
}

} // namespace OrlimGame
