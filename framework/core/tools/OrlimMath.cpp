/*
 * Converts numbers, hex digits, colors, rectangles and pivots from one form to another and keeps
 * no state between calls. Colors share one 32-bit layout, red in the highest byte and alpha in the
 * lowest, which ColorToInt packs and SplitColor unpacks. Rectangles pass between pixels, counted
 * from the top, and texture coordinates, counted from the bottom, so both conversions swap the
 * lower and upper y edges.
 */
#include "framework/core/tools/OrlimMath.h"

#include "framework/core/tools/Rounding.h"

#include <fmt/core.h>

#include <cmath>

namespace OrlimGame::OrlimMath {
namespace {

// Halves go to the even neighbor: 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(float value) {
    return TruncateToInt(RoundHalfEven(value));
}

// The result fits one byte only for values from 0 to 1; 0.5 gives 127.5, which rounds to the even
// 128.
uint32_t Channel(float value) {
    return static_cast<uint32_t>(RoundToInt(value * 255));
}

// Takes an unsigned value so that shifting red down brings in zeros, not copies of a sign bit.
Engine::Color SplitColor(uint32_t value) {
    // One step of 1/255, so a byte of 255 comes out as 1.
    constexpr float perStep = 0.003921569f;
    return {static_cast<float>((value >> 24) & 0xff) * perStep, static_cast<float>((value >> 16) & 0xff) * perStep,
            static_cast<float>((value >> 8) & 0xff) * perStep, static_cast<float>(value & 0xff) * perStep};
}

} // namespace

float Lerp(float from, float to, float factor) {
    // The weighted sum gives exactly `to` at factor 1; adding a scaled difference to `from` could
    // miss it by a rounding error.
    return to * factor + (1 - factor) * from;
}

// The result is an index into the range only when `max` is at least 1.
int ClampIndex(int value, int max) {
    if (value < 0) {
        return 0;
    }
    return value < max ? value : max - 1;
}

int RepeatIndex(int value, int max) {
    if (max <= 0) {
        return 0;
    }
    int wrapped = value % max;
    // The remainder takes the sign of `value`: -1 % 5 is -1, which moves up to 4.
    return wrapped < 0 ? wrapped + max : wrapped;
}

float WrapAngle(float degrees) {
    // The remainder first, so that a huge angle ends as a loop of subtractions would, without the loop.
    float wrapped = std::fmod(degrees, 360.0f);
    // The remainder lies between -360 and 360, so a single turn is enough: 350 becomes -10.
    if (wrapped > 180) {
        wrapped -= 360;
    } else if (wrapped < -180) {
        wrapped += 360;
    }
    return wrapped;
}

float Wrap01(float value) {
    // Rounding down, not toward zero, brings negative values in from below: -0.25 gives 0.75.
    return value - std::floor(value);
}

// The result is not wrapped again: from 170 to -170 the difference is 20, so a large enough step
// ends at 190.
float RotateTowards(float from, float to, float maxStep) {
    float diff = WrapAngle(to - from);
    if (std::fabs(diff) > maxStep) {
        diff = std::copysign(maxStep, diff);
    }
    return from + diff;
}

int HexToDecimal(char character) {
    if (character >= '0' && character <= '9') {
        return character - '0';
    }
    if (character >= 'a' && character <= 'f') {
        return character - 'a' + 10;
    }
    if (character >= 'A' && character <= 'F') {
        return character - 'A' + 10;
    }
    return 15;
}

char DecimalToHexChar(int number) {
    if (number > 15) {
        return 'F';
    }
    if (number < 0) {
        return '0';
    }
    return number < 10 ? static_cast<char>('0' + number) : static_cast<char>('A' + number - 10);
}

std::string DecimalToHex8(int number) {
    // The mask holds the text to two digits even for negative numbers: -1 gives "FF" and 256 gives
    // "00".
    return fmt::format("{:02X}", static_cast<uint32_t>(number) & 0xffu);
}

std::string DecimalToHex24(int number) {
    return fmt::format("{:06X}", static_cast<uint32_t>(number) & 0xffffffu);
}

std::string DecimalToHex32(int number) {
    return fmt::format("{:08X}", static_cast<uint32_t>(number));
}

int32_t ColorToInt(const Engine::Color& color) {
    // The shifts are done unsigned because a red of 128 or more reaches the top bit; opaque red is
    // 0xFF0000FF, returned as a negative integer.
    uint32_t value = (Channel(color.r) << 24) | (Channel(color.g) << 16) | (Channel(color.b) << 8) | Channel(color.a);
    return static_cast<int32_t>(value);
}

Engine::Color IntToColor(int32_t value) {
    return SplitColor(static_cast<uint32_t>(value));
}

Engine::Color HexToColor(uint32_t value) {
    return SplitColor(value);
}

std::string IntToBinary(int32_t value, int bits) {
    std::string text;
    for (int n = bits; n >= 1; --n) {
        if (n == 24 || n == 16 || n == 8) {
            text += ' ';
        }
        // The shift count is kept below 32, as a larger one is undefined in C++; positions above
        // 32 therefore repeat the low bits.
        bool set = (static_cast<uint32_t>(value) >> (static_cast<unsigned>(n - 1) & 31u)) & 1u;
        text += set ? '1' : '0';
    }
    return text;
}

Rect ConvertToTexCoords(const Rect& rect, int width, int height) {
    if (width == 0 || height == 0) {
        return rect;
    }
    float w = static_cast<float>(width);
    float h = static_cast<float>(height);
    // The bottom pixel edge becomes the lower y: rows 0 to 10 of a height of 100 give 0.9 to 1.
    return Rect::MinMaxRect(rect.XMin() / w, 1 - rect.YMax() / h, rect.XMax() / w, 1 - rect.YMin() / h);
}

Rect ConvertToPixels(const Rect& rect, int width, int height, bool round) {
    float w = static_cast<float>(width);
    float h = static_cast<float>(height);
    float xMin = rect.XMin() * w;
    float xMax = rect.XMax() * w;
    float yMin = (1 - rect.YMax()) * h;
    float yMax = (1 - rect.YMin()) * h;
    // Edges are rounded rather than the size, so rectangles that share an edge still share it
    // afterwards.
    if (round) {
        xMin = RoundHalfEven(xMin);
        xMax = RoundHalfEven(xMax);
        yMin = RoundHalfEven(yMin);
        yMax = RoundHalfEven(yMax);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

Rect MakePixelPerfect(const Rect& rect) {
    Rect result = rect;
    result.SetXMin(RoundHalfEven(rect.XMin()));
    result.SetYMin(RoundHalfEven(rect.YMin()));
    result.SetXMax(RoundHalfEven(rect.XMax()));
    result.SetYMax(RoundHalfEven(rect.YMax()));
    return result;
}

Rect MakePixelPerfect(const Rect& rect, int width, int height) {
    // Snaps in pixels and converts back: at a width of 100, an edge at 0.256 goes to 25.6, then
    // 26, then 0.26.
    return ConvertToTexCoords(MakePixelPerfect(ConvertToPixels(rect, width, height, true)), width, height);
}

glm::vec2 ConstrainRect(glm::vec2 minRect, glm::vec2 maxRect, glm::vec2 minArea, glm::vec2 maxArea) {
    glm::vec2 offset(0);
    for (int axis = 0; axis < 2; ++axis) {
        float contentSize = maxRect[axis] - minRect[axis];
        float areaSize = maxArea[axis] - minArea[axis];
        // Growing the area on both sides lets oversized content slide without a gap: content 30 to
        // 150 in an area 0 to 100 widens it to -20 to 120, and the offset is -30.
        if (contentSize > areaSize) {
            float diff = contentSize - areaSize;
            minArea[axis] -= diff;
            maxArea[axis] += diff;
        }
        if (minRect[axis] < minArea[axis]) {
            offset[axis] += minArea[axis] - minRect[axis];
        }
        if (maxRect[axis] > maxArea[axis]) {
            offset[axis] -= maxRect[axis] - maxArea[axis];
        }
    }
    return offset;
}

glm::vec2 GetPivotOffset(OrlimPivot pivot) {
    int value = static_cast<int>(pivot);
    if (value < 0 || value > 8) {
        return {0, 0};
    }
    constexpr float columns[3] = {0, 0.5f, 1};
    constexpr float rows[3] = {1, 0.5f, 0};
    // The enum runs row by row in threes: BottomRight is 8, so column 2 and row 2 give (1, 0).
    return {columns[value % 3], rows[value / 3]};
}

// Compares exactly, so a coordinate other than 0 or 1 counts as the middle: (0.3, 1) gives Top.
OrlimPivot GetPivot(glm::vec2 offset) {
    int column = offset.x == 0 ? 0 : offset.x == 1 ? 2 : 1;
    int row = offset.y == 1 ? 0 : offset.y == 0 ? 2 : 1;
    return static_cast<OrlimPivot>(row * 3 + column);
}

} // namespace OrlimGame::OrlimMath
