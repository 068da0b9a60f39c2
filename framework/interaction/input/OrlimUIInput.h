#pragma once

#include "engine/core/Ref.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/PointerHandlers.h"
#include "framework/core/BaseObject.h"

#include <glm/glm.hpp>

namespace OrlimGame {

/// What a selection event carries: the object that has the selection.
struct BaseEventData {
    Engine::Ref<Engine::SceneObject> selectedObject;
};

enum class MoveDirection { Left, Up, Right, Down, None };

/// A move of the selection, from keys or a stick.
struct AxisEventData : BaseEventData {
    glm::vec2 moveVector{0};
    MoveDirection moveDir = MoveDirection::None;
};

/// The base of every pointer-driven component of the framework and of the game's clickable objects: each pointer
/// event of its object becomes a hook of the same name, empty here, for subclasses to override.
///
/// The selection hooks (OnUpdateSelected and the five after it) take no part in pointer events: the engine has no
/// keyboard or pad navigation, so only code that moves a selection of its own calls them.
class OrlimUIInput : public BaseObject,
                     public Engine::PointerEnterHandler,
                     public Engine::PointerExitHandler,
                     public Engine::PointerDownHandler,
                     public Engine::PointerUpHandler,
                     public Engine::PointerClickHandler,
                     public Engine::InitializePotentialDragHandler,
                     public Engine::BeginDragHandler,
                     public Engine::DragHandler,
                     public Engine::EndDragHandler,
                     public Engine::DropHandler,
                     public Engine::ScrollHandler {
public:
    void OnPointerEnter(const Engine::PointerEvent&) override {}
    void OnPointerExit(const Engine::PointerEvent&) override {}
    void OnPointerDown(const Engine::PointerEvent&) override {}
    void OnPointerUp(const Engine::PointerEvent&) override {}
    void OnPointerClick(const Engine::PointerEvent&) override {}
    void OnInitializePotentialDrag(const Engine::PointerEvent&) override {}
    void OnBeginDrag(const Engine::PointerEvent&) override {}
    void OnDrag(const Engine::PointerEvent&) override {}
    void OnEndDrag(const Engine::PointerEvent&) override {}
    void OnDrop(const Engine::PointerEvent&) override {}
    void OnScroll(const Engine::PointerEvent&) override {}
    virtual void OnUpdateSelected(const BaseEventData&) {}
    virtual void OnSelect(const BaseEventData&) {}
    virtual void OnDeselect(const BaseEventData&) {}
    virtual void OnMove(const AxisEventData&) {}
    virtual void OnSubmit(const BaseEventData&) {}
    virtual void OnCancel(const BaseEventData&) {}

    static bool IsLeftMouse(const Engine::PointerEvent& event) { return event.button == 0; }
    static bool IsRightMouse(const Engine::PointerEvent& event) { return event.button == 1; }
    static bool IsMiddleMouse(const Engine::PointerEvent& event) { return event.button == 2; }

    static void Describe(Engine::TypeBuilder<OrlimUIInput>& type);
};

} // namespace OrlimGame
