#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/core/tools/Array2D.h"
#include "framework/core/tools/JsonUtil.h"
#include "framework/core/tools/ListTools.h"
#include "framework/core/tools/MatrixEx.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// List functions: adding without repeats, random and weighted draws, weights, rows, columns and text. Draws come from
/// the run's shared generator.
namespace OrlimGame::ListEx {

namespace Detail {

/// Parses a whole number or a float from an entry's text, or nothing.
std::optional<int> ParseInt(const std::string& text);
std::optional<float> ParseFloat(const std::string& text);

template <typename T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

/// An entry as text; a missing one (an empty reference, pointer or optional) gives "".
template <typename T>
std::string EntryText(const T& entry) {
    if constexpr (std::convertible_to<const T&, std::string_view>) {
        return std::string(std::string_view(entry));
    } else if constexpr (std::same_as<T, bool>) {
        return entry ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<T>) {
        return fmt::format("{}", entry);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (Engine::NamedEnum<T>) {
            if (const char* name = Engine::EnumName(entry)) {
                return name;
            }
        }
        return std::to_string(static_cast<long long>(entry));
    } else if constexpr (HasToString<T>) {
        return entry.ToString();
    } else if constexpr (requires {
                             static_cast<bool>(entry);
                             *entry;
                         }) {
        return entry ? EntryText(*entry) : std::string();
    } else {
        static_assert(sizeof(T) == 0, "this entry has no text");
    }
}

template <typename T>
bool IsMissing(const T& entry) {
    if constexpr (requires {
                      static_cast<bool>(entry);
                      *entry;
                  }) {
        return !entry;
    } else {
        return false;
    }
}

} // namespace Detail

/// Adds the item unless the list holds an equal one.
template <typename T>
void AddCE(std::vector<T>& list, const T& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) {
        list.push_back(item);
    }
}

template <typename T>
T GetRandom(const std::vector<T>& list) {
    return list.empty() ? T{}
                        : list[static_cast<size_t>(OrlimTool::SharedRandom().Range(0, static_cast<int>(list.size())))];
}

/// Spreads what the non-zero weights leave of the total over the zero entries, when anything is left.
void AverageWeightList(float total, std::vector<float>& weights);

/// Every entry of `other` in order, converted to the list's element type.
template <typename T, typename U>
void AddRange(std::vector<T>& list, const std::vector<U>& other) {
    for (const U& entry : other) {
        list.push_back(static_cast<T>(entry));
    }
}
template <typename T>
void AddRangeCE(std::vector<T>& list, const std::vector<T>& other) {
    for (const T& entry : other) {
        AddCE(list, entry);
    }
}

/// Swaps two entries; nothing when either position lies outside the list.
template <typename T>
void Exchange(std::vector<T>& list, int a, int b) {
    if (a < 0 || b < 0 || static_cast<size_t>(a) >= list.size() || static_cast<size_t>(b) >= list.size()) {
        return;
    }
    std::swap(list[static_cast<size_t>(a)], list[static_cast<size_t>(b)]);
}

/// The entries at start, start + step, start + 2 × step and on; none for a step below 1 or a start below 0.
template <typename T>
std::vector<T> GetColumn(const std::vector<T>& list, int step, int start) {
    std::vector<T> column;
    if (step < 1 || start < 0) {
        return column;
    }
    for (size_t i = static_cast<size_t>(start); i < list.size(); i += static_cast<size_t>(step)) {
        column.push_back(list[i]);
    }
    return column;
}

/// `parts` consecutive pieces of (count ÷ parts) entries, the last taking the rest; none for parts below 1.
template <typename T>
std::vector<std::vector<T>> GetColumns(const std::vector<T>& list, int parts) {
    std::vector<std::vector<T>> pieces;
    if (parts < 1) {
        return pieces;
    }
    size_t size = list.size() / static_cast<size_t>(parts);
    for (int part = 0; part < parts; ++part) {
        auto begin = list.begin() + static_cast<std::ptrdiff_t>(size * static_cast<size_t>(part));
        auto end = part == parts - 1 ? list.end() : begin + static_cast<std::ptrdiff_t>(size);
        pieces.emplace_back(begin, end);
    }
    return pieces;
}

/// The entry's text as a whole number; text that is none raises std::invalid_argument.
template <typename T>
int GetInt(const std::vector<T>& list, int position) {
    std::string text = Detail::EntryText(list.at(static_cast<size_t>(position)));
    if (auto value = Detail::ParseInt(text)) {
        return *value;
    }
    throw std::invalid_argument("\"" + text + "\" is not a whole number");
}

/// "{a,b,c}"; a missing entry adds nothing.
template <typename T>
std::string GetLog(const std::vector<T>& list) {
    std::string text = "{";
    for (size_t i = 0; i < list.size(); ++i) {
        text += (i ? "," : "") + Detail::EntryText(list[i]);
    }
    return text + "}";
}

/// "{[json],[json]}", "null" for a missing entry.
template <typename T>
std::string GetJsonLog(const std::vector<T>& list) {
    std::string text = "{";
    for (size_t i = 0; i < list.size(); ++i) {
        std::string json = Detail::IsMissing(list[i]) ? "null" : JsonUtil::ToJson(list[i]);
        text += fmt::format("{}[{}]", i ? "," : "", json);
    }
    return text + "}";
}

/// The sum of the entries' texts as floats; at the first that is no number, "类型无法转换" is logged and the sum so
/// far returned.
template <typename T>
float ListSum(const std::vector<T>& list) {
    float sum = 0;
    for (const T& entry : list) {
        auto value = Detail::ParseFloat(Detail::EntryText(entry));
        if (!value) {
            Engine::Log::Info("类型无法转换");
            return sum;
        }
        sum += *value;
    }
    return sum;
}

/// The entry's share of the sum; 0 when the sum is 0.
template <typename T>
float GetPersents(const std::vector<T>& list, int position) {
    float sum = ListSum(list);
    if (sum == 0) {
        return 0;
    }
    auto value = Detail::ParseFloat(Detail::EntryText(list.at(static_cast<size_t>(position))));
    if (!value) {
        throw std::invalid_argument("the entry is not a number");
    }
    return *value / sum;
}

/// The greatest entry by the type's own order; an empty list is logged and gives the empty value.
template <typename T>
T Max(const std::vector<T>& list) {
    if (list.empty()) {
        Engine::Log::Error("ListEx.Max: an empty list has no greatest entry");
        return T{};
    }
    return *std::max_element(list.begin(), list.end(), [](const T& a, const T& b) { return a < b; });
}

/// At a random place before the last entry, or first in an empty list.
template <typename T>
void InsertRandom(std::vector<T>& list, T item) {
    int at = list.empty() ? 0 : OrlimTool::SharedRandom().Range(0, static_cast<int>(list.size()));
    list.insert(list.begin() + at, std::move(item));
}

/// Up to `number` times: an entry from a random place of the source goes to the end of the target.
template <typename T>
void RandomMoveTo(int number, std::vector<T>& source, std::vector<T>& target) {
    for (int i = 0; i < number && !source.empty(); ++i) {
        auto at = source.begin() + OrlimTool::SharedRandom().Range(0, static_cast<int>(source.size()));
        target.push_back(std::move(*at));
        source.erase(at);
    }
}

template <typename T>
std::vector<T> GetRandoms(const std::vector<T>& list, int count) {
    std::vector<T> pool = list;
    std::vector<T> drawn;
    RandomMoveTo(count, pool, drawn);
    return drawn;
}

/// Swaps each entry in turn with one at a random place.
template <typename T>
std::vector<T>& RandomSortList(std::vector<T>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        size_t other = static_cast<size_t>(OrlimTool::SharedRandom().Range(0, static_cast<int>(list.size())));
        std::swap(list[i], list[other]);
    }
    return list;
}

/// Draws an entry by weight; entries beyond the weights share what the weights leave of the total. A draw beyond
/// the sum of all weights gives the empty value.
template <typename T>
T GetRandom(const std::vector<T>& list, float totalWeight, const std::vector<float>& weights) {
    if (list.empty()) {
        return T{};
    }
    if (list.size() == 1) {
        return list[0];
    }
    float r = OrlimTool::SharedRandom().Range(0.0f, totalWeight);
    float given = 0;
    for (float weight : weights) {
        given += weight;
    }
    size_t unweighted = list.size() > weights.size() ? list.size() - weights.size() : 0;
    float share = unweighted ? (totalWeight - given) / static_cast<float>(unweighted) : 0;
    float running = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        running += i < weights.size() ? weights[i] : share;
        if (running >= r) {
            return list[i];
        }
    }
    return T{};
}

/// Entries from page × perPage on, at most perPage of them.
template <typename T>
std::vector<T> GetRow(const std::vector<T>& list, int page, int perPage) {
    if (page < 0 || perPage < 1) {
        return {};
    }
    size_t start = static_cast<size_t>(page) * static_cast<size_t>(perPage);
    if (start >= list.size()) {
        return {};
    }
    size_t end = std::min(list.size(), start + static_cast<size_t>(perPage));
    return std::vector<T>(list.begin() + static_cast<std::ptrdiff_t>(start),
                          list.begin() + static_cast<std::ptrdiff_t>(end));
}

/// Consecutive rows until one is empty.
template <typename T>
std::vector<std::vector<T>> GetRows(const std::vector<T>& list, int perRow) {
    std::vector<std::vector<T>> rows;
    for (int page = 0;; ++page) {
        auto row = GetRow(list, page, perRow);
        if (row.empty()) {
            return rows;
        }
        rows.push_back(std::move(row));
    }
}

template <typename T>
std::vector<T> GetPage(const std::vector<T>& list, int page, int perPage) {
    return GetRow(list, page, perPage);
}
template <typename T>
std::vector<std::vector<T>> GetPages(const std::vector<T>& list, int perPage) {
    return GetRows(list, perPage);
}

/// The rows as a matrix of rows × perRow, places past the end empty, then transposed: one column a row.
template <typename T>
Array2D<T> ToMatrixTransposed(const std::vector<T>& list, int perRow = 6) {
    auto rows = GetRows(list, perRow);
    Array2D<T> matrix(static_cast<int>(rows.size()), rows.empty() ? 0 : perRow);
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            matrix(static_cast<int>(r), static_cast<int>(c)) = rows[r][c];
        }
    }
    return MatrixEx::TransposedMatrix(matrix);
}

/// The entries converted to another element type, such as a base's reference.
template <typename U, typename T>
std::vector<U> ToParentList(const std::vector<T>& list) {
    return std::vector<U>(list.begin(), list.end());
}

/// The first entry that the test accepts, as U; the empty value when none does.
template <typename U, typename T>
U Find(const std::vector<T>& list, const std::function<bool(const U&)>& test) {
    for (const T& entry : list) {
        U converted(entry);
        if (test(converted)) {
            return converted;
        }
    }
    return U{};
}

template <typename T>
std::vector<std::string> ToStringList(const std::vector<T>& list) {
    std::vector<std::string> texts;
    for (const T& entry : list) {
        texts.push_back(Detail::EntryText(entry));
    }
    return texts;
}

template <typename T>
std::string ToStringJoin(const std::vector<T>& list, const std::string& separator = "") {
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) {
        text += (i ? separator : "") + Detail::EntryText(list[i]);
    }
    return text;
}

template <typename T>
std::string ToStringJoin(const std::vector<T>& list, const std::function<std::string(const T&)>& toText,
                         const std::string& separator) {
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) {
        text += (i ? separator : "") + toText(list[i]);
    }
    return text;
}

} // namespace OrlimGame::ListEx
