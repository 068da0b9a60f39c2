#pragma once

#include "engine/core/Type.h"

#include <typeindex>

namespace Quarrow {

/// Marks a field whose value is some subclass of `targetType`, for the inspector's field drawer; nothing reads it
/// while the game runs.
class SubClassAttribute : public Engine::FieldAttribute {
public:
    SubClassAttribute(std::type_index targetType, bool allowAbstract)
        : targetType(targetType), allowAbstract(allowAbstract) {}

    std::type_index targetType;
    bool allowAbstract;
};

} // namespace Quarrow
