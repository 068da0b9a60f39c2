/*
 * Turns left-button pointer events into a virtual hook followed by the attached handlers, and
 * switches the object's collider off while a prop is held. The two prop events drive the collider
 * through _hold and _flag: the first hold saves the enabled state and the cancel puts it back.
 * ClickTrigger builds on the press hook to turn its triggers on.
 */
#include "game/core/scene/clickables/Clickable.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Visitor.h"
#include "game/core/flow/EventConst.h"

namespace Quarrow {

using OrlimGame::Visitor;

void Clickable::OnStart() {
    OrlimUIInput::OnStart();
    // Fetched before the listeners are added, since both of them use it. An object without a
    // collider still tracks _hold.
    _collider2D = Owner().GetComponent<Engine::Collider2D>();
    Visitor::EventCenter().AddListener(
        EventConst::HoldProp, OrlimGame::EventHandle<OrlimGame::AnyValue>(Engine::Bind(this, &Clickable::OnHoldProp)));
    Visitor::EventCenter().AddListener(EventConst::CancelHoldProp,
                                       OrlimGame::EventHandle<>(Engine::Bind(this, &Clickable::OnCancelHoldProp)));
}

void Clickable::OnDestroy() {
    OrlimUIInput::OnDestroy();
    // The handles are built from the same object and methods as in OnStart, so they name the same
    // listeners.
    Visitor::EventCenter().RemoveListener(
        EventConst::HoldProp, OrlimGame::EventHandle<OrlimGame::AnyValue>(Engine::Bind(this, &Clickable::OnHoldProp)));
    Visitor::EventCenter().RemoveListener(EventConst::CancelHoldProp,
                                          OrlimGame::EventHandle<>(Engine::Bind(this, &Clickable::OnCancelHoldProp)));
}

void Clickable::OnHoldProp(OrlimGame::AnyValue) {
    // A second hold must not save the state again. With an enabled collider the first hold stores
    // true and disables it; a repeat would store false, and the cancel would then leave it
    // disabled.
    if (_hold) {
        return;
    }
    _hold = true;
    if (_collider2D) {
        _flag = _collider2D->Enabled();
        _collider2D->SetEnabled(false);
    }
}

void Clickable::OnCancelHoldProp() {
    if (!_hold) {
        return;
    }
    _hold = false;
    if (_collider2D) {
        // Restores the saved state instead of enabling outright, so a collider that was off before
        // the hold stays off.
        _collider2D->SetEnabled(_flag);
    }
}

void Clickable::OnPointerDown(const Engine::PointerEvent& eventData) {
    if (!IsLeftMouse(eventData)) {
        return;
    }
    // The subclass hook runs before the attached handlers, so they see whatever the hook has
    // changed. Release and click keep the same order.
    OnClickDown();
    if (!OnClickDownEvent.Empty()) {
        OnClickDownEvent(eventData);
    }
}

void Clickable::OnPointerUp(const Engine::PointerEvent& eventData) {
    if (!IsLeftMouse(eventData)) {
        return;
    }
    OnClickUp();
    if (!OnClickUpEvent.Empty()) {
        OnClickUpEvent(eventData);
    }
}

void Clickable::OnPointerClick(const Engine::PointerEvent& eventData) {
    if (!IsLeftMouse(eventData)) {
        return;
    }
    OnClick();
    if (!OnClickEvent.Empty()) {
        OnClickEvent(eventData);
    }
}

void Clickable::Describe(Engine::TypeBuilder<Clickable>& type) {
    type.Base<OrlimUIInput>();
}

void ClickTrigger::OnClickDown() {
    Clickable::OnClickDown();
    OrlimGame::OrlimTool::TurnTriggers(triggers, true);
}

void ClickTrigger::Describe(Engine::TypeBuilder<ClickTrigger>& type) {
    type.Base<Clickable>().Field("triggers", &ClickTrigger::triggers);
}

} // namespace Quarrow
