/*
 * Register makes a TypeInfo, hands T::Describe a builder over it, and files the result in the
 * registry's list and two maps. The builder turns member pointers into callbacks that take the
 * object as void* and cast it to T, so an owner must be the address of the T itself, not of one of
 * its bases. The order of calls counts: a marker comes after its field, and an ordinary base is
 * registered before the types derived from it.
 */
#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Type.h"

#include <stdexcept>

namespace Engine {

/// Describes a class once: its base, its fields and the methods that can be called by name. Loading, copying,
/// records and calls by name all read this description.
template <typename T>
class TypeBuilder {
public:
    TypeBuilder(TypeInfo& info, const TypeRegistry* registry) : info(info), registry(registry) {}

    template <typename B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        if constexpr (DescribedRecord<B>) {
            // Shares no ownership: the aliasing constructor with an empty owner gives a pointer
            // that never deletes, so the description must outlive this info.
            info.base = std::shared_ptr<const TypeInfo>(std::shared_ptr<const TypeInfo>(), &RecordDescription<B>());
        } else {
            info.base = registry ? registry->Find<B>() : nullptr;
            if (!info.base) {
                throw std::logic_error("a base type must be registered before the types derived from it");
            }
        }
        // Going through T lets the compiler shift the address: with B placed 16 bytes into T, the
        // result is owner plus 16.
        info.toBase = [](void* owner) -> void* { return static_cast<B*>(static_cast<T*>(owner)); };
        return *this;
    }

    template <typename F, typename C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Field(std::string name, F C::* member) {
        // The member pointer is captured by value and may belong to a base C of T.
        info.fields.push_back(FieldInfo{
            std::move(name),
            [member](void* owner, const Node& data, ReadContext& context) {
                Codec<F>::Read(data, static_cast<T*>(owner)->*member, context);
            },
            [member](const void* owner) { return Codec<F>::Write(static_cast<const T*>(owner)->*member); },
            [member](const void* from, void* to, const CopyContext& context) {
                Codec<F>::Copy(static_cast<const T*>(from)->*member, static_cast<T*>(to)->*member, context);
            },
        });
        return *this;
    }

    /// Puts a marker on the field described last.
    template <typename A>
        requires std::is_base_of_v<FieldAttribute, A>
    TypeBuilder& Attribute(A attribute) {
        if (info.fields.empty()) {
            throw std::logic_error("a field attribute follows the field it marks");
        }
        info.fields.back().attributes.push_back(std::make_shared<const A>(std::move(attribute)));
        return *this;
    }

    template <typename C, typename R>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Method(std::string name, R (C::*method)()) {
        // The false marks a method without an argument: the node is ignored, and a returned value
        // is dropped.
        info.methods.push_back(MethodInfo{std::move(name), false, [method](void* owner, const Node*, ReadContext&) {
                                              (static_cast<T*>(owner)->*method)();
                                          }});
        return *this;
    }

    template <typename C, typename R, typename A>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Method(std::string name, R (C::*method)(A)) {
        info.methods.push_back(
            MethodInfo{std::move(name), true, [method](void* owner, const Node* argument, ReadContext& context) {
                           // A local without the parameter's const and reference, to read into.
                           // With no node it stays value-initialised, so an int parameter receives
                           // 0. It ends with the call, so the method must not keep a reference to
                           // it.
                           std::remove_cvref_t<A> value{};
                           if (argument) {
                               Codec<std::remove_cvref_t<A>>::Read(*argument, value, context);
                           }
                           (static_cast<T*>(owner)->*method)(value);
                       }});
        return *this;
    }

private:
    TypeInfo& info;
    // May be null; Base then accepts only described records and throws for other types.
    const TypeRegistry* registry;
};

template <typename T>
const TypeInfo& TypeRegistry::Register(std::string name) {
    // Filled in full before it is filed below, so a throw from Describe leaves the list and maps
    // as they were.
    auto info = std::make_shared<TypeInfo>();
    info->name = name;
    info->type = typeid(T);
    if constexpr (std::is_base_of_v<Object, T>) {
        info->fromObject = [](Object* object) -> void* { return static_cast<T*>(object); };
    }
    // Abstract types and those without a default constructor are still registered, but get no
    // create function.
    if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info->create = [] { return std::static_pointer_cast<Object>(std::make_shared<T>()); };
    }
    TypeBuilder<T> builder(*info, this);
    if constexpr (requires { T::Describe(builder); }) {
        T::Describe(builder);
    }
    if (info->base && !info->toBase) {
        throw std::logic_error("type " + name + " has a base without a conversion");
    }
    // A later registration of the same name or type replaces the earlier one.
    std::erase_if(types, [&](const auto& type) { return type->name == name || type->type == info->type; });
    types.push_back(info);
    byName[name] = info;
    byType[info->type] = info;
    return *info;
}

} // namespace Engine
