#include "engine/text/LineBreaks.h"

namespace Engine {
namespace {

constexpr char32_t zeroWidthSpace = 0x200B;

/// A new line may start at `at`, which is past its line's first character.
bool CanBreakBefore(std::u32string_view codes, size_t at) {
    const char32_t before = codes[at - 1];
    const char32_t code = codes[at];
    if (IsBreakingSpace(code)) {
        return false;
    }
    return IsBreakingSpace(before) || before == zeroWidthSpace || IsWideCharacter(before) || IsWideCharacter(code);
}

/// Where a wrap before `at` goes once the characters that must not start a line are taken into account.
size_t KeepRule(std::u32string_view codes, size_t lineStart, size_t at, std::u32string_view noLineStart) {
    size_t moved = at;
    while (noLineStart.find(codes[moved]) != std::u32string_view::npos) {
        if (moved - 1 <= lineStart || IsBreakingSpace(codes[moved - 1]) || codes[moved - 1] == U'\n') {
            return at;
        }
        --moved;
    }
    return moved;
}

} // namespace

bool IsWideCharacter(char32_t code) {
    return (code >= 0x1100 && code <= 0x115F) || // Hangul leading consonants
           (code >= 0x2E80 && code <= 0x303E) || // radicals, ideographic description, CJK punctuation
           (code >= 0x3041 && code <= 0x33FF) || // kana, bopomofo, compatibility
           (code >= 0x3400 && code <= 0x4DBF) || // extension A
           (code >= 0x4E00 && code <= 0x9FFF) || // unified ideographs
           (code >= 0xA000 && code <= 0xA4CF) || // Yi
           (code >= 0xAC00 && code <= 0xD7A3) || // Hangul syllables
           (code >= 0xF900 && code <= 0xFAFF) || // compatibility ideographs
           (code >= 0xFE30 && code <= 0xFE4F) || // compatibility forms
           (code >= 0xFF00 && code <= 0xFF60) || // fullwidth forms
           (code >= 0xFFE0 && code <= 0xFFE6) || // fullwidth signs
           (code >= 0x20000 && code <= 0x3FFFD); // supplementary ideographs
}

bool IsBreakingSpace(char32_t code) {
    return code == U' ' || code == U'\t' || code == 0x3000;
}

void BreakLines(std::u32string_view codes, std::span<const float> advances, std::span<const float> extents, float width,
                std::u32string_view noLineStart, std::vector<std::pair<int, int>>& lines) {
    lines.clear();
    const bool wraps = width > 0;
    // Room for rounding, so that a text laid out at its own preferred width keeps its lines.
    const float slack = wraps ? width * 1e-5f : 0.0f;
    size_t lineStart = 0;
    float pen = 0;
    size_t i = 0;
    while (i < codes.size()) {
        const char32_t code = codes[i];
        if (code == U'\n') {
            lines.emplace_back(static_cast<int>(lineStart), static_cast<int>(i + 1));
            lineStart = i + 1;
            pen = 0;
            ++i;
            continue;
        }
        if (wraps && !IsBreakingSpace(code) && i > lineStart && pen + extents[i] > width + slack) {
            size_t at = i;
            while (at > lineStart && !CanBreakBefore(codes, at)) {
                --at;
            }
            if (at == lineStart) {
                at = i; // a run with no place to break is cut where it overflows
            }
            at = KeepRule(codes, lineStart, at, noLineStart);
            lines.emplace_back(static_cast<int>(lineStart), static_cast<int>(at));
            lineStart = at;
            pen = 0;
            for (size_t k = at; k < i; ++k) {
                pen += advances[k];
            }
            continue;
        }
        pen += advances[i];
        ++i;
    }
    lines.emplace_back(static_cast<int>(lineStart), static_cast<int>(codes.size()));
}

} // namespace Engine
