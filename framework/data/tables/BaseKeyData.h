#pragma once

#include "engine/core/Codec.h"
#include "framework/core/tools/JsonUtil.h"
#include "framework/data/tables/CSVLine.h"
#include "framework/data/tables/ConfigUtil.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace OrlimGame {

/// The base of a typed record read from one cell text: a subclass reads its fields from the values in OnRead and
/// writes them back with WriteData in OnWrite.
class BaseKeyData {
public:
    virtual ~BaseKeyData() = default;

    void Init(std::string text, ConfigUtil::ParserType parserType);

    /// "" outside the values.
    std::string GetString(int index) const;
    bool HasData(int index) const;
    int GetInt(int index) const { return ConfigUtil::ToInt(GetString(index)); }
    float GetFloat(int index) const { return ConfigUtil::ToFloat(GetString(index)); }
    bool GetBool(int index) const { return ConfigUtil::ToBool(GetString(index)); }
    template <typename E>
        requires std::is_enum_v<E>
    E GetIntEnum(int index) const {
        return static_cast<E>(GetInt(index));
    }
    /// Raises CellError for a value that is neither a member's name nor a number.
    template <typename E>
        requires Engine::NamedEnum<E>
    E GetStringEnum(int index) const {
        return CSVLine::GetStringEnum<E>(GetString(index));
    }

    /// Adds one value to the text being written; outside GetTableStringData the value is lost.
    void WriteData(std::string_view value) const;
    void WriteData(const char* value) const { WriteData(std::string_view(value)); }
    void WriteData(float value) const;
    void WriteData(int value) const;
    void WriteData(const BaseKeyData& value) const;
    template <typename Item>
    void WriteData(const std::vector<Item>& list) const;

    /// The record written afresh through OnWrite, or the text it was read from when it writes nothing.
    std::string GetTableStringData(ConfigUtil::ParserType parserType, bool nesting) const;
    std::string ToTextValue(const std::vector<std::string>& values) const {
        return ConfigUtil::ValueListToText(values, _parserType, true).value_or("");
    }

    template <typename T>
    static std::string ToJson(const T& data) {
        return JsonUtil::ToJson(data);
    }
    static std::shared_ptr<Engine::Object> FromJson(std::string_view json, const Engine::TypeInfo& type) {
        return JsonUtil::FromJson(json, type);
    }
    template <typename T>
    static std::optional<T> FromJson(std::string_view json) {
        return JsonUtil::FromJson<T>(json);
    }

    ConfigUtil::ParserType ParserType() const { return _parserType; }
    const std::string& Text() const { return _text; }
    const std::optional<std::string>& Error() const { return _isError; }
    /// A message when the values are not what the record needs; "" when they are.
    virtual std::string IsError() const { return ""; }

protected:
    virtual void OnRead() = 0;
    virtual void OnWrite() const = 0;

    std::optional<std::string> _isError;

private:
    std::string _text;
    std::optional<std::vector<std::string>> _values;
    ConfigUtil::ParserType _parserType = ConfigUtil::ParserType::normal;
    // Collected while the record writes itself; a copy of a record starts without any.
    mutable std::optional<std::vector<std::string>> _tempStrings;
};

namespace ConfigUtil {

template <typename T>
    requires std::derived_from<T, BaseKeyData>
void InitKeyData(T& record, std::string text) {
    record.Init(std::move(text), ParserType::normal);
}

/// A new record of type Concrete (a T) read from the text.
template <typename T, typename Concrete = T>
    requires std::derived_from<Concrete, T> && std::derived_from<T, BaseKeyData>
std::shared_ptr<T> ParserToKeyData(std::string text, ParserType parserType = ParserType::normal) {
    auto record = std::make_shared<Concrete>();
    record->Init(std::move(text), parserType);
    return record;
}

/// A record read from values, joined as a `normal` record would be written.
template <typename T>
    requires std::derived_from<T, BaseKeyData>
std::shared_ptr<T> ParserToKeyData(const std::vector<std::string>& values) {
    return ParserToKeyData<T>(ValueListToText(values, true), ParserType::normal);
}

/// One record per record of the list text, in order.
template <typename T, typename Concrete = T>
    requires std::derived_from<Concrete, T> && std::derived_from<T, BaseKeyData>
std::vector<std::shared_ptr<T>> ParserToKeyDatas(std::string_view text, ParserType parserType = ParserType::normal) {
    std::vector<std::shared_ptr<T>> records;
    for (std::string& part : Parser2Array(text)) {
        records.push_back(ParserToKeyData<T, Concrete>(std::move(part), parserType));
    }
    return records;
}

inline std::string KeyDataToText(const BaseKeyData& record, ParserType parserType, bool nesting) {
    return record.GetTableStringData(parserType, nesting);
}
inline std::string KeyDataToText(const BaseKeyData& record, bool nesting) {
    return KeyDataToText(record, ParserType::normal, nesting);
}

namespace Detail {

/// An item of a list as a cell writes it: key data as its record text, anything else as its ordinary text.
template <typename Item>
std::string ItemText(const Item& item) {
    if constexpr (std::derived_from<Item, BaseKeyData>) {
        return item.GetTableStringData(ParserType::normal, true);
    } else if constexpr (requires { requires std::derived_from<typename Item::element_type, BaseKeyData>; }) {
        return item ? item->GetTableStringData(ParserType::normal, true) : "";
    } else if constexpr (std::same_as<Item, bool>) {
        return item ? "True" : "False";
    } else if constexpr (std::floating_point<Item>) {
        return Engine::Detail::FormatNumber(item);
    } else if constexpr (std::integral<Item>) {
        return std::to_string(item);
    } else if constexpr (Engine::NamedEnum<Item>) {
        const char* name = Engine::EnumName(item);
        return name ? name : std::to_string(static_cast<long long>(item));
    } else if constexpr (std::is_enum_v<Item>) {
        return std::to_string(static_cast<long long>(item));
    } else {
        return std::string(item);
    }
}

} // namespace Detail

/// The items joined by ";" (`normal`), "$" (`subValue`) or a blank (`normalSub`); in braces as a child list.
template <typename Item>
std::string KeyDatasToText(const std::vector<Item>& list, ParserType parserType, bool isChild) {
    std::string separator = parserType == ParserType::normal ? ";" : parserType == ParserType::subValue ? "$" : " ";
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) {
        text += (i > 0 ? separator : "") + Detail::ItemText(list[i]);
    }
    return isChild ? "{" + text + "}" : text;
}
template <typename Item>
std::string KeyDatasToText(const std::vector<Item>& list) {
    return KeyDatasToText(list, ParserType::normal, false);
}
template <typename Item>
std::string KeyDatasChildToText(const std::vector<Item>& list) {
    return KeyDatasToText(list, ParserType::normal, true);
}

} // namespace ConfigUtil

template <typename Item>
void BaseKeyData::WriteData(const std::vector<Item>& list) const {
    WriteData(std::string_view(ConfigUtil::KeyDatasToText(list, ConfigUtil::ParserType::normal, false)));
}

} // namespace OrlimGame

namespace Engine {

/// Key data in a record is stored as its cell text, the `normal` kind; a null record is an empty text.
template <typename K>
    requires std::derived_from<K, OrlimGame::BaseKeyData> && (!DescribedRecord<K>)
struct Codec<std::shared_ptr<K>> {
    static void Read(const Node& node, std::shared_ptr<K>& value, ReadContext& context) {
        if (node.IsNull()) {
            value.reset();
            return;
        }
        if (!node.IsScalar()) {
            context.Error(node, "expected the text of a record");
            return;
        }
        value = OrlimGame::ConfigUtil::ParserToKeyData<K>(node.Scalar());
    }
    static Node Write(const std::shared_ptr<K>& value) {
        return value ? Node::Text(value->GetTableStringData(OrlimGame::ConfigUtil::ParserType::normal, true)) : Node();
    }
    static void Copy(const std::shared_ptr<K>& from, std::shared_ptr<K>& to, const CopyContext&) {
        to = from ? std::make_shared<K>(*from) : nullptr;
    }
};

} // namespace Engine
