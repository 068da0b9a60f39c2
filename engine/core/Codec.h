/*
 * Converts typed values to and from data nodes and copies them between instances, with the
 * conversion chosen at compile time by the value's type. Each Codec offers static Read, Write and
 * Copy; those for lists, maps and optionals call the codec of their element, so nested types work
 * without further code. Records go through a TypeInfo built from their Describe function and
 * through the field walks. A Read that meets bad data reports it to the ReadContext and does not
 * throw by itself. The CopyContext is passed down through every level because references need it
 * to find their counterpart.
 */
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

#include <fmt/core.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <charconv>
#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// Only the name is needed up to the record concept. The full header is included further down, once
// the codecs are declared, and the bodies that create a builder come after it.
template <typename T>
class TypeBuilder;

/// How one C++ type is read from data, written as data and copied into an instance. Specialised below for the
/// plain types, enumerations with a name table, lists, maps, records, references and assets.
template <typename T, typename = void>
struct Codec;

namespace Detail {
std::string FormatNumber(double value);
std::string FormatNumber(float value);
bool ParseDouble(std::string_view text, double& value);
bool ParseInteger(std::string_view text, long long& value);
bool ParseBool(std::string_view text, bool& value);
bool IsEmptyScalar(const Node& node);
} // namespace Detail

template <>
struct Codec<bool> {
    static void Read(const Node& node, bool& value, ReadContext& context) {
        // ParseBool writes only when it recognises the text, so "yes" or "1" is reported and
        // leaves the old value in place.
        if (!node.IsScalar() || !Detail::ParseBool(node.Scalar(), value)) {
            context.Error(node, "expected true or false");
        }
    }
    static Node Write(bool value) { return Node::Text(value ? "true" : "false", Node::Hint::Bool); }
    static void Copy(const bool& from, bool& to, const CopyContext&) { to = from; }
};

template <typename T>
    requires(std::integral<T> && !std::same_as<T, bool>)
struct Codec<T> {
    static void Read(const Node& node, T& value, ReadContext& context) {
        long long parsed = 0;
        // The text is parsed as long long and then checked against the range of T, so for an 8-bit
        // unsigned type both "300" and "-1" are reported and the value stays as it was. The upper
        // bound is compared as unsigned because the maximum of a 64-bit unsigned type does not fit
        // in long long: cast to it, the bound would become -1 and refuse every positive number.
        if (!node.IsScalar() || !Detail::ParseInteger(node.Scalar(), parsed) ||
            parsed < static_cast<long long>(std::numeric_limits<T>::min()) ||
            (parsed > 0 && static_cast<unsigned long long>(parsed) > std::numeric_limits<T>::max())) {
            context.Error(node, "expected a whole number");
            return;
        }
        value = static_cast<T>(parsed);
    }
    static Node Write(T value) { return Node::Text(std::to_string(value), Node::Hint::Number); }
    static void Copy(const T& from, T& to, const CopyContext&) { to = from; }
};

template <typename T>
    requires std::floating_point<T>
struct Codec<T> {
    static void Read(const Node& node, T& value, ReadContext& context) {
        double parsed = 0;
        if (!node.IsScalar() || !Detail::ParseDouble(node.Scalar(), parsed)) {
            context.Error(node, "expected a number");
            return;
        }
        value = static_cast<T>(parsed);
    }
    // A whole value such as 2.0 is written as the text 2, so the Real hint is what still tells it
    // from an integer.
    static Node Write(T value) { return Node::Text(Detail::FormatNumber(value), Node::Hint::Real); }
    static void Copy(const T& from, T& to, const CopyContext&) { to = from; }
};

template <>
struct Codec<std::string> {
    static void Read(const Node& node, std::string& value, ReadContext& context) {
        // Null means an empty text here, while any other scalar is taken as it is written: 007
        // stays "007" and is not turned into a number.
        if (node.IsNull()) {
            value.clear();
        } else if (node.IsScalar()) {
            value = node.Scalar();
        } else {
            context.Error(node, "expected a text");
        }
    }
    static Node Write(const std::string& value) { return Node::Text(value); }
    static void Copy(const std::string& from, std::string& to, const CopyContext&) { to = from; }
};

/// An enumeration is read by name when a `DescribeEnum(E)` beside it returns its pairs of names and values.
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires { DescribeEnum(E{}); };

// Gives null for a value outside the table, which the codec uses as its test for membership. When
// two names share a value, the first in the table wins. The returned pointer must outlive the
// table that DescribeEnum returns, as a string literal does.
template <typename E>
const char* EnumName(E value) {
    for (const auto& [name, member] : DescribeEnum(E{})) {
        if (member == value) {
            return name;
        }
    }
    return nullptr;
}

// The match is exact, including case, and `value` is left alone when no name fits.
template <typename E>
    requires NamedEnum<E>
bool EnumFromName(std::string_view text, E& value) {
    for (const auto& [name, member] : DescribeEnum(E{})) {
        if (text == name) {
            value = member;
            return true;
        }
    }
    return false;
}

template <typename E>
    requires std::is_enum_v<E>
struct Codec<E> {
    using Underlying = std::underlying_type_t<E>;
    // A name is tried first and a number second, so with a table pairing "Idle" with 0, both
    // "Idle" and "0" give the same member, while "7" is reported if no member has that value. An
    // enumeration without a table can be read by number only and has no such check.
    static void Read(const Node& node, E& value, ReadContext& context) {
        if constexpr (NamedEnum<E>) {
            if (node.IsScalar() && EnumFromName(node.Scalar(), value)) {
                return;
            }
        }
        long long number = 0;
        if (node.IsScalar() && Detail::ParseInteger(node.Scalar(), number)) {
            if constexpr (NamedEnum<E>) {
                // A number must still be one of the members.
                if (!EnumName(static_cast<E>(number))) {
                    context.Error(node, "no member of the enumeration has the value " + node.Scalar());
                    return;
                }
            }
            value = static_cast<E>(number);
            return;
        }
        context.Error(node, "expected the name of a member of the enumeration");
    }
    /// Written as its number, as stored records keep it; read by name or by number.
    static Node Write(E value) { return Node::Text(std::to_string(static_cast<long long>(value)), Node::Hint::Number); }
    static void Copy(const E& from, E& to, const CopyContext&) { to = from; }
};

/// The text of a map's key and back: texts as they are, whole numbers in decimal, enumerations by member name (by
/// number when they have no name table).
template <typename K>
struct MapKey {};

template <>
struct MapKey<std::string> {
    static std::string Text(const std::string& key) { return key; }
    static bool Parse(const std::string& text, std::string& key) {
        key = text;
        return true;
    }
};

// Parsing fails for a number outside the range of K instead of wrapping it, as wrapping could make
// two different texts land on one key. Different spellings of one number, such as "1" and "+1", do
// give the same key.
template <typename K>
    requires(std::integral<K> && !std::same_as<K, bool>)
struct MapKey<K> {
    static std::string Text(K key) { return std::to_string(key); }
    static bool Parse(const std::string& text, K& key) {
        long long parsed = 0;
        if (!Detail::ParseInteger(text, parsed) || parsed < static_cast<long long>(std::numeric_limits<K>::min()) ||
            (parsed > 0 && static_cast<unsigned long long>(parsed) > std::numeric_limits<K>::max())) {
            return false;
        }
        key = static_cast<K>(parsed);
        return true;
    }
};

template <typename E>
    requires std::is_enum_v<E>
struct MapKey<E> {
    static std::string Text(E key) {
        if constexpr (NamedEnum<E>) {
            if (const char* name = EnumName(key)) {
                return name;
            }
        }
        // A value without a name falls back to its number. Parse takes numbers without consulting
        // the table, so such a key can still be read back.
        return std::to_string(static_cast<long long>(key));
    }
    static bool Parse(const std::string& text, E& key) {
        if constexpr (NamedEnum<E>) {
            if (EnumFromName(text, key)) {
                return true;
            }
        }
        long long number = 0;
        if (!Detail::ParseInteger(text, number)) {
            return false;
        }
        key = static_cast<E>(number);
        return true;
    }
};

// Types left with the empty MapKey, such as bool and float, fail this test, so the map codecs
// below do not apply to them.
template <typename K>
concept MapKeyType = requires(const K& key, const std::string& text, K& parsed) {
    { MapKey<K>::Text(key) } -> std::convertible_to<std::string>;
    { MapKey<K>::Parse(text, parsed) } -> std::same_as<bool>;
};

template <int N>
struct Codec<glm::vec<N, float, glm::defaultp>> {
    using Vector = glm::vec<N, float, glm::defaultp>;
    static void Read(const Node& node, Vector& value, ReadContext& context) {
        // A shorter list sets the leading components: a 2D position leaves z alone.
        if (!node.IsList() || node.Items().empty() || node.Items().size() > static_cast<size_t>(N)) {
            context.Error(node, fmt::format("expected a list of up to {} numbers", N));
            return;
        }
        for (size_t i = 0; i < node.Items().size(); ++i) {
            // Components are read in place: [3, 4] read into (0, 0, 5) gives (3, 4, 5), and an
            // entry that is not a number is reported by itself and leaves its component unchanged.
            Codec<float>::Read(node.Items()[i], value[static_cast<int>(i)], context);
        }
    }
    static Node Write(const Vector& value) {
        Node list = Node::List();
        for (int i = 0; i < N; ++i) {
            list.Add(Codec<float>::Write(value[i]));
        }
        return list;
    }
    static void Copy(const Vector& from, Vector& to, const CopyContext&) { to = from; }
};

/// Rotations are written as Euler angles in degrees, as authors think of them.
template <>
struct Codec<glm::quat> {
    static void Read(const Node& node, glm::quat& value, ReadContext& context);
    static Node Write(const glm::quat& value);
    static void Copy(const glm::quat& from, glm::quat& to, const CopyContext&) { to = from; }
};

template <>
struct Codec<Color> {
    static void Read(const Node& node, Color& value, ReadContext& context);
    static Node Write(const Color& value);
    static void Copy(const Color& from, Color& to, const CopyContext&) { to = from; }
};

template <typename T>
struct Codec<std::vector<T>> {
    static void Read(const Node& node, std::vector<T>& value, ReadContext& context) {
        if (node.IsNull()) {
            value.clear();
            return;
        }
        if (!node.IsList()) {
            context.Error(node, "expected a list");
            return;
        }
        // Clearing before resizing makes each element anew, so nothing of the old list shows
        // through: reading [5, null] into the whole numbers [1, 2] gives [5, 0], not [5, 2]. The
        // full size is set before any element is read, so elements do not move while the list
        // fills.
        value.clear();
        value.resize(node.Items().size());
        for (size_t i = 0; i < node.Items().size(); ++i) {
            // An empty entry keeps the element's default.
            if (!node.Items()[i].IsNull()) {
                Codec<T>::Read(node.Items()[i], value[i], context);
            }
        }
    }
    static Node Write(const std::vector<T>& value) {
        Node list = Node::List();
        for (const T& item : value) {
            list.Add(Codec<T>::Write(item));
        }
        return list;
    }
    // Elements are copied one by one instead of by assigning the vector, because references inside
    // them must pass through the context. Elements already in `to` are reused, so an element codec
    // that copies only some members leaves the others as they were.
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CopyContext& context) {
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) {
            Codec<T>::Copy(from[i], to[i], context);
        }
    }
};

template <typename K, typename T>
    requires MapKeyType<K>
struct Codec<std::map<K, T>> {
    static void Read(const Node& node, std::map<K, T>& value, ReadContext& context) {
        if (node.IsNull()) {
            value.clear();
            return;
        }
        if (!node.IsMap()) {
            context.Error(node, "expected a map");
            return;
        }
        // Keys missing from the file must not survive from the earlier value. This comes after the
        // type check, so a node that is not a map leaves the old contents in place.
        value.clear();
        for (const auto& [text, item] : node.Entries()) {
            K key{};
            if (!MapKey<K>::Parse(text, key)) {
                context.Error(item, "\"" + text + "\" is not a key of this map");
                continue;
            }
            // Indexing creates the entry with a default before it is read, so a bad item is
            // reported but its key stays in the map. A key spelt twice, as "1" and "01", reads the
            // second item over the first.
            Codec<T>::Read(item, value[key], context);
        }
    }
    static Node Write(const std::map<K, T>& value) {
        Node map = Node::Map();
        for (const auto& [key, item] : value) {
            map.Set(MapKey<K>::Text(key), Codec<T>::Write(item));
        }
        return map;
    }
    // Keys are taken as they are, and only the items go through the context. Because the target is
    // emptied first, each item starts from its default.
    static void Copy(const std::map<K, T>& from, std::map<K, T>& to, const CopyContext& context) {
        to.clear();
        for (const auto& [key, item] : from) {
            Codec<T>::Copy(item, to[key], context);
        }
    }
};

/// A map whose order shows: written as a map, kept in the order of the file.
template <typename K, typename T>
    requires MapKeyType<K>
struct Codec<std::vector<std::pair<K, T>>> {
    using Map = std::vector<std::pair<K, T>>;
    static void Read(const Node& node, Map& value, ReadContext& context) {
        // Emptied before the type check, unlike the sorted map above: a node of the wrong kind is
        // reported and leaves the list empty.
        value.clear();
        if (node.IsNull()) {
            return;
        }
        if (!node.IsMap()) {
            context.Error(node, "expected a map");
            return;
        }
        value.reserve(node.Entries().size());
        for (const auto& [text, item] : node.Entries()) {
            K key{};
            if (!MapKey<K>::Parse(text, key)) {
                context.Error(item, "\"" + text + "\" is not a key of this map");
                continue;
            }
            // Two texts of one key ("1" and "01") leave the later value in the earlier place.
            auto existing =
                std::find_if(value.begin(), value.end(), [&](const auto& entry) { return entry.first == key; });
            // For the entries "1", "2" and "01" with whole-number keys, the third finds the slot
            // of the first, so the order stays 1, 2. The reference stays good because nothing is
            // added before the item has been read into it.
            auto& slot = existing == value.end() ? value.emplace_back(key, T{}).second : existing->second;
            Codec<T>::Read(item, slot, context);
        }
    }
    static Node Write(const Map& value) {
        Node map = Node::Map();
        for (const auto& [key, item] : value) {
            map.Set(MapKey<K>::Text(key), Codec<T>::Write(item));
        }
        return map;
    }
    static void Copy(const Map& from, Map& to, const CopyContext& context) {
        // Entries are matched by position, not by key, which carries the order over. Each key is
        // overwritten, so a reused slot cannot keep its old one.
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) {
            to[i].first = from[i].first;
            Codec<T>::Copy(from[i].second, to[i].second, context);
        }
    }
};

/// A value that may be absent, such as a record member that holds nothing: absent is written as null.
template <typename T>
struct Codec<std::optional<T>> {
    static void Read(const Node& node, std::optional<T>& value, ReadContext& context) {
        if (node.IsNull()) {
            value.reset();
            return;
        }
        // Reading into a new T means that fields absent from the node take the defaults of T, not
        // what the optional held before. When the node is bad, the error is reported and the
        // optional ends up holding whatever was read, at least a default T.
        T read{};
        Codec<T>::Read(node, read, context);
        value = std::move(read);
    }
    static Node Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Node(); }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const CopyContext& context) {
        if (!from) {
            to.reset();
            return;
        }
        // A new T is made even if the target already held one, so members that the codec does not
        // copy start at their defaults.
        to.emplace();
        Codec<T>::Copy(*from, *to, context);
    }
};

template <typename T>
    requires std::derived_from<T, Object>
struct Codec<Ref<T>> {
    // The context finds the object and hands it over through the second function, having the first
    // to test whether a candidate is a T. The second captures `value` by reference, so if a
    // context calls it only after this Read has returned, the Ref must still be alive at the same
    // address.
    static void Read(const Node& node, Ref<T>& value, ReadContext& context) {
        context.ResolveObject(
            node, [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; },
            [&value](std::shared_ptr<Object> object) { value = Ref<T>(std::dynamic_pointer_cast<T>(object)); });
    }
    // The target of a reference is not recorded: null is written whether it is set or not, so
    // writing and reading back does not restore it.
    static Node Write(const Ref<T>&) { return Node(); }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CopyContext& context) {
        // Pinning holds the object while the context maps it to the one the copy should point to.
        // If nothing can be pinned, the copy is empty, and it is also empty if the mapped object
        // is not a T.
        auto pinned = from.Pin();
        to = pinned ? Ref<T>(std::dynamic_pointer_cast<T>(context.Map(pinned))) : Ref<T>();
    }
};

template <typename T>
    requires std::derived_from<T, Asset>
struct Codec<std::shared_ptr<T>> {
    static void Read(const Node& node, std::shared_ptr<T>& value, ReadContext& context) {
        // Null and an empty text both mean no asset, and neither reaches the loader. An asset of
        // another type than T also ends as null through the cast.
        value =
            Detail::IsEmptyScalar(node) ? nullptr : std::dynamic_pointer_cast<T>(context.LoadAsset(node, typeid(T)));
    }
    static Node Write(const std::shared_ptr<T>& value) { return value ? Node::Text(value->Path()) : Node(); }
    // The copy shares the asset with the original, so unlike a Ref it needs no mapping through the
    // context.
    static void Copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, const CopyContext&) { to = from; }
};

/// A record: a plain struct with `static void Describe(TypeBuilder<R>&)`, read and written as a map of its fields.
template <typename R>
concept DescribedRecord = !std::derived_from<R, Object> && requires(TypeBuilder<R>& builder) { R::Describe(builder); };

// Declared here and defined after the builder's header, since making the description needs the
// complete TypeBuilder.
template <typename R>
const TypeInfo& RecordDescription();

template <typename R>
    requires DescribedRecord<R>
struct Codec<R> {
    static void Read(const Node& node, R& value, ReadContext& context);
    static Node Write(const R& value);
    static void Copy(const R& from, R& to, const CopyContext& context);
};

/// Reads the fields of a described object or record from a map; fields absent from the map keep their defaults.
void ReadFields(const TypeInfo& type, void* owner, const Node& node, ReadContext& context);
Node WriteFields(const TypeInfo& type, const void* owner);
// Copies described fields only; any other member of the target keeps its value. Both pointers must
// address objects of exactly the type described, as the steps to the bases are worked out from
// there.
void CopyFields(const TypeInfo& type, const void* from, void* to, const CopyContext& context);

} // namespace Engine

#include "engine/core/TypeBuilder.h"

namespace Engine {

template <typename R>
const TypeInfo& RecordDescription() {
    // Built on first use and never changed after: a constant of the program, not state of a run.
    static const TypeInfo description = [] {
        // Filled inside a function so that the finished description can be const. The
        // initialisation of a local static runs once for each R, even when several threads ask for
        // it first.
        TypeInfo info;
        info.type = typeid(R);
        TypeBuilder<R> builder(info, nullptr);
        R::Describe(builder);
        return info;
    }();
    return description;
}

template <typename R>
    requires DescribedRecord<R>
void Codec<R>::Read(const Node& node, R& value, ReadContext& context) {
    // An empty entry leaves the record as it stands, where a list or a map would be cleared by it.
    if (node.IsNull()) {
        return;
    }
    ReadFields(RecordDescription<R>(), &value, node, context);
}

template <typename R>
    requires DescribedRecord<R>
Node Codec<R>::Write(const R& value) {
    // Passing the address of the record matches the description of R, from which the walk finds
    // the fields of its bases.
    return WriteFields(RecordDescription<R>(), &value);
}

template <typename R>
    requires DescribedRecord<R>
void Codec<R>::Copy(const R& from, R& to, const CopyContext& context) {
    CopyFields(RecordDescription<R>(), &from, &to, context);
}

} // namespace Engine
