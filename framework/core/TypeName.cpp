/*
 * Gets readable type names from the C++ ABI's demangler and cuts namespaces off by tracking angle
 * brackets.
 */
#include "framework/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace OrlimGame {

std::string TypeName(const std::type_info& type) {
    // Demangling would spell out basic_string with its arguments.
    if (type == typeid(std::string)) {
        return "std::string";
    }
    int status = 0;
    // The demangler's buffer comes from malloc, so free must release it.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string SimpleTypeName(const std::type_info& type) {
    std::string name = TypeName(type);
    // The last "::" outside template arguments ends the namespaces.
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<') {
            ++depth;
        } else if (name[i] == '>') {
            --depth;
        } else if (depth == 0 && name[i] == ':' && name[i + 1] == ':') {
            // In "OrlimGame::Box<OrlimGame::Lid>" start becomes 11; the inner "::" lies at depth
            // 1.
            start = i + 2;
        }
    }
    return name.substr(start);
}

} // namespace OrlimGame
