#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// A linear mix of red, green, blue and alpha, each 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    bool operator==(const Color&) const = default;
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    /// "#rgb", "#rrggbb", "#rrggbbaa" or a colour name (case ignored); nothing for anything else.
    static std::optional<Color> Parse(std::string_view text);
};

} // namespace Engine
