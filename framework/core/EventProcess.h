#pragma once

#include "engine/core/Ref.h"
#include "framework/core/EventDispatcher.h"

#include <string>

namespace OrlimGame {

/// Waits for one event of a dispatcher and forwards it to a callback, once when `autoDispose` is set. The dispatcher
/// holds it through its listener for as long as it listens, so nobody else needs to.
template <typename... Args>
class EventProcess : public Engine::Object {
    static_assert(sizeof...(Args) <= 1, "a dispatcher carries no argument or one");

public:
    static std::shared_ptr<EventProcess> Create(EventDispatcher& dispatcher, std::string eventName,
                                                EventHandle<Args...> callback, bool autoDispose) {
        auto process = Engine::Make<EventProcess>();
        process->dispatcher = Engine::Ref<EventDispatcher>(&dispatcher);
        process->eventName = std::move(eventName);
        process->callback = std::move(callback);
        process->autoDispose = autoDispose;
        // The listener owns the process; the process keeps only an equal, weak one to take it out again.
        process->handler = EventHandle<Args...>::Bind(process.get(), &EventProcess::OnEvent);
        dispatcher.AddListener(process->eventName, EventHandle<Args...>::Owning(process, &EventProcess::OnEvent));
        return process;
    }

    /// Leaves the dispatcher and forgets the callback; a second call does nothing.
    void Destroy() {
        auto owner = dispatcher.Pin();
        if (!owner) {
            return;
        }
        // Leaving the dispatcher may drop the last owner of this process.
        auto self = shared_from_this();
        dispatcher.Reset();
        callback = {};
        owner->RemoveListener(eventName, handler);
    }

private:
    void OnEvent(Args... value) {
        auto call = callback;
        if (autoDispose) {
            Destroy();
        }
        if (call) {
            call(value...);
        }
    }

    Engine::Ref<EventDispatcher> dispatcher;
    std::string eventName;
    EventHandle<Args...> callback;
    EventHandle<Args...> handler;
    bool autoDispose = false;
};

} // namespace OrlimGame
