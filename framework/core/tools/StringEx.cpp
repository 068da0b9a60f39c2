/*
 * Parses numbers and cuts or searches UTF-8 text. The parsers trim white space and a leading plus,
 * then insist that the whole remainder is a number, and throw otherwise. The searching and cutting
 * functions work on byte offsets and stay on character boundaries by stepping over whole sequences
 * or by searching for a fully encoded character or marker. They don't throw on a failed search,
 * but return the text itself, an empty text or false.
 */
#include "framework/core/tools/StringEx.h"

#include <algorithm>
#include <charconv>

namespace OrlimGame::StringEx {
namespace {

// The result is a view into the caller's text, not a copy. Text of nothing but white space gives
// an empty view, which both parsers then refuse.
std::string_view Trimmed(std::string_view text) {
    size_t first = text.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string_view::npos) {
        return {};
    }
    size_t last = text.find_last_not_of(" \t\r\n\v\f");
    return text.substr(first, last - first + 1);
}

// std::from_chars accepts a minus but no plus, so "+5" must become "5". "+-5" and a lone "+" are
// left whole so that parsing still fails on them.
std::string_view WithoutPlus(std::string_view text) {
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    return text;
}

[[noreturn]] void NotANumber(std::string_view text, const char* kind) {
    throw std::invalid_argument("\"" + std::string(text) + "\" is not " + kind);
}

/// The byte length of the UTF-8 sequence that starts with `lead`.
size_t SequenceLength(unsigned char lead) {
    // A stray continuation byte or an invalid lead counts as 1, so a caller stepping through the
    // text moves forward even over malformed input.
    return lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 1;
}

// Splits the code point into groups of six bits behind a lead byte that tells the length: U+00E9
// gives 0xC3 0xA9, and U+20AC gives 0xE2 0x82 0xAC.
std::string Encode(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

} // namespace

int ToInt(std::string_view text) {
    std::string_view number = WithoutPlus(Trimmed(text));
    int value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Tested before the check for trailing text, so digits beyond int's range are reported as out
    // of range even when other characters follow them.
    if (error == std::errc::result_out_of_range) {
        throw std::out_of_range("\"" + std::string(text) + "\" lies beyond the range of a whole number");
    }
    // `end` stops at the first character that is not part of the number, so "12ab" is refused
    // instead of read as 12.
    if (error != std::errc() || end != number.data() + number.size() || number.empty()) {
        NotANumber(text, "a whole number");
    }
    return value;
}

float ToFloat(std::string_view text) {
    std::string_view number = WithoutPlus(Trimmed(text));
    float value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Every error takes the same path here, so a number too large for float raises
    // std::invalid_argument too. The decimal separator is a point whatever the locale.
    if (error != std::errc() || end != number.data() + number.size() || number.empty()) {
        NotANumber(text, "a number");
    }
    return value;
}

std::string SubstringByLength(std::string_view text, int length) {
    size_t at = 0;
    for (int counted = 0; counted < length && at < text.size(); ++counted) {
        at += SequenceLength(static_cast<unsigned char>(text[at]));
    }
    // A sequence cut off at the end of the text can carry `at` past it, hence the limit. A length
    // of 2 on "aéb" takes 1 + 2 = 3 bytes, and a zero or negative length gives "".
    return std::string(text.substr(0, std::min(at, text.size())));
}

std::string ContainsString(std::string_view text, std::span<const std::string> texts) {
    for (const std::string& entry : texts) {
        if (text.find(entry) != std::string_view::npos) {
            return entry;
        }
    }
    return "";
}

// The order of `characters` decides, not their place in the text: for "ab", the list b, a gives
// "b".
std::string ContainsString(std::string_view text, std::span<const char32_t> characters) {
    for (char32_t character : characters) {
        std::string encoded = Encode(character);
        if (text.find(encoded) != std::string_view::npos) {
            return encoded;
        }
    }
    return "";
}

bool ContainsStringLength(std::string_view text, std::string_view data) {
    if (data.empty()) {
        return false;
    }
    std::string_view first = data.substr(0, SequenceLength(static_cast<unsigned char>(data[0])));
    size_t at = text.find(first);
    // Later places are not tried: "ac" in "abac" gives false, because the first "a" is followed by
    // "b".
    return at != std::string_view::npos && text.substr(at, data.size()) == data;
}

// "a/b/c" cut at '/' gives "a/b"; a text without the character comes back whole.
std::string GetRemoveLastIndexOf(std::string_view text, char32_t character) {
    size_t at = text.rfind(Encode(character));
    return std::string(at == std::string_view::npos ? text : text.substr(0, at));
}

// "a--b--c" with the marker "--" gives "b--c".
std::string GetRemoveLastPreIndexOf(std::string_view text, std::string_view marker) {
    size_t at = text.find(marker);
    return std::string(at == std::string_view::npos ? text : text.substr(at + marker.size()));
}

// Searching from the end, "a--b--c" with the marker "--" gives "c".
std::string GetRemoveLastPreLastIndexOf(std::string_view text, std::string_view marker) {
    size_t at = text.rfind(marker);
    return std::string(at == std::string_view::npos ? text : text.substr(at + marker.size()));
}

// A backslash does not count as a separator here, and a path that ends in "/" gives "".
std::string GetFileName(std::string_view path) {
    size_t at = path.rfind('/');
    return std::string(at == std::string_view::npos ? path : path.substr(at + 1));
}

// Takes whichever separator comes last, so "a/b\c" gives "a/b", and "/c" gives "".
std::string GetFileLastPath(std::string_view path) {
    size_t at = path.find_last_of("/\\");
    return std::string(at == std::string_view::npos ? path : path.substr(0, at));
}

} // namespace OrlimGame::StringEx
