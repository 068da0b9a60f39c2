#pragma once

#include <string>

/// Small text functions of the toolbox.
namespace OrlimGame::OrlimTool {

/// The number's decimal text with zeros in front up to `width` characters; longer text stays as it is.
std::string FillZero(long long number, int width);
/// The text without the rich-text tags that enclose runs without white space: "<b>on</b>" gives "on", while a tag
/// around "two words" stays unless the same tag text went elsewhere.
std::string RemoveRichTags(std::string text);

} // namespace OrlimGame::OrlimTool
