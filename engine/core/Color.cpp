#include "engine/core/Color.h"

#include <array>
#include <cctype>
#include <string>

namespace Engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

struct Named {
    std::string_view name;
    Color color;
};

constexpr std::array namedColors{
    Named{"black", {0, 0, 0, 1}},         Named{"white", {1, 1, 1, 1}},   Named{"red", {1, 0, 0, 1}},
    Named{"green", {0, 1, 0, 1}},         Named{"blue", {0, 0, 1, 1}},    Named{"yellow", {1, 0.92f, 0.016f, 1}},
    Named{"cyan", {0, 1, 1, 1}},          Named{"magenta", {1, 0, 1, 1}}, Named{"grey", {0.5f, 0.5f, 0.5f, 1}},
    Named{"gray", {0.5f, 0.5f, 0.5f, 1}}, Named{"clear", {0, 0, 0, 0}},   Named{"orange", {1, 0.65f, 0, 1}},
};

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    if (text[0] != '#') {
        std::string lower(text);
        for (char& c : lower) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        for (const Named& named : namedColors) {
            if (named.name == lower) {
                return named.color;
            }
        }
        return std::nullopt;
    }
    std::string_view hex = text.substr(1);
    std::array<float, 4> channels{1, 1, 1, 1};
    if (hex.size() == 3) {
        for (size_t i = 0; i < 3; ++i) {
            int d = HexDigit(hex[i]);
            if (d < 0)
                return std::nullopt;
            channels[i] = static_cast<float>(d * 17) / 255.0f;
        }
    } else if (hex.size() == 6 || hex.size() == 8) {
        for (size_t i = 0; i < hex.size() / 2; ++i) {
            int high = HexDigit(hex[2 * i]);
            int low = HexDigit(hex[2 * i + 1]);
            if (high < 0 || low < 0)
                return std::nullopt;
            channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
        }
    } else {
        return std::nullopt;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace Engine
