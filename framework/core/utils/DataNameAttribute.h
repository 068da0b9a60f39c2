#pragma once

#include <string>
#include <utility>

namespace OrlimGame {

/// The name under which a field's data is shown or stored, attached to the field by the code that lists it.
struct DataNameAttribute {
    explicit DataNameAttribute(std::string name) : Name(std::move(name)) {}

    std::string Name;
};

} // namespace OrlimGame
