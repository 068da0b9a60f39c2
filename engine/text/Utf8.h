#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The code points of UTF-8 text. Each invalid sequence becomes one U+FFFD; `valid`, when given, says whether
/// the text had none.
std::u32string DecodeUtf8(std::string_view text, bool* valid = nullptr);
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(char32_t code, std::string& out);

} // namespace Engine
