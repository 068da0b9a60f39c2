#pragma once

#include <algorithm>
#include <any>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <vector>

namespace Engine {
class Random;
}

/// Paging and random picks from lists. Draws without a seed come from the run's shared generator; seeded ones
/// from a fresh standard generator, so that equal seeds give equal results.
namespace OrlimGame::OrlimTool {

/// The run's shared random numbers; raises std::logic_error when no application runs.
Engine::Random& SharedRandom();

namespace Detail {
/// From the shared generator, in [0, count).
int SharedIndex(int count);
} // namespace Detail

/// Whole pages, the last one part full; a count per page below 1 is logged and gives 0.
int GetListPageCount(size_t count, int countPerPage);
template <typename T>
int GetListPageCount(const std::vector<T>& list, int countPerPage) {
    return GetListPageCount(list.size(), countPerPage);
}

/// The entries of a page counted from 0; a page below 0 is the first, one beyond the pages is empty.
template <typename T>
std::vector<T> GetListFromPage(const std::vector<T>& list, int page, int countPerPage) {
    int pages = GetListPageCount(list, countPerPage);
    if (pages == 0 && countPerPage < 1) {
        return {};
    }
    page = std::clamp(page, 0, pages);
    size_t start = static_cast<size_t>(countPerPage) * static_cast<size_t>(page);
    size_t end = std::min(start + static_cast<size_t>(countPerPage), list.size());
    if (start >= end) {
        return {};
    }
    return std::vector<T>(list.begin() + static_cast<std::ptrdiff_t>(start),
                          list.begin() + static_cast<std::ptrdiff_t>(end));
}

/// The element, or the empty value outside the array.
template <typename Range>
std::ranges::range_value_t<Range> GetValueFromArray(const Range& items, int index) {
    if (index < 0 || static_cast<size_t>(index) >= std::ranges::size(items)) {
        return {};
    }
    return *(std::ranges::begin(items) + index);
}

/// From `min` up to below `max`; `min` when they are equal, and `min`, logged, when `max` is below it. A seed of 0
/// stands for DefaultSeed().
int RandomRange(int min, int max, int seed = 0);
float RandomRange(float min, float max, int seed = 0);
/// The local date and time in 100-nanosecond ticks since the year 1, its upper 32 bits folded into the lower.
int DefaultSeed();

/// A random entry, or the empty value for an empty list.
template <typename T>
T GetRandomValueFromList(const std::vector<T>& list, int seed = 0) {
    if (list.empty()) {
        return T{};
    }
    int count = static_cast<int>(list.size());
    return list[static_cast<size_t>(seed != 0 ? RandomRange(0, count, seed) : Detail::SharedIndex(count))];
}

/// The same for a list of any values, the entry taken as T: the empty value for an empty entry, and
/// std::bad_any_cast for one of another type.
template <typename T>
T GetRandomValueFromIList(const std::vector<std::any>& list, int seed = 0) {
    std::any entry = GetRandomValueFromList(list, seed);
    return entry.has_value() ? std::any_cast<T>(entry) : T{};
}

/// Up to `count` entries in random order, none of them twice.
template <typename T>
std::vector<T> GetRandomValuesFromList(const std::vector<T>& list, int count) {
    std::vector<T> pool = list;
    std::vector<T> result;
    while (!pool.empty() && static_cast<int>(result.size()) < count) {
        auto at = pool.begin() + Detail::SharedIndex(static_cast<int>(pool.size()));
        result.push_back(std::move(*at));
        pool.erase(at);
    }
    return result;
}

} // namespace OrlimGame::OrlimTool
