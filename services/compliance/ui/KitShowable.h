#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "services/compliance/ui/KitTemplates.h"

#include <any>
#include <vector>

namespace OrlimGame::WindowKit {

/// What an opener hands to the part it opens: any values, read by the part that knows them.
using ScreenArgs = std::vector<std::any>;

/// The opening and closing that a kit's screens and message boxes share: it shows and hides its target, runs its
/// hooks and raises the run's four events of `Self`, in that order. Opening an open part and closing a closed one
/// do nothing.
template <typename Self, typename Base>
class Showable : public Base {
public:
    using Event = Engine::Chain<Self&>;

    /// Shown and hidden; the part's own object when left empty.
    Engine::Ref<Engine::SceneObject> target;

    // The events of every part of this kind, for this run.
    static Event& On_ShowingHandle() { return Events().showing; }
    static Event& On_ShowedHandle() { return Events().showed; }
    static Event& On_ClosingHandle() { return Events().closing; }
    static Event& On_ClosedHandle() { return Events().closed; }

    /// Ends as a close ends, whether or not the part is open, without the closing hook and event.
    void SetClose() {
        isOpened = false;
        isShowed = false;
        CloseEnd();
    }

    bool IsOpened() const { return isOpened; }
    bool IsShowed() const { return isShowed; }
    bool IsClosed() const { return isClosed; }
    /// The object to animate.
    virtual Engine::Ref<Engine::SceneObject> TweenTarget() { return Target(); }

protected:
    virtual void OnShowIng(const ScreenArgs& /*args*/) {}
    virtual void OnShowed() {}
    virtual void OnClosing() {}
    virtual void OnClosed() {}

    void Show(const ScreenArgs& args) {
        if (isOpened) {
            return;
        }
        isOpened = true;
        isShowed = false;
        isClosed = false;
        if (auto shown = Target()) {
            shown->SetActive(true);
        }
        OnShowIng(args);
        Raise(On_ShowingHandle());
        isShowed = true;
        OnShowed();
        Raise(On_ShowedHandle());
    }
    void Close() {
        if (!isOpened) {
            return;
        }
        OnClosing();
        Raise(On_ClosingHandle());
        isOpened = false;
        isShowed = false;
        CloseEnd();
    }
    Engine::Ref<Engine::SceneObject> Target() {
        if (!target) {
            target = this->OwnerRef();
        }
        return target;
    }

    bool isOpened = false;
    bool isShowed = false;
    bool isClosed = true;

private:
    struct RunEvents {
        Event showing, showed, closing, closed;
    };
    static RunEvents& Events() { return RunState<RunEvents>(); }

    void CloseEnd() {
        isClosed = true;
        if (auto hidden = Target()) {
            hidden->SetActive(false);
        }
        OnClosed();
        Raise(On_ClosedHandle());
    }
    void Raise(Event& event) {
        // A listener that raises is logged; the others still hear, and the part still reaches its state.
        event.CallEach(
            [this](const std::exception& error) { Engine::Log::Error("{}: {}", this->Label(), error.what()); },
            static_cast<Self&>(*this));
    }
};

} // namespace OrlimGame::WindowKit
