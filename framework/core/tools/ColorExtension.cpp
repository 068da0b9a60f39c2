/*
 * Converts colours to eight-digit hex text and back, with each channel passing through a value
 * scaled by 255. Writing leaves channels unclamped, while reading stops at the first bad pair and
 * gives up the whole colour.
 */
#include "framework/core/tools/ColorExtension.h"

#include "engine/core/Log.h"
#include "framework/core/tools/Rounding.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace OrlimGame::ColorExtension {
namespace {

uint32_t Byte(float channel) {
    // Two's complement, as a negative channel is written by a hex format.
    return static_cast<uint32_t>(TruncateToInt(RoundHalfEven(channel * 255)));
}

} // namespace

std::string ToHex(const Engine::Color& color) {
    // A channel of 0.5 gives 127.5, which rounds to 128 and is written as 80.
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
}

Engine::Color HexToColor(std::string_view text) {
    float channels[4] = {};
    for (size_t i = 0; i < 4; ++i) {
        unsigned value = 0;
        std::string_view pair = text.substr(std::min(text.size(), i * 2), 2);
        auto [end, error] = std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
        // from_chars stops quietly at the first character that isn't a hex digit, so "1G" would
        // read as 1 without the check on `end`.
        if (pair.size() != 2 || error != std::errc() || end != pair.data() + pair.size()) {
            Engine::Log::Error("HexToColor: \"{}\" is not a colour as RRGGBBAA", text);
            return Engine::Color();
        }
        channels[i] = static_cast<float>(value) / 255;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

} // namespace OrlimGame::ColorExtension
