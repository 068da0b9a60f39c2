/*
 * Looks up, posts and removes events by name. An event holds one chain of a single argument shape,
 * and the map may not exist yet, so each lookup or removal tests for it first.
 */
#include "framework/core/EventCenter.h"

namespace OrlimGame {

EventCenter::Entry* EventCenter::Find(const std::string& eventName) {
    if (!eventHandles) {
        return nullptr;
    }
    auto found = eventHandles->find(eventName);
    return found == eventHandles->end() ? nullptr : &found->second;
}

void EventCenter::PostEvent(const std::string& eventName) {
    Entry* entry = Find(eventName);
    if (!entry || !Live(*entry)) {
        return;
    }
    if (auto* plain = ChainOf<>(*entry)) {
        // Runs a copy, so a listener may remove this event, and with it the stored chain, during
        // the call.
        auto chain = *plain;
        chain();
    } else if (auto* any = ChainOf<AnyValue>(*entry)) {
        auto chain = *any;
        // Listeners that take a value get an empty one, since this overload carries none.
        chain(AnyValue());
    } else {
        // Reached when the listeners take some other shape, for example an int.
        throw EventShapeError(fmt::format("事件{}包含着不同类型的委托", eventName));
    }
}

void EventCenter::RemoveEvent(const std::string& eventName) {
    if (eventHandles) {
        eventHandles->erase(eventName);
    }
}

void EventCenter::RemoveAllEvent() {
    if (eventHandles) {
        eventHandles->clear();
    }
}

size_t EventCenter::ListenerCount(const std::string& eventName) const {
    if (!eventHandles) {
        return 0;
    }
    auto found = eventHandles->find(eventName);
    return found == eventHandles->end() || !found->second.chain ? 0 : found->second.count(found->second.chain.get());
}

} // namespace OrlimGame
