/*
 * Attaches a listener to an object on demand and passes its pointer events to handlers added by
 * code. Each override calls the trigger's own version first and then Raise with the matching
 * chain, so the trigger's entries run before the handlers.
 */
#include "framework/interaction/input/UIEventListener.h"

#include "engine/scene/SceneObject.h"

namespace OrlimGame {

Engine::Ref<UIEventListener> UIEventListener::Get(Engine::SceneObject& object) {
    // An existing listener is reused, so repeated calls add their handlers to the same chains.
    if (auto listener = object.GetComponent<UIEventListener>()) {
        return listener;
    }
    return object.AddComponent<UIEventListener>();
}

Engine::Ref<UIEventListener> UIEventListener::Get(const Engine::Ref<Engine::SceneObject>& object) {
    // The reference is followed without a check, so it must not be empty.
    return Get(*object);
}

void UIEventListener::Raise(const VoidDelegate& handlers, const Engine::PointerEvent& event) {
    // An event without handlers stops here. Otherwise the handlers get the owner as well, so one
    // handler can serve several objects and tell them apart.
    if (!handlers.Empty()) {
        handlers(OwnerRef(), event);
    }
}

void UIEventListener::OnPointerClick(const Engine::PointerEvent& event) {
    // Without this call the trigger's own entries for the event would not run; the same holds for
    // the overrides below.
    EventTrigger::OnPointerClick(event);
    Raise(onClick, event);
}

void UIEventListener::OnPointerEnter(const Engine::PointerEvent& event) {
    EventTrigger::OnPointerEnter(event);
    Raise(onHoverIn, event);
}

void UIEventListener::OnPointerExit(const Engine::PointerEvent& event) {
    EventTrigger::OnPointerExit(event);
    Raise(onHoverOut, event);
}

void UIEventListener::OnPointerDown(const Engine::PointerEvent& event) {
    EventTrigger::OnPointerDown(event);
    Raise(onPressDown, event);
}

void UIEventListener::OnPointerUp(const Engine::PointerEvent& event) {
    EventTrigger::OnPointerUp(event);
    Raise(onPressUp, event);
}

void UIEventListener::OnBeginDrag(const Engine::PointerEvent& event) {
    EventTrigger::OnBeginDrag(event);
    Raise(onDragStart, event);
}

void UIEventListener::OnDrag(const Engine::PointerEvent& event) {
    EventTrigger::OnDrag(event);
    Raise(onDrag, event);
}

void UIEventListener::OnEndDrag(const Engine::PointerEvent& event) {
    EventTrigger::OnEndDrag(event);
    Raise(onDragEnd, event);
}

} // namespace OrlimGame
