#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// Chinese, Japanese and Korean characters and their punctuation: a line may break before or after each.
bool IsWideCharacter(char32_t code);
/// Spaces hang past a line's end, and a line may break after them.
bool IsBreakingSpace(char32_t code);

/// The lines of a text as spans of characters [first, end): at each line break, and, when `width` is above 0, where
/// a character would reach past it. Wraps break after spaces and before or after wide characters, and within a run
/// that has no such place when it is longer than a line. A wrap that would start a line with a character of
/// `noLineStart` moves one character earlier at a time, as long as the line keeps a character. `advances` move the
/// pen; `extents` are how far each character reaches from its pen.
void BreakLines(std::u32string_view codes, std::span<const float> advances, std::span<const float> extents, float width,
                std::u32string_view noLineStart, std::vector<std::pair<int, int>>& lines);

} // namespace Engine
