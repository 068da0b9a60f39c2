#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/interaction/lists/OrlimDirection.h"
#include "framework/interaction/navigation/OrlimNavigationItem.h"

namespace OrlimGame {

/// The run's one holder of the hovered navigation item: hover changes and moves between items go through it.
class OrlimNavigationControl {
public:
    using NavigationChanged = Engine::Chain<>;

    /// Made on first use and kept for the run.
    static OrlimNavigationControl& Instance();

    /// Raised at every change of the hover, twice for a move: once with nothing hovered, once with the new item.
    NavigationChanged OnNavigationChanged;

    const Engine::Ref<OrlimNavigationItem>& CurrentHoverItem() const { return currentHoverItem; }
    /// The hovered item's object's component of type T; nothing without a hovered item.
    template <typename T>
    Engine::Ref<T> GetHoverItem() const;
    bool IsHover(const Engine::Ref<OrlimNavigationItem>& item) const;

    /// The old item is told with nothing hovered, the new one with itself hovered; the control's event follows
    /// each. Nothing for a missing item or the one already hovered.
    void SetHover(const Engine::Ref<OrlimNavigationItem>& item);
    void CleanHover();
    /// Drops the hover of `item`, when it has it, telling only the control's listeners.
    void ExitItem(const Engine::Ref<OrlimNavigationItem>& item);

    void MoveLeft();
    void MoveRight();
    void MoveUp();
    void MoveDown();
    /// The first move whose flag is set, in the order left, right, up, down.
    void Move(bool left, bool right, bool up, bool down);
    void Move(OrlimDirection direction);
    void NotifityNavigationChanged();

private:
    Engine::Ref<OrlimNavigationItem> currentHoverItem;
};

template <typename T>
Engine::Ref<T> OrlimNavigationControl::GetHoverItem() const {
    const OrlimNavigationItem* item = currentHoverItem.TryGet();
    return item ? item->Owner().template GetComponent<T>() : Engine::Ref<T>();
}

} // namespace OrlimGame
