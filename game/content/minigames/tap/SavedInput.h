#pragma once

#include "engine/core/Node.h"

#include <optional>
#include <string>
#include <vector>

namespace Quarrow {

/// The saved input of a tap panel, a JSON array with one element a selector in item order. The array is read
/// element by element, and an element that is missing, of another kind or out of range stands for nothing, so that
/// its selector takes its start value: a scene changed after the save still loads.
namespace SavedInput {

/// The elements of the text; none for an empty text, and none, with a warning naming the key, for a text that is
/// not a JSON array.
std::vector<Engine::Node> Read(const std::string& text, const std::string& saveKey);
/// A whole number in [min, max], written as a number or as its decimal text.
std::optional<int> IntAt(const std::vector<Engine::Node>& items, size_t index, int min, int max);
std::optional<bool> BoolAt(const std::vector<Engine::Node>& items, size_t index);
/// The elements of an inner array, none when the element is not one.
std::vector<Engine::Node> ListAt(const std::vector<Engine::Node>& items, size_t index);

std::string Write(const std::vector<int>& values);
std::string Write(const std::vector<bool>& values);
std::string Write(const std::vector<std::vector<bool>>& values);

} // namespace SavedInput

} // namespace Quarrow
