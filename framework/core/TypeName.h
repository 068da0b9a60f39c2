#pragma once

#include <string>
#include <typeinfo>

namespace OrlimGame {

/// A readable name of a C++ type, for messages: "int", "std::string", "OrlimGame::PuzzleDragArgs".
std::string TypeName(const std::type_info& type);
/// The same without namespaces, template arguments kept: "PuzzleDragArgs", "Box<OrlimGame::Lid>".
std::string SimpleTypeName(const std::type_info& type);

} // namespace OrlimGame
