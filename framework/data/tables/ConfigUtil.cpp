#include "framework/data/tables/ConfigUtil.h"

#include "framework/core/tools/StringEx.h"

#include <cctype>
#include <cmath>

namespace OrlimGame::ConfigUtil {
namespace {

/// Marks the bytes that a split must not cut: each top-level brace group, then the quoted run among what is left.
std::vector<bool> ProtectedSpans(std::string_view text) {
    std::vector<bool> kept(text.size(), false);
    // The depth rises before a "{" is looked at and falls after a "}" is; braces seen at depth 1 bound a group.
    int depth = 0;
    size_t open = std::string_view::npos;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            if (++depth == 1) {
                open = i;
            }
        } else if (text[i] == '}') {
            if (depth == 1 && open != std::string_view::npos) {
                std::fill(kept.begin() + static_cast<std::ptrdiff_t>(open),
                          kept.begin() + static_cast<std::ptrdiff_t>(i) + 1, true);
                open = std::string_view::npos;
            }
            --depth;
        }
    }
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '"' || kept[i]) {
            continue;
        }
        size_t last = std::string_view::npos;
        for (size_t j = i + 1; j < text.size() && text[j] != '\n'; ++j) {
            if (text[j] == '"' && !kept[j]) {
                last = j;
            }
        }
        if (last != std::string_view::npos) {
            std::fill(kept.begin() + static_cast<std::ptrdiff_t>(i),
                      kept.begin() + static_cast<std::ptrdiff_t>(last) + 1, true);
            break;
        }
    }
    return kept;
}

std::string Join(const std::vector<std::string>& values, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            text += separator;
        }
        text += values[i];
    }
    return text;
}

} // namespace

std::vector<std::string> SplitEx(std::string_view text, char separator, SplitOptions options) {
    std::vector<std::string> parts;
    if (text.empty()) {
        return parts;
    }
    std::vector<bool> kept = ProtectedSpans(text);
    size_t start = 0;
    auto add = [&](size_t end) {
        if (end > start || options == SplitOptions::None) {
            parts.emplace_back(text.substr(start, end - start));
        }
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == separator && !kept[i]) {
            add(i);
            start = i + 1;
        }
    }
    add(text.size());
    return parts;
}

std::optional<std::vector<std::string>> ParserValueList(std::string_view text, ParserType parserType) {
    switch (parserType) {
    case ParserType::normal: return ParserValueList(text);
    case ParserType::subValue: return ParserSubValueList(text);
    case ParserType::normalSub: return std::nullopt;
    }
    return std::nullopt;
}

std::vector<std::string> ParserValueList(std::string_view text) {
    return SplitEx(text, '#', SplitOptions::None);
}

std::vector<std::string> ParserValueListV2(std::string_view text) {
    return ParserValueList(text);
}

std::vector<std::string> ParserSubValueList(std::string_view text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = text.find('$'); at != std::string_view::npos; at = text.find('$', start)) {
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

std::vector<std::string> Parser2Array(std::string_view text) {
    return SplitEx(text, ';', SplitOptions::RemoveEmptyEntries);
}

std::vector<std::string> Parser2ArrayV2(std::string_view text) {
    return Parser2Array(text);
}

std::vector<std::string> Parser2List(std::string_view text) {
    return Parser2Array(text);
}

std::vector<int> Parser2IntList(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& part : Parser2Array(text)) {
        numbers.push_back(ToInt(part));
    }
    return numbers;
}

glm::vec3 Parser2Vector3(std::string_view text) {
    std::vector<std::string> values = ParserValueList(text);
    if (values.size() < 2) {
        return glm::vec3(0.0f);
    }
    return {ToFloat(values[0]), ToFloat(values[1]), values.size() > 2 ? ToFloat(values[2]) : 0.0f};
}

int ToInt(std::string_view text) {
    try {
        return StringEx::ToInt(text);
    } catch (const std::exception&) {
        return 0;
    }
}

float ToFloat(std::string_view text) {
    try {
        // "nan" and "inf" are no decimal numbers.
        float value = StringEx::ToFloat(text);
        return std::isfinite(value) ? value : 0.0f;
    } catch (const std::exception&) {
        return 0.0f;
    }
}

bool ToBool(std::string_view text) {
    std::string lower(text);
    for (char& ch : lower) {
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    return !(lower.empty() || lower == "0" || lower == "false");
}

std::string Array2Text(const std::vector<std::string>& values) {
    return Join(values, ";");
}

std::string ValueListToText(const std::vector<std::string>& values, bool) {
    std::vector<std::string> written;
    for (const std::string& value : values) {
        written.push_back(SplitEx(value, ';', SplitOptions::None).size() > 1 ? "{" + value + "}" : value);
    }
    return Join(written, "#");
}

std::string SubValueListToText(const std::vector<std::string>& values) {
    return Join(values, "$");
}

std::optional<std::string> ValueListToText(const std::vector<std::string>& values, ParserType parserType,
                                           bool nesting) {
    switch (parserType) {
    case ParserType::normal: return ValueListToText(values, nesting);
    case ParserType::subValue: return SubValueListToText(values);
    case ParserType::normalSub: return std::nullopt;
    }
    return std::nullopt;
}

} // namespace OrlimGame::ConfigUtil
