/*
 * Holds the one hovered navigation item of a run and passes moves on to it. A move asks that item
 * for its neighbour, and the item calls back into SetHover with the result. The hover field is
 * changed before anyone is told, so handlers that ask IsHover get the new answer.
 */
#include "framework/interaction/navigation/OrlimNavigationControl.h"

#include "framework/core/RunState.h"

namespace OrlimGame {

OrlimNavigationControl& OrlimNavigationControl::Instance() {
    return *RunState::Of().Single<OrlimNavigationControl>();
}

bool OrlimNavigationControl::IsHover(const Engine::Ref<OrlimNavigationItem>& item) const {
    return item && item == currentHoverItem;
}

void OrlimNavigationControl::SetHover(const Engine::Ref<OrlimNavigationItem>& item) {
    // A search that found no neighbour passes an empty item, and the hover then stays where it
    // was.
    if (!item || IsHover(item)) {
        return;
    }
    // Raises the control's event even when nothing was hovered, so a first hover raises it twice
    // as well.
    CleanHover();
    currentHoverItem = item;
    item->Internal_HoverStateChanged();
    NotifityNavigationChanged();
}

void OrlimNavigationControl::CleanHover() {
    // Kept aside because the field must be empty before the old item is told; its IsHover would
    // otherwise still be true.
    auto previous = currentHoverItem;
    currentHoverItem.Reset();
    if (previous) {
        previous->Internal_HoverStateChanged();
    }
    NotifityNavigationChanged();
}

void OrlimNavigationControl::ExitItem(const Engine::Ref<OrlimNavigationItem>& item) {
    // By identity, so that an item on its way out, already marked destroyed, still gives the hover back.
    if (item.Exists() && item == currentHoverItem) {
        currentHoverItem.Reset();
        NotifityNavigationChanged();
    }
}

void OrlimNavigationControl::MoveLeft() {
    // A local copy, because the move may reset currentHoverItem while the item's own method is
    // still running.
    if (auto item = currentHoverItem) {
        item->Internal_MoveLeft();
    }
}

void OrlimNavigationControl::MoveRight() {
    if (auto item = currentHoverItem) {
        item->Internal_MoveRight();
    }
}

void OrlimNavigationControl::MoveUp() {
    if (auto item = currentHoverItem) {
        item->Internal_MoveUp();
    }
}

void OrlimNavigationControl::MoveDown() {
    if (auto item = currentHoverItem) {
        item->Internal_MoveDown();
    }
}

void OrlimNavigationControl::Move(bool left, bool right, bool up, bool down) {
    if (left) {
        MoveLeft();
    } else if (right) {
        MoveRight();
    } else if (up) {
        MoveUp();
    } else if (down) {
        MoveDown();
    }
}

void OrlimNavigationControl::Move(OrlimDirection direction) {
    if (auto item = currentHoverItem) {
        item->Internal_Move(direction);
    }
}

void OrlimNavigationControl::NotifityNavigationChanged() {
    if (!OnNavigationChanged.Empty()) {
        OnNavigationChanged();
    }
}

} // namespace OrlimGame
