#pragma once

#include "engine/core/Codec.h"
#include "framework/data/tables/CSV.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace OrlimGame {

/// Raised when a cell's text can't be what the table says it is, such as an enumeration cell that names no member.
/// The table that decodes the row logs it and skips the row.
class CellError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// A view of one data row with typed getters by column name; a table points one view at each of its rows in turn.
class CSVLine {
public:
    void SetData(CSV::RowRef row) { data = std::move(row); }

    /// The cell, or the default when the row has no such column.
    std::string Get(std::string_view column, std::string_view defaultValue) const;
    std::string GetString(std::string_view column) const { return Get(column, std::string_view()); }
    /// A 32-bit decimal number, sign and surrounding blanks allowed; the default when missing or not a number.
    int Get(std::string_view column, int defaultValue) const;
    int GetInt(std::string_view column) const { return Get(column, 0); }
    float Get(std::string_view column, float defaultValue) const;
    float GetFloat(std::string_view column) const { return Get(column, 0.0f); }
    /// True for "1" and for "true" in any letter case.
    bool GetBool(std::string_view column) const;

    /// The member whose number the column holds; the number need not name a declared member.
    template <typename T>
        requires std::is_enum_v<T>
    T GetIntEnum(std::string_view column) const {
        return static_cast<T>(GetInt(column));
    }
    /// The member named by the text itself (exactly, case included), or the member whose value a decimal number
    /// gives; any other text raises CellError.
    template <typename T>
        requires Engine::NamedEnum<T>
    static T GetStringEnum(std::string_view text);

    /// The row's column names in header order.
    std::vector<std::string> GetKeys() const;

private:
    const std::string* Find(std::string_view column) const;

    CSV::RowRef data;
};

template <typename T>
    requires Engine::NamedEnum<T>
T CSVLine::GetStringEnum(std::string_view text) {
    T value{};
    if (Engine::EnumFromName(text, value)) {
        return value;
    }
    long long number = 0;
    if (Engine::Detail::ParseInteger(text, number)) {
        return static_cast<T>(number);
    }
    throw CellError("\"" + std::string(text) + "\" names no member of the enumeration");
}

} // namespace OrlimGame
