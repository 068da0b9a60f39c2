#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Delegate.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// One authored call: a target (an object or a component), a described method, and at most one constant argument.
struct StoredCall {
    Ref<Object> target;
    std::string method;
    std::optional<Node> argument;
};

/// A list of calls set in a scene file, run in order, followed by the listeners added at run time.
///
///     onOpen:
///       - {target: ./Lamp, method: TurnOn}
///       - {target: /Door, method: SetLocked, argument: false}
class CallList {
public:
    void Invoke() const;
    void AddListener(Delegate<void()> listener) { listeners.Add(std::move(listener)); }
    void RemoveListener(const Delegate<void()>& listener) { listeners.Remove(listener); }
    void RemoveAllListeners() { listeners.Clear(); }
    const std::vector<StoredCall>& Calls() const { return calls; }
    std::vector<StoredCall>& Calls() { return calls; }

private:
    std::vector<StoredCall> calls;
    Chain<> listeners;
};

template <>
struct Codec<CallList> {
    static void Read(const Node& node, CallList& value, ReadContext& context);
    static Node Write(const CallList& value);
    static void Copy(const CallList& from, CallList& to, const CopyContext& context);
};

} // namespace Engine
