/*
 * Forwards pointer events to calls set up as data. Each handler passes its own event type to
 * Execute, which searches the shared list of entries and invokes the matching callbacks. The
 * event's details are dropped on the way, so a callback learns that something happened but not
 * where or with which button.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/core/TypeBuilder.h"

namespace Engine {

void EventTriggerEntry::Describe(TypeBuilder<EventTriggerEntry>& type) {
    type.Field("eventID", &EventTriggerEntry::eventID).Field("callback", &EventTriggerEntry::callback);
}

void EventTrigger::Execute(EventTriggerType id) const {
    // By index: a call may add entries, which would move the list.
    for (size_t i = 0; i < triggers.size(); ++i) {
        // Several entries may share a type; they run in list order, and with no match nothing
        // happens.
        if (triggers[i].eventID == id) {
            triggers[i].callback.Invoke();
        }
    }
}

void EventTrigger::OnPointerEnter(const PointerEvent&) {
    Execute(EventTriggerType::PointerEnter);
}
void EventTrigger::OnPointerExit(const PointerEvent&) {
    Execute(EventTriggerType::PointerExit);
}
void EventTrigger::OnPointerDown(const PointerEvent&) {
    Execute(EventTriggerType::PointerDown);
}
void EventTrigger::OnPointerUp(const PointerEvent&) {
    Execute(EventTriggerType::PointerUp);
}
void EventTrigger::OnPointerClick(const PointerEvent&) {
    Execute(EventTriggerType::PointerClick);
}
void EventTrigger::OnInitializePotentialDrag(const PointerEvent&) {
    Execute(EventTriggerType::InitializePotentialDrag);
}
void EventTrigger::OnBeginDrag(const PointerEvent&) {
    Execute(EventTriggerType::BeginDrag);
}
void EventTrigger::OnDrag(const PointerEvent&) {
    Execute(EventTriggerType::Drag);
}
void EventTrigger::OnEndDrag(const PointerEvent&) {
    Execute(EventTriggerType::EndDrag);
}
void EventTrigger::OnDrop(const PointerEvent&) {
    Execute(EventTriggerType::Drop);
}
void EventTrigger::OnScroll(const PointerEvent&) {
    Execute(EventTriggerType::Scroll);
}

// The entries are described by their own type, so the list needs only this one field.
void EventTrigger::Describe(TypeBuilder<EventTrigger>& type) {
    type.Base<Component>().Field("triggers", &EventTrigger::triggers);
}

} // namespace Engine
