#pragma once

#include "engine/core/Node.h"
#include "engine/core/Object.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

class TypeRegistry;

/// What a reader needs beyond the data: somewhere to report faults, and the means to resolve references to scene
/// objects and to load assets. The scene loader provides a full one; JSON records need only the first.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    virtual void Error(const Node& at, const std::string& message);
    /// Asks for `at` to be resolved to an object accepted by `accepts`, once everything has been read; `assign`
    /// receives it, or null.
    virtual void ResolveObject(const Node& at, std::function<bool(const Object&)> accepts,
                               std::function<void(std::shared_ptr<Object>)> assign);
    virtual std::shared_ptr<Object> LoadAsset(const Node& at, std::type_index type);
    /// Around the reading of each field; a reader that holds back references uses them to let a later value of a
    /// field replace an earlier one.
    virtual void EnterField(const void* /*owner*/, const std::string& /*field*/) {}
    virtual void LeaveField() {}
    /// Stored records (JSON) match a member to a field by name, then by name without regard to case, and skip
    /// members that match no field; authored data matches exactly and reports the rest.
    virtual bool LenientFields() const { return false; }
    int ErrorCount() const { return errors; }

protected:
    int errors = 0;
};

/// Maps the objects of an original tree to their copies, so that copied references point inside the copy.
class CopyContext {
public:
    std::unordered_map<const Object*, std::shared_ptr<Object>> remap;

    std::shared_ptr<Object> Map(const std::shared_ptr<Object>& original) const {
        auto found = remap.find(original.get());
        return found == remap.end() ? original : found->second;
    }
};

/// A marker on a described field, with what the tools that edit the field need to know; the program itself only
/// carries it.
struct FieldAttribute {
    virtual ~FieldAttribute() = default;
};

/// One described field: read from data, written as data, copied.
struct FieldInfo {
    std::string name;
    std::function<void(void* owner, const Node& data, ReadContext& context)> read;
    std::function<Node(const void* owner)> write;
    std::function<void(const void* from, void* to, const CopyContext& context)> copy;
    std::vector<std::shared_ptr<const FieldAttribute>> attributes;

    /// The field's first marker of type A, or null.
    template <typename A>
    const A* Attribute() const {
        for (const auto& attribute : attributes) {
            if (const auto* found = dynamic_cast<const A*>(attribute.get())) {
                return found;
            }
        }
        return nullptr;
    }
};

/// One method that can be called by name with at most one constant argument.
struct MethodInfo {
    std::string name;
    bool takesArgument = false;
    std::function<void(void* owner, const Node* argument, ReadContext& context)> call;
};

/// The description of a class or record: its name, base, fields and callable methods, and how to make one.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::shared_ptr<const TypeInfo> base;
    /// Converts a pointer to this type into a pointer to the base.
    void* (*toBase)(void*) = nullptr;
    std::function<std::shared_ptr<Object>()> create;
    /// Converts an Object of this type to the pointer that its fields expect.
    void* (*fromObject)(Object*) = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    bool IsA(const TypeInfo& other) const;
    void* Adjust(Object& object) const { return fromObject ? fromObject(&object) : &object; }
    /// Fields of the base first, each with the pointer adjusted to the type that declared it.
    void ForEachField(void* owner, const std::function<void(const FieldInfo&, void*)>& visit) const;
    /// The field, searching the bases, with `owner` adjusted for it.
    const FieldInfo* FindField(std::string_view field, void*& owner) const;
    const MethodInfo* FindMethod(std::string_view method, void*& owner) const;
};

/// The registry of described types of a run, by C++ type and by name.
class TypeRegistry {
public:
    template <typename T>
    const TypeInfo& Register(std::string name);

    std::shared_ptr<const TypeInfo> Find(std::string_view name) const;
    std::shared_ptr<const TypeInfo> Find(std::type_index type) const;
    template <typename T>
    std::shared_ptr<const TypeInfo> Find() const {
        return Find(std::type_index(typeid(T)));
    }
    /// Every registered type that is a `base`, in registration order.
    std::vector<std::shared_ptr<const TypeInfo>> DerivedFrom(const TypeInfo& base) const;

private:
    std::vector<std::shared_ptr<TypeInfo>> types;
    std::map<std::string, std::shared_ptr<TypeInfo>, std::less<>> byName;
    std::unordered_map<std::type_index, std::shared_ptr<TypeInfo>> byType;
};

} // namespace Engine
