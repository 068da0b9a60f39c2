#pragma once

#include "engine/core/Object.h"
#include "framework/core/EventCenter.h"

#include <memory>
#include <string>

namespace OrlimGame {

/// The base of most framework objects: an object with its own private event center, for its own life-cycle events.
/// Made with Engine::Make, so that listeners can hold it weakly.
class EventDispatcher : public Engine::Object {
public:
    EventDispatcher() : eventCenter(std::make_unique<EventCenter>()) {}

    void AddListener(const std::string& eventName, EventHandle<> handle) {
        eventCenter->AddListener(eventName, std::move(handle));
    }
    template <typename T>
    void AddListener(const std::string& eventName, EventHandle<T> handle) {
        eventCenter->AddListener(eventName, std::move(handle));
    }
    void RemoveListener(const std::string& eventName, const EventHandle<>& handle) {
        eventCenter->RemoveListener(eventName, handle);
    }
    template <typename T>
    void RemoveListener(const std::string& eventName, const EventHandle<T>& handle) {
        eventCenter->RemoveListener(eventName, handle);
    }
    void DispatchEvent(const std::string& eventName) { eventCenter->PostEvent(eventName); }
    template <typename T>
    void DispatchEvent(const std::string& eventName, const T& value) {
        eventCenter->PostEvent(eventName, value);
    }
    void RemoveEvent(const std::string& eventName) { eventCenter->RemoveEvent(eventName); }
    void RemoveAllEvent() { eventCenter->RemoveAllEvent(); }
    const EventCenter& Events() const { return *eventCenter; }

private:
    std::unique_ptr<EventCenter> eventCenter;
};

} // namespace OrlimGame
