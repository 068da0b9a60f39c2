#pragma once

#include "engine/core/Ref.h"
#include "framework/core/logic/OrlimComponent.h"

#include <memory>
#include <string>

namespace OrlimGame {

class IUIParam;
class View;

/// A full-screen view or a pop-up window: a logic object shown and closed by a View, with hooks in a fixed order.
/// It posts "SHOW" (with the parameter), "SHOWED", "CLOSE" and "CLOSED" on itself.
class OrlimScreen : public OrlimComponent {
public:
    /// A free tag; the framework only reads it back.
    std::string specialKey;
    /// Whether the scene object survives the close.
    bool isCache = true;

    virtual bool IsCache() const { return isCache; }
    /// Its owning view is showing it, or has shown it and not begun closing.
    bool IsOpen() const;
    bool IsShowed() const;
    /// The view that shows it now; nothing once its closing has begun.
    const Engine::Ref<View>& Owner() const { return _owner; }

    void Internal_Init(const std::shared_ptr<View>& father);
    void Internal_Showing(const std::shared_ptr<IUIParam>& param);
    void Internal_Showed();
    void Internal_Closing();
    void Internal_Closed();
    void Internal_Back();

protected:
    void OnDestroy() override { _owner.Reset(); }
    virtual void OnShowing(const std::shared_ptr<IUIParam>& /*param*/) {}
    virtual void OnShowed() {}
    virtual void OnClosing() {}
    virtual void OnClosed() {}
    virtual void OnBack() {}

private:
    Engine::Ref<View> _owner;
};

/// The base of the game's full-screen views, which the view manager shows one at a time.
class OrlimView : public OrlimScreen {};

} // namespace OrlimGame
