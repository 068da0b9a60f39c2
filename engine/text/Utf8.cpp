/*
 * Converts between UTF-8 bytes and code points, with U+FFFD standing in for whatever can't be
 * converted in either direction. Decoding checks the bytes first and repairs a copy only when it
 * has to; encoding goes through AppendUtf8 one code point at a time.
 */
#include "engine/text/Utf8.h"

#include <utf8.h>

#include <iterator>

namespace Engine {
namespace {

constexpr char32_t replacement = 0xFFFD;

bool Encodable(char32_t code) {
    return code < 0x110000 && (code < 0xD800 || code > 0xDFFF);
}

} // namespace

std::u32string DecodeUtf8(std::string_view text, bool* valid) {
    std::u32string decoded;
    decoded.reserve(text.size());
    const bool clean = utf8::find_invalid(text.begin(), text.end()) == text.end();
    if (valid) {
        *valid = clean;
    }
    if (clean) {
        // The unchecked decoder validates nothing, so it may only run on bytes that find_invalid
        // passed or replace_invalid repaired.
        utf8::unchecked::utf8to32(text.begin(), text.end(), std::back_inserter(decoded));
        return decoded;
    }
    std::string repaired;
    repaired.reserve(text.size() + 8);
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(repaired), replacement);
    utf8::unchecked::utf8to32(repaired.begin(), repaired.end(), std::back_inserter(decoded));
    return decoded;
}

void AppendUtf8(char32_t code, std::string& out) {
    utf8::unchecked::append(Encodable(code) ? code : replacement, std::back_inserter(out));
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    encoded.reserve(text.size());
    for (char32_t code : text) {
        AppendUtf8(code, encoded);
    }
    return encoded;
}

} // namespace Engine
