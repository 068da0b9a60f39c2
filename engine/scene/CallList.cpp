/*
 * Stores calls by target and method name, and looks the method up afresh each time the list is
 * invoked. Reading a file fills the calls in, and checks each method once its target is resolved.
 * Invoke runs the stored calls first and the run-time listeners after them; a call that fails is
 * logged and the others go on. Copying an object tree redirects the targets through the copy
 * context.
 */
#include "engine/scene/CallList.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

/// The method on the target itself, or, for an object, on the first of its components that has it.
const MethodInfo* Locate(Object& target, const std::string& method, void*& owner) {
    if (auto* component = dynamic_cast<Component*>(&target)) {
        // Methods are found through the type description, so a component without one has none to
        // offer.
        if (!component->Type()) {
            return nullptr;
        }
        // The address to call the method on, in the form the described type expects; it means
        // something only when a method is returned.
        owner = component->Type()->Adjust(*component);
        return component->Type()->FindMethod(method, owner);
    }
    if (auto* object = dynamic_cast<SceneObject*>(&target)) {
        // Components are tried in the order they were added, so with two that have "Open" the
        // earlier one is called.
        for (const auto& component : object->Components()) {
            if (const MethodInfo* found = Locate(*component, method, owner)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace

void CallList::Invoke() const {
    // The list may be changed by the calls it makes, so it runs on a copy.
    const std::vector<StoredCall> snapshot = calls;
    for (const StoredCall& call : snapshot) {
        // The pin keeps the target alive through its own call, even if that call destroys it.
        auto target = call.target.Pin();
        if (!target || target->IsDestroyed()) {
            // A target that is gone is normal at run time and is passed over without an error.
            continue;
        }
        void* owner = nullptr;
        const MethodInfo* method = Locate(*target, call.method, owner);
        if (!method) {
            Log::Error("{}: no method \"{}\" to call", target->Label(), call.method);
            continue;
        }
        try {
            ReadContext context;
            // A null argument pointer means that none was authored.
            method->call(owner, call.argument ? &*call.argument : nullptr, context);
        } catch (const std::exception& error) {
            Log::Error("{} in {}: {}", target->Label(), call.method, error.what());
        }
    }
    // A listener that raises ends only its own call.
    listeners.CallEach(
        [](const std::exception& error) { Log::Error("a listener of a call list failed: {}", error.what()); });
}

void Codec<CallList>::Read(const Node& node, CallList& value, ReadContext& context) {
    // Cleared first, so a null or malformed node leaves an empty list, not the previous calls.
    value.Calls().clear();
    if (node.IsNull()) {
        return;
    }
    if (!node.IsList()) {
        context.Error(node, "expected a list of calls, like [{target: ./Door, method: Open}]");
        return;
    }
    // Sized once, because the callbacks below keep references to the elements; growing the vector
    // later would leave them dangling. A rejected entry stays as an empty call, which Invoke
    // passes over.
    value.Calls().resize(node.Items().size());
    for (size_t i = 0; i < node.Items().size(); ++i) {
        const Node& item = node.Items()[i];
        const Node* target = item.Find("target");
        const Node* method = item.Find("method");
        if (!target || !method || !method->IsScalar()) {
            context.Error(item, "a call needs a target and a method");
            continue;
        }
        for (const auto& [key, unused] : item.Entries()) {
            if (key != "target" && key != "method" && key != "argument") {
                // An unknown key is reported, but the call itself is kept.
                context.Error(item, "a call has no field \"" + key + "\"");
            }
        }
        StoredCall& call = value.Calls()[i];
        call.method = method->Scalar();
        if (const Node* argument = item.Find("argument")) {
            call.argument = *argument;
        }
        // Checked once the target is known: a misspelt method is a fault of the file, not of the moment it runs.
        context.ResolveObject(
            *target, [](const Object& object) { return dynamic_cast<const SceneObject*>(&object) != nullptr; },
            [&call, &context, &item](std::shared_ptr<Object> object) {
                // The call, context and item are captured by reference, so all three must outlive
                // this callback.
                call.target = Ref<Object>(object);
                void* owner = nullptr;
                const MethodInfo* found = object ? Locate(*object, call.method, owner) : nullptr;
                // With no object there is nothing to check the method against, so no second error
                // is added here.
                if (object && !found) {
                    context.Error(item, "the target has no method \"" + call.method + "\"");
                } else if (found && call.argument && !found->takesArgument) {
                    context.Error(item, "the method \"" + call.method + "\" takes no argument");
                }
            });
    }
}

Node Codec<CallList>::Write(const CallList& value) {
    Node list = Node::List();
    for (const StoredCall& call : value.Calls()) {
        Node entry = Node::Map();
        entry.Set("method", Node::Text(call.method));
        if (call.argument) {
            entry.Set("argument", *call.argument);
        }
        list.Add(std::move(entry));
    }
    return list;
}

void Codec<CallList>::Copy(const CallList& from, CallList& to, const CopyContext& context) {
    // Only the authored calls are copied; listeners added at run time stay with the original.
    to.Calls() = from.Calls();
    for (StoredCall& call : to.Calls()) {
        // A target that no longer exists is left as it was.
        if (auto target = call.target.Pin()) {
            call.target = Ref<Object>(context.Map(target));
        }
    }
}

} // namespace Engine
