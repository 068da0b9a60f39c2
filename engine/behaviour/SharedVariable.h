#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

#include <fmt/core.h>

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// A value of a running tree that its tasks share by name. Each tree that runs a file has its own, and they keep
/// their values from one run of the tree to the next.
class SharedVariable {
public:
    explicit SharedVariable(std::string name) : name(std::move(name)) {}
    virtual ~SharedVariable() = default;
    SharedVariable(const SharedVariable&) = delete;
    SharedVariable& operator=(const SharedVariable&) = delete;

    /// Empty for the private value of a task's field that names no variable.
    const std::string& Name() const { return name; }
    /// The type as tree files write it: bool, int, float, text, object or a component type's name.
    virtual std::string TypeName() const = 0;

private:
    std::string name;
};

/// The plain types a variable may hold.
template <typename T>
concept SharedPlain =
    std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, std::string>;

template <SharedPlain T>
constexpr const char* SharedTypeName() {
    if constexpr (std::same_as<T, bool>) {
        return "bool";
    } else if constexpr (std::same_as<T, int>) {
        return "int";
    } else if constexpr (std::same_as<T, float>) {
        return "float";
    } else {
        return "text";
    }
}

template <SharedPlain T>
class ValueVariable final : public SharedVariable {
public:
    using SharedVariable::SharedVariable;
    const T& Value() const { return value; }
    void SetValue(T next) { value = std::move(next); }
    std::string TypeName() const override { return SharedTypeName<T>(); }

private:
    T value{};
};

/// Holds a scene object or a component. Declared as `object` it holds a scene object; declared with a component
/// type it holds a component of that type. Read as another kind it converts as scene references do: an object
/// gives its first component of the kind asked for, a component gives its object.
class ObjectVariable final : public SharedVariable {
public:
    /// `kind` is the component type it holds, or null for a scene object.
    ObjectVariable(std::string name, std::shared_ptr<const TypeInfo> kind)
        : SharedVariable(std::move(name)), kind(std::move(kind)) {}

    const Ref<Object>& Value() const { return value; }
    void SetValue(Ref<Object> next) { value = std::move(next); }
    const std::shared_ptr<const TypeInfo>& Kind() const { return kind; }
    std::string TypeName() const override { return kind ? kind->name : "object"; }
    /// Whether a field that wants `wanted` can read this variable.
    bool Fits(std::type_index wanted, const TypeRegistry& types) const;

    template <typename T>
    Ref<T> As() const {
        if (!value) {
            return {};
        }
        if (auto same = value.template As<T>()) {
            return same;
        }
        if constexpr (std::derived_from<T, Component>) {
            if (auto object = value.template As<SceneObject>()) {
                return object->template GetComponent<T>();
            }
        }
        if constexpr (std::derived_from<SceneObject, T>) {
            if (auto component = value.template As<Component>()) {
                return Ref<T>(component->OwnerRef());
            }
        }
        return {};
    }

private:
    std::shared_ptr<const TypeInfo> kind;
    Ref<Object> value;
};

/// What tree files give the readers of their fields: the variables of the tree, found by name.
class TreeReadContext : public ReadContext {
public:
    /// The variable named `name`, or null, with the fault reported at `at`.
    virtual std::shared_ptr<SharedVariable> FindVariable(const Node& at, std::string_view name) = 0;
    virtual const TypeRegistry& Types() const = 0;
};

/// A task field that either names a variable of its tree (`$name` in the file) or holds a value of its own.
template <typename T>
class Shared {
    static_assert(SharedPlain<T>, "a shared field holds bool, int, float, std::string or a Ref");

public:
    using Variable = ValueVariable<T>;

    Shared() : variable(std::make_shared<Variable>(std::string())) {}
    Shared(T value) : Shared() { variable->SetValue(std::move(value)); }

    const T& Value() const { return variable->Value(); }
    void SetValue(T value) { variable->SetValue(std::move(value)); }
    /// The variable's name, or empty for a value of the field's own.
    const std::string& Name() const { return variable->Name(); }
    bool IsShared() const { return !variable->Name().empty(); }
    const std::shared_ptr<Variable>& Source() const { return variable; }
    /// Names a variable; false when it holds another type.
    bool Bind(const std::shared_ptr<SharedVariable>& shared, const TypeRegistry&) {
        auto typed = std::dynamic_pointer_cast<Variable>(shared);
        if (!typed) {
            return false;
        }
        variable = std::move(typed);
        return true;
    }
    static std::string WantedName() { return SharedTypeName<T>(); }

private:
    std::shared_ptr<Variable> variable;
};

template <typename T>
    requires std::derived_from<T, Object>
class Shared<Ref<T>> {
public:
    using Variable = ObjectVariable;
    using Target = T;

    Shared() : variable(std::make_shared<Variable>(std::string(), nullptr)) {}
    Shared(const Ref<T>& value) : Shared() { SetValue(value); }

    Ref<T> Value() const { return variable->template As<T>(); }
    void SetValue(const Ref<T>& value) { variable->SetValue(Ref<Object>(value)); }
    const std::string& Name() const { return variable->Name(); }
    bool IsShared() const { return !variable->Name().empty(); }
    const std::shared_ptr<Variable>& Source() const { return variable; }
    bool Bind(const std::shared_ptr<SharedVariable>& shared, const TypeRegistry& types) {
        auto typed = std::dynamic_pointer_cast<Variable>(shared);
        if (!typed || !typed->Fits(typeid(T), types)) {
            return false;
        }
        variable = std::move(typed);
        return true;
    }
    static std::string WantedName() { return "an object reference"; }

private:
    std::shared_ptr<Variable> variable;
};

namespace Detail {
/// The variable a `$name` scalar names, reported at `at` when there is none; `escaped` is set for `$$`, which stands
/// for a text that begins with one `$`.
std::shared_ptr<SharedVariable> SharedSource(const Node& at, ReadContext& context, bool& named, Node& escaped);
} // namespace Detail

template <typename T>
struct Codec<Shared<T>> {
    static void Read(const Node& node, Shared<T>& value, ReadContext& context) {
        bool named = false;
        Node escaped;
        auto source = Detail::SharedSource(node, context, named, escaped);
        if (named) {
            if (source && !value.Bind(source, static_cast<TreeReadContext&>(context).Types())) {
                context.Error(node, fmt::format("the variable {} holds {}, and this field wants {}", node.Scalar(),
                                                source->TypeName(), Shared<T>::WantedName()));
            }
            return;
        }
        const Node& data = escaped.IsScalar() ? escaped : node;
        value = Shared<T>();
        if constexpr (SharedPlain<T>) {
            T read = value.Value();
            Codec<T>::Read(data, read, context);
            value.SetValue(std::move(read));
        } else {
            using Target = typename Shared<T>::Target;
            context.ResolveObject(
                data, [](const Object& object) { return dynamic_cast<const Target*>(&object) != nullptr; },
                [variable = value.Source()](std::shared_ptr<Object> object) {
                    variable->SetValue(Ref<Object>(object));
                });
        }
    }
    static Node Write(const Shared<T>& value) {
        if (value.IsShared()) {
            return Node::Text("$" + value.Name());
        }
        if constexpr (std::same_as<T, std::string>) {
            return Node::Text(value.Value().starts_with("$") ? "$" + value.Value() : value.Value());
        } else if constexpr (SharedPlain<T>) {
            return Codec<T>::Write(value.Value());
        } else {
            return Node();
        }
    }
    static void Copy(const Shared<T>& from, Shared<T>& to, const CopyContext& context) {
        if (from.IsShared()) {
            to = from;
            return;
        }
        to = Shared<T>();
        if constexpr (SharedPlain<T>) {
            to.SetValue(from.Value());
        } else {
            auto pinned = from.Source()->Value().Pin();
            to.Source()->SetValue(pinned ? Ref<Object>(context.Map(pinned)) : Ref<Object>());
        }
    }
};

} // namespace Engine
