/*
 * Parses numbers from entry texts for the list templates and fills in missing weights. Both number
 * parsers share one template that trims blanks and demands that the whole text be used.
 */
#include "framework/core/tools/ListEx.h"

#include <charconv>

namespace OrlimGame::ListEx {
namespace Detail {

namespace {

std::string_view Trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    size_t last = text.find_last_not_of(" \t\r\n");
    return std::string_view(text).substr(first, last - first + 1);
}

template <typename N>
std::optional<N> Parse(const std::string& text) {
    std::string_view number = Trimmed(text);
    // std::from_chars takes no leading plus, so it is dropped; a lone "+" stays and fails.
    if (number.size() > 1 && number.front() == '+') {
        number.remove_prefix(1);
    }
    N value{};
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The end check refuses trailing characters, such as "12a", or "1.5" read as an int.
    if (error != std::errc() || end != number.data() + number.size() || number.empty()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<int> ParseInt(const std::string& text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(const std::string& text) {
    return Parse<float>(text);
}

} // namespace Detail

// A weight of exactly 0 means unset: total 10 with weights 4, 0, 0 leaves 6, so each zero becomes
// 3.
void AverageWeightList(float total, std::vector<float>& weights) {
    float rest = total;
    int zeros = 0;
    for (float weight : weights) {
        rest -= weight;
        zeros += weight == 0;
    }
    if (rest > 0 && !weights.empty() && zeros > 0) {
        for (float& weight : weights) {
            if (weight == 0) {
                weight = rest / static_cast<float>(zeros);
            }
        }
    }
}

} // namespace OrlimGame::ListEx
