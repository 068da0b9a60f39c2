#pragma once

namespace Engine {

struct PointerEvent;

// Components take these as extra bases to hear the pointer. An event goes to the nearest object, from the one hit
// up through its parents, that has an enabled handler of its kind, and there to every such handler.

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    /// The pointer came over the object or one of its children.
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Goes to the object that took the press, wherever the pointer is let go.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A press let go over the same object; also after a drag of that object.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// At the press, to the object that would be dragged: before any drag begins.
class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(const PointerEvent& event) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

/// Having one makes an object draggable; each move of the pointer while dragging.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

/// A drag let go over the object; the event's `dragged` names what was dropped.
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(const PointerEvent& event) = 0;
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// Plain callbacks of the left button for components on an object whose collider it pressed: down at the press,
/// drag in every frame after while held, up at the release wherever the pointer is. They do not rise to parents.
class MouseHandler {
public:
    virtual ~MouseHandler() = default;
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
};

} // namespace Engine
