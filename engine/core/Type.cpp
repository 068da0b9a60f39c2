/*
 * Supplies the default answers of a ReadContext, which refuse objects and assets, and the searches
 * over described types. Those walk from the most derived type up its bases, moving the owner
 * pointer with toBase so that it fits the type that declared the member. TypeRegistry looks types
 * up by name or C++ type, and gives null for unknown ones.
 */
#include "engine/core/Type.h"

#include "engine/core/Log.h"

namespace Engine {

void ReadContext::Error(const Node& at, const std::string& message) {
    ++errors;
    Log::Error("{}: {}", at.Where(), message);
}

void ReadContext::ResolveObject(const Node& at, std::function<bool(const Object&)>,
                                std::function<void(std::shared_ptr<Object>)> assign) {
    // Null and an empty scalar both mean no object and are not errors.
    if (!at.IsNull() && !(at.IsScalar() && at.Scalar().empty())) {
        Error(at, "a reference to an object can't be read here");
    }
    // Called after an error too, so the target receives null in either case.
    assign(nullptr);
}

std::shared_ptr<Object> ReadContext::LoadAsset(const Node& at, std::type_index) {
    // Stricter than ResolveObject: an empty scalar is an error here as well.
    if (!at.IsNull()) {
        Error(at, "an asset can't be loaded here");
    }
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* type = this; type; type = type->base.get()) {
        // The second test also matches a separate description of the same C++ type. A type is
        // itself, so DerivedFrom includes the base when it is registered.
        if (type == &other || type->type == other.type) {
            return true;
        }
    }
    return false;
}

void TypeInfo::ForEachField(void* owner, const std::function<void(const FieldInfo&, void*)>& visit) const {
    if (base) {
        base->ForEachField(toBase(owner), visit);
    }
    for (const FieldInfo& field : fields) {
        visit(field, owner);
    }
}

// The nearest declaration wins over one of the same name in a base, while ForEachField visits
// both. The owner is changed even when nothing is found, ending at the topmost base, so a caller
// that needs the original pointer must keep a copy.
const FieldInfo* TypeInfo::FindField(std::string_view field, void*& owner) const {
    for (const TypeInfo* type = this; type; type = type->base.get()) {
        for (const FieldInfo& candidate : type->fields) {
            if (candidate.name == field) {
                return &candidate;
            }
        }
        if (type->base) {
            owner = type->toBase(owner);
        }
    }
    return nullptr;
}

// Moves the owner just as FindField does, also on failure.
const MethodInfo* TypeInfo::FindMethod(std::string_view method, void*& owner) const {
    for (const TypeInfo* type = this; type; type = type->base.get()) {
        for (const MethodInfo& candidate : type->methods) {
            if (candidate.name == method) {
                return &candidate;
            }
        }
        if (type->base) {
            owner = type->toBase(owner);
        }
    }
    return nullptr;
}

std::shared_ptr<const TypeInfo> TypeRegistry::Find(std::string_view name) const {
    auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

std::shared_ptr<const TypeInfo> TypeRegistry::Find(std::type_index type) const {
    auto found = byType.find(type);
    return found == byType.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<const TypeInfo>> TypeRegistry::DerivedFrom(const TypeInfo& base) const {
    std::vector<std::shared_ptr<const TypeInfo>> result;
    for (const auto& type : types) {
        if (type->IsA(base)) {
            result.push_back(type);
        }
    }
    return result;
}

} // namespace Engine
