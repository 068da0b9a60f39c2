#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/CallList.h"
#include "engine/scene/Component.h"

#include <array>
#include <utility>
#include <vector>

namespace Engine {

/// The pointer events an event trigger can answer.
enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Scroll,
};

/// One event of a trigger and the calls it runs.
struct EventTriggerEntry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    CallList callback;

    static void Describe(TypeBuilder<EventTriggerEntry>& type);
};

/// Runs calls set in the scene file when the pointer acts on its object: each entry whose event it is, in order.
/// It hears every pointer event, so its object takes presses, clicks and drags.
///
///     EventTrigger: {triggers: [{eventID: pointerClick, callback: [{target: /Door, method: Open}]}]}
class EventTrigger : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public InitializePotentialDragHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public DropHandler,
                     public ScrollHandler {
public:
    std::vector<EventTriggerEntry> triggers;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDrop(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    static void Describe(TypeBuilder<EventTrigger>& type);

private:
    void Execute(EventTriggerType id) const;
};

inline auto DescribeEnum(EventTriggerType) {
    using T = EventTriggerType;
    return std::array{std::pair{"pointerEnter", T::PointerEnter},
                      std::pair{"pointerExit", T::PointerExit},
                      std::pair{"pointerDown", T::PointerDown},
                      std::pair{"pointerUp", T::PointerUp},
                      std::pair{"pointerClick", T::PointerClick},
                      std::pair{"initializePotentialDrag", T::InitializePotentialDrag},
                      std::pair{"beginDrag", T::BeginDrag},
                      std::pair{"drag", T::Drag},
                      std::pair{"endDrag", T::EndDrag},
                      std::pair{"drop", T::Drop},
                      std::pair{"scroll", T::Scroll}};
}

} // namespace Engine
