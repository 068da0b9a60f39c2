#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/interface/windows/WindowBase.h"

#include <glm/vec2.hpp>

#include <functional>
#include <memory>

namespace Engine {
class RectTransform;
}

namespace Quarrow {

/// The design the three collection pop-ups share: a bar that slides down from above the top edge, stays two
/// seconds and slides back, one queued message after another; the window closes when its queue is empty. The
/// three take turns, so that a piece and an achievement found together are told one after the other. Without
/// the backdrop: the scene stays usable.
class PopWindowBase : public WindowBase {
public:
    /// Starts the next message unless one is showing here or in another pop-up; closes the window when there is
    /// nothing left.
    void Check();

    bool IsModal() const override { return false; }
    bool Busy() const { return _busy; }
    bool Initialized() const { return _initialized; }

protected:
    /// `what` names the pop-up in the log.
    explicit PopWindowBase(const char* what);

    void OnInitialize() override;
    /// The bar that slides, from the window's parts.
    virtual Engine::Ref<Engine::RectTransform> FetchBar() = 0;
    virtual bool QueueEmpty() const = 0;
    /// Takes the head of the queue and starts its show routine.
    virtual void ShowNext() = 0;
    /// The show routine around what `fill` puts on the bar. A failure is logged and the queue goes on.
    Engine::Task<> Show(std::function<void()> fill);

    glm::vec2 _showPos{0};
    glm::vec2 _hidePos{0};
    bool _busy = false;
    bool _initialized = false;

private:
    Engine::Task<> Slide(float y);
    Engine::Ref<Engine::RectTransform> bar;
    const char* what;
};

} // namespace Quarrow
