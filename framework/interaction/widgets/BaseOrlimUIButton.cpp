/*
 * Turns pointer events into button state, effect calls and event lists. Each handler drops right
 * and middle mouse events and makes sure set-up has run; hover and press then drive the live
 * effects, change the flags in buttonState and raise their list, in that order, so listeners
 * already see the new state. OnUpdateState reduces the flags to one shown state and tells the
 * subclass through OnSetStateHandle. Clicks touch neither flags nor effects and only raise
 * onClick.
 */
#include "framework/interaction/widgets/BaseOrlimUIButton.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collider3D.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/tools/BitTools.h"
#include "framework/interaction/widgets/BaseOrlimButtonEffect.h"
#include "framework/interaction/widgets/RaisingSlot.h"

namespace OrlimGame {
namespace {

constexpr float fakePressSeconds = 0.25f;

/// State s lives at flag position s, bit s - 1; Normal lands on bit 31, which the shown state never reads.
int Position(BaseOrlimUIButton::State state) {
    return static_cast<int>(state);
}

bool IgnoredButton(const Engine::PointerEvent& event) {
    return OrlimUIInput::IsRightMouse(event) || OrlimUIInput::IsMiddleMouse(event);
}

} // namespace

Engine::Ref<BaseOrlimUIButton> BaseOrlimUIButton::Current() {
    return RaisingSlot<BaseOrlimUIButton>::Current();
}

bool BaseOrlimUIButton::isEnabled() const {
    if (!Enabled()) {
        return false;
    }
    // An enabled 3D collider is enough; a switched-off one leaves the say to the 2D collider.
    auto solid = Owner().GetComponent<Engine::Collider3D>();
    if (solid && solid->Enabled()) {
        return true;
    }
    auto flat = Owner().GetComponent<Engine::Collider2D>();
    return flat && flat->Enabled();
}

// Works through the collider where there is one, the 3D one first; the component's own switch is
// used only without a collider.
void BaseOrlimUIButton::SetIsEnabled(bool value) {
    if (value == isEnabled()) {
        return;
    }
    Engine::Ref<Engine::Collider> collider = Owner().GetComponent<Engine::Collider3D>();
    if (!collider) {
        collider = Owner().GetComponent<Engine::Collider2D>();
    }
    if (!collider) {
        SetEnabled(value);
        return;
    }
    collider->SetEnabled(value);
    // All buttons on this object depend on the same collider, so each of them has to change its
    // state, not just this one.
    for (const auto& button : Owner().GetComponents<BaseOrlimUIButton>()) {
        if (button) {
            button->ChangeState(value ? State::Normal : State::Disabled, false);
        }
    }
}

void BaseOrlimUIButton::ChangeState(State state, bool immediate) {
    // Clearing first leaves the new state as the only flag. A hover flag is lost too, so a button
    // enabled again under the pointer shows Normal until the next enter event.
    buttonState = 0;
    AddState(state, immediate);
}

void BaseOrlimUIButton::AddState(State state, bool immediate) {
    if (HasState(state)) {
        return;
    }
    buttonState = OrlimTool::BitAdd(buttonState, Position(state));
    OnUpdateState(immediate);
}

void BaseOrlimUIButton::RemoveState(State state, bool immediate) {
    if (!HasState(state)) {
        return;
    }
    buttonState = OrlimTool::BitDel(buttonState, Position(state));
    OnUpdateState(immediate);
}

bool BaseOrlimUIButton::HasState(State state) const {
    return OrlimTool::BitCheck(buttonState, Position(state));
}

void BaseOrlimUIButton::CleanState(bool immediate) {
    buttonState = 0;
    OnUpdateState(immediate);
}

// Disabled beats Pressed, which beats Hover. With Hover and Pressed both set the button shows
// Pressed, and removing Pressed brings Hover back without a new enter event.
void BaseOrlimUIButton::OnUpdateState(bool immediate, bool force) {
    State shown = State::Normal;
    if (HasState(State::Disabled)) {
        shown = State::Disabled;
    } else if (HasState(State::Pressed)) {
        shown = State::Pressed;
    } else if (HasState(State::Hover)) {
        shown = State::Hover;
    }
    // The hook runs only when the shown state changes, so a button already at Normal gets no call
    // for Normal unless `force` is set.
    if (shown != mBtnState || force) {
        // Stored before the hook runs, so a state change made inside the hook is compared with the
        // new state.
        mBtnState = shown;
        OnSetStateHandle(shown, immediate);
    }
}

void BaseOrlimUIButton::FakeDown() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    if (!mInitDone) {
        OnInit();
    }
    // Stops the earlier press so that its release can't cut the new one short: presses at 0 s and
    // 0.2 s release once, at 0.45 s.
    if (fakePress) {
        StopRoutine(fakePress);
    }
    fakePress = StartRoutine(FakePress());
}

Engine::Task<> BaseOrlimUIButton::FakePress() {
    // Only the flag is certain to change; while Disabled is set too, the press isn't shown.
    AddState(State::Pressed, true);
    co_await Engine::Delay(fakePressSeconds);
    RemoveState(State::Pressed, true);
}

void BaseOrlimUIButton::OnEnable() {
    OrlimUIInput::OnEnable();
    if (!mInitDone) {
        OnInit();
    }
    if (isEnabled()) {
        OnUpdateState(true);
    } else {
        AddState(State::Disabled, true);
    }
}

// Doesn't check mInitDone itself; the callers do. The effects are collected once, so one added to
// the object later isn't picked up.
void BaseOrlimUIButton::OnInit() {
    mInitDone = true;
    if (!buttonEffects) {
        buttonEffects = Owner().GetComponents<BaseOrlimButtonEffect>();
    }
}

void BaseOrlimUIButton::OnPointerEnter(const Engine::PointerEvent& event) {
    if (IgnoredButton(event)) {
        return;
    }
    if (!mInitDone) {
        OnInit();
    }
    OnHover(true, true);
}

void BaseOrlimUIButton::OnPointerExit(const Engine::PointerEvent& event) {
    if (IgnoredButton(event)) {
        return;
    }
    if (!mInitDone) {
        OnInit();
    }
    OnHover(false, true);
}

void BaseOrlimUIButton::OnPointerDown(const Engine::PointerEvent& event) {
    if (IgnoredButton(event)) {
        return;
    }
    if (!mInitDone) {
        OnInit();
    }
    OnPress(true, true);
}

void BaseOrlimUIButton::OnPointerUp(const Engine::PointerEvent& event) {
    if (IgnoredButton(event)) {
        return;
    }
    if (!mInitDone) {
        OnInit();
    }
    OnPress(false, true);
}

void BaseOrlimUIButton::OnPointerClick(const Engine::PointerEvent& event) {
    // A click that arrives while any button's event list is running is dropped, so click handlers
    // don't nest. Hover and press events have no such guard.
    if (IgnoredButton(event) || Current() || !isEnabled()) {
        return;
    }
    if (!mInitDone) {
        OnInit();
    }
    Raise(onClick);
}

void BaseOrlimUIButton::OnHover(bool over, bool raise) {
    if (!isEnabled()) {
        return;
    }
    for (const auto& effect : LiveEffects()) {
        effect->OnHover(over);
    }
    if (over) {
        AddState(State::Hover, false);
    } else {
        RemoveState(State::Hover, false);
    }
    if (raise) {
        Raise(over ? onHoverIn : onHoverOut);
    }
}

void BaseOrlimUIButton::OnPress(bool pressed, bool raise) {
    if (!isEnabled()) {
        return;
    }
    // Read from the flag because OnPress can also be called without a pointer; on release it
    // decides whether an effect returns to its hovered value or to rest.
    const bool hovered = HasState(State::Hover);
    for (const auto& effect : LiveEffects()) {
        effect->OnPress(pressed, hovered);
    }
    if (pressed) {
        AddState(State::Pressed, false);
    } else {
        RemoveState(State::Pressed, false);
    }
    if (raise) {
        Raise(pressed ? onPressDown : onPressUp);
    }
}

void BaseOrlimUIButton::Raise(const Engine::CallList& list) {
    // Lives until Invoke returns, which is what lets Current() name this button to its listeners
    // and OnPointerClick see a list in progress.
    RaisingSlot<BaseOrlimUIButton>::Scope scope(*this);
    list.Invoke();
}

// Builds a separate list without dead or disabled effects, so the callers' loops don't depend on
// buttonEffects staying unchanged while effects run.
std::vector<Engine::Ref<BaseOrlimButtonEffect>> BaseOrlimUIButton::LiveEffects() const {
    std::vector<Engine::Ref<BaseOrlimButtonEffect>> live;
    if (buttonEffects) {
        for (const auto& effect : *buttonEffects) {
            if (effect && effect->Enabled()) {
                live.push_back(effect);
            }
        }
    }
    return live;
}

} // namespace OrlimGame
