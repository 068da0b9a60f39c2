#pragma once

#include "framework/interaction/navigation/OrlimNavigationItem.h"

namespace OrlimGame {

/// A navigation item that is pressed too, and redraws its look from the hover state when it starts and each time it
/// is switched on again.
class BaseNavItem : public OrlimNavigationItem {
public:
    void PressDown() { OnPressDownHandle(); }
    void PressUp() { OnPressUpHandle(); }
    /// Tells the subclass to redraw its look from `IsHover`, with `justNow` false.
    void UpdateHover() { OnHoverChangedHandle(false); }

    static void Describe(Engine::TypeBuilder<BaseNavItem>& type);

protected:
    virtual void OnPressDownHandle() {}
    virtual void OnPressUpHandle() {}
    void OnStart() override;
    void OnEnable() override;
};

} // namespace OrlimGame
