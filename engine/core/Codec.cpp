/*
 * Turns scalar text into values and back, and walks described types field by field to read, write
 * or copy them. The walks rely on TypeInfo: each level lists its own fields and can move an object
 * pointer to its base, and a field's functions need the pointer for the level that declares it.
 * Faults in the data go to the ReadContext, and reading carries on with the next field.
 */
#include "engine/core/Codec.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Engine {
namespace Detail {

// Whole values lose their fraction: 2.0 gives "2" and 2.5 gives "2.5". The bound of 1e15 keeps the
// cast well inside long long, and infinities and NaN skip it.
std::string FormatNumber(double value) {
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
        return fmt::format("{}", static_cast<long long>(value));
    }
    return fmt::format("{}", value);
}

// Kept apart from the double overload so that the shortest text is chosen for a float: 0.1f gives
// "0.1", where the same value widened to double would need many more digits.
std::string FormatNumber(float value) {
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e7f) {
        return fmt::format("{}", static_cast<long long>(value));
    }
    return fmt::format("{}", value);
}

// std::from_chars does not take a leading plus, so it is dropped first. The whole text must be
// used up: "1.5x" returns false although `value` may already hold 1.5, so callers parse into a
// local.
bool ParseDouble(std::string_view text, double& value) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty();
}

bool ParseInteger(std::string_view text, long long& value) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty();
}

bool ParseBool(std::string_view text, bool& value) {
    if (text == "true" || text == "True" || text == "TRUE") {
        value = true;
        return true;
    }
    if (text == "false" || text == "False" || text == "FALSE") {
        value = false;
        return true;
    }
    return false;
}

bool IsEmptyScalar(const Node& node) {
    return node.IsNull() || (node.IsScalar() && node.Scalar().empty());
}

} // namespace Detail

void Codec<glm::quat>::Read(const Node& node, glm::quat& value, ReadContext& context) {
    // Angles start at zero, so a list of two sets x and y and leaves z at 0 instead of keeping the
    // old rotation.
    glm::vec3 degrees(0);
    if (node.IsScalar()) {
        // A single number turns about z, the usual case in a flat scene.
        Codec<float>::Read(node, degrees.z, context);
    } else {
        Codec<glm::vec3>::Read(node, degrees, context);
    }
    value = glm::quat(glm::radians(degrees));
}

Node Codec<glm::quat>::Write(const glm::quat& value) {
    // The angles may differ from those in the file while describing the same rotation, since
    // several sets of Euler angles can.
    return Codec<glm::vec3>::Write(glm::degrees(glm::eulerAngles(value)));
}

void Codec<Color>::Read(const Node& node, Color& value, ReadContext& context) {
    if (node.IsScalar()) {
        if (auto parsed = Color::Parse(node.Scalar())) {
            value = *parsed;
        } else {
            context.Error(node, "expected a colour: #rrggbb, #rrggbbaa or a colour name");
        }
        return;
    }
    // Starting from the current colour lets a list of three numbers change red, green and blue and
    // keep the alpha.
    glm::vec4 channels(value.r, value.g, value.b, value.a);
    Codec<glm::vec4>::Read(node, channels, context);
    value = {channels.r, channels.g, channels.b, channels.a};
}

Node Codec<Color>::Write(const Color& value) {
    return Codec<glm::vec4>::Write({value.r, value.g, value.b, value.a});
}

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Only the letters A to Z are folded, so the result does not depend on the locale.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

/// The field of that name with a different case, searching the bases, with `owner` adjusted for it.
const FieldInfo* FindFieldIgnoringCase(const TypeInfo& type, std::string_view name, void*& owner) {
    // The most derived level is searched first, so its field wins over a base field of a similar
    // name. `owner` moves with the search and fits the returned field; when nothing is found it
    // has been moved to the root base and must not be used.
    for (const TypeInfo* level = &type; level; level = level->base.get()) {
        for (const FieldInfo& candidate : level->fields) {
            if (SameIgnoringCase(candidate.name, name)) {
                return &candidate;
            }
        }
        if (level->base) {
            owner = level->toBase(owner);
        }
    }
    return nullptr;
}

} // namespace

void ReadFields(const TypeInfo& type, void* owner, const Node& node, ReadContext& context) {
    if (!node.IsMap()) {
        context.Error(node,
                      fmt::format("expected the fields of {} as a map", type.name.empty() ? "a record" : type.name));
        return;
    }
    for (const auto& [name, value] : node.Entries()) {
        void* adjusted = owner;
        const FieldInfo* field = type.FindField(name, adjusted);
        if (!field && context.LenientFields()) {
            // The exact search may have moved the pointer, so the second search starts again from
            // the object itself.
            adjusted = owner;
            field = FindFieldIgnoringCase(type, name, adjusted);
            if (!field) {
                continue;
            }
        }
        if (field) {
            // Entering and leaving bracket the read, so whatever the context does during it can be
            // tied to this object and field.
            context.EnterField(adjusted, field->name);
            field->read(adjusted, value, context);
            context.LeaveField();
        } else {
            context.Error(value,
                          fmt::format("{} has no field \"{}\"", type.name.empty() ? "the record" : type.name, name));
        }
    }
}

Node WriteFields(const TypeInfo& type, const void* owner) {
    Node map = Node::Map();
    type.ForEachField(const_cast<void*>(owner),
                      [&](const FieldInfo& field, void* adjusted) { map.Set(field.name, field.write(adjusted)); });
    return map;
}

void CopyFields(const TypeInfo& type, const void* from, void* to, const CopyContext& context) {
    // Both pointers move to each base in step, so one walk serves both.
    const TypeInfo* current = &type;
    void* source = const_cast<void*>(from);
    void* target = to;
    std::vector<std::tuple<const TypeInfo*, void*, void*>> levels;
    while (current) {
        levels.emplace_back(current, source, target);
        if (current->base) {
            source = current->toBase(source);
            target = current->toBase(target);
        }
        current = current->base.get();
    }
    // Levels were gathered from the derived type upwards and are walked backwards: for C derived
    // from B derived from A, the fields are copied in the order A, B, C.
    for (auto it = levels.rbegin(); it != levels.rend(); ++it) {
        auto [level, levelFrom, levelTo] = *it;
        for (const FieldInfo& field : level->fields) {
            field.copy(levelFrom, levelTo, context);
        }
    }
}

} // namespace Engine
