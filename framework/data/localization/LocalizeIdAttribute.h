#pragma once

#include "engine/core/Type.h"

#include <string>

namespace OrlimGame {

/// Marks a text field that holds a text id: the inspector offers the primary table's ids, filtered by `filter`
/// and their labels cut to `maxChar` characters.
struct LocalizeIdAttribute : Engine::FieldAttribute {
    std::string filter;
    int maxChar;

    explicit LocalizeIdAttribute(std::string filter = "", int maxChar = 30)
        : filter(std::move(filter)), maxChar(maxChar) {}
};

} // namespace OrlimGame
