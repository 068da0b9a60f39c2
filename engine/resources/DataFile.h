#pragma once

#include "engine/core/Node.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Reads an authored data file (YAML) into a tree that remembers its lines. A malformed file gives nothing and
/// `error` names the file, the line and what was wrong.
std::optional<Node> ReadDataFile(const std::filesystem::path& file, std::string& error);
std::optional<Node> ReadDataText(std::string_view text, const std::string& origin, std::string& error);

} // namespace Engine
