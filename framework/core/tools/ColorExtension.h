#pragma once

#include "engine/core/Color.h"

#include <string>
#include <string_view>

/// Colours as RRGGBBAA text.
namespace OrlimGame::ColorExtension {

/// Each channel × 255 rounded half to even, as two upper-case hex digits; channels are not clamped, so one above 1
/// takes more digits.
std::string ToHex(const Engine::Color& color);
/// The first eight characters read as RRGGBBAA, of either case; characters after them are ignored. Text too short
/// or not hexadecimal is logged and gives white.
Engine::Color HexToColor(std::string_view text);

} // namespace OrlimGame::ColorExtension
