/*
 * Turns the cells of one data row into text, numbers and truth values by column name. The value
 * getters share one lookup, so a view that points at no row answers as if the column were missing,
 * and number text that raises while parsed gives the caller's default.
 */
#include "framework/data/tables/CSVLine.h"

#include "framework/core/tools/StringEx.h"

#include <cctype>
#include <cmath>

namespace OrlimGame {

const std::string* CSVLine::Find(std::string_view column) const {
    if (!data) {
        return nullptr;
    }
    auto cell = data->find(std::string(column));
    // Points into the row itself, so it must not be kept past the next SetData, which may release
    // that row.
    return cell == data->end() ? nullptr : &cell->second;
}

std::string CSVLine::Get(std::string_view column, std::string_view defaultValue) const {
    const std::string* cell = Find(column);
    return cell ? *cell : std::string(defaultValue);
}

int CSVLine::Get(std::string_view column, int defaultValue) const {
    const std::string* cell = Find(column);
    if (!cell) {
        return defaultValue;
    }
    try {
        return StringEx::ToInt(*cell);
    } catch (const std::exception&) {
        return defaultValue;
    }
}

float CSVLine::Get(std::string_view column, float defaultValue) const {
    const std::string* cell = Find(column);
    if (!cell) {
        return defaultValue;
    }
    try {
        float value = StringEx::ToFloat(*cell);
        // A parsed infinity or NaN is treated like unreadable text.
        return std::isfinite(value) ? value : defaultValue;
    } catch (const std::exception&) {
        return defaultValue;
    }
}

bool CSVLine::GetBool(std::string_view column) const {
    const std::string* cell = Find(column);
    if (!cell) {
        return false;
    }
    std::string lower = *cell;
    for (char& ch : lower) {
        // The cast matters because tolower is undefined for negative char values, which bytes of
        // non-ASCII text can be.
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    return lower == "1" || lower == "true";
}

std::vector<std::string> CSVLine::GetKeys() const {
    std::vector<std::string> keys;
    if (data) {
        for (const auto& [column, cell] : *data) {
            keys.push_back(column);
        }
    }
    return keys;
}

} // namespace OrlimGame
