#pragma once

#include "engine/core/Color.h"
#include "framework/core/tools/Rect.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace Engine {
class Camera;
class SceneObject;
} // namespace Engine

namespace OrlimGame {

/// Nine points of a box, row by row from the top left.
enum class OrlimPivot : int32_t {
    TopLeft = 0,
    Top = 1,
    TopRight = 2,
    Left = 3,
    Center = 4,
    Right = 5,
    BottomLeft = 6,
    Bottom = 7,
    BottomRight = 8,
};

constexpr auto DescribeEnum(OrlimPivot) {
    using P = OrlimPivot;
    return std::array{std::pair{"TopLeft", P::TopLeft},        std::pair{"Top", P::Top},
                      std::pair{"TopRight", P::TopRight},      std::pair{"Left", P::Left},
                      std::pair{"Center", P::Center},          std::pair{"Right", P::Right},
                      std::pair{"BottomLeft", P::BottomLeft},  std::pair{"Bottom", P::Bottom},
                      std::pair{"BottomRight", P::BottomRight}};
}

/// Numeric functions of the interface and motion code. Rounding goes half to even.
namespace OrlimMath {

/// Not clamped: factors outside 0 to 1 run past the ends.
float Lerp(float from, float to, float factor);
/// 0 below 0, `max` - 1 from `max` on.
int ClampIndex(int value, int max);
/// Wrapped into 0 to `max` - 1; 0 when `max` is at most 0.
int RepeatIndex(int value, int max);
/// Into -180 to 180; 180 and -180 stay.
float WrapAngle(float degrees);
/// Into 0 to below 1.
float Wrap01(float value);
/// `from` turned the short way towards `to`, by at most `maxStep`.
float RotateTowards(float from, float to, float maxStep);

/// 0 to 15 for a hex digit of either case; 15 for any other character.
int HexToDecimal(char character);
/// "0" to "F"; "F" above 15 and "0" below 0.
char DecimalToHexChar(int number);
std::string DecimalToHex8(int number);
std::string DecimalToHex24(int number);
std::string DecimalToHex32(int number);
/// RRGGBBAA in one integer, each channel × 255 rounded.
int32_t ColorToInt(const Engine::Color& color);
Engine::Color IntToColor(int32_t value);
Engine::Color HexToColor(uint32_t value);
/// The lowest `bits` bits, highest first, a space before the groups that begin at bits 23, 15 and 7.
std::string IntToBinary(int32_t value, int bits);

/// Pixel rows count from the top and texture coordinates from the bottom; a width or height of 0 leaves the
/// rectangle as it is.
Rect ConvertToTexCoords(const Rect& rect, int width, int height);
Rect ConvertToPixels(const Rect& rect, int width, int height, bool round);
Rect MakePixelPerfect(const Rect& rect);
Rect MakePixelPerfect(const Rect& rect, int width, int height);
/// The offset that moves the content inside the area; content larger than the area may move by the difference.
glm::vec2 ConstrainRect(glm::vec2 minRect, glm::vec2 maxRect, glm::vec2 minArea, glm::vec2 maxArea);
/// x from the left, y from the bottom; (0, 0) for a value that is no pivot.
glm::vec2 GetPivotOffset(OrlimPivot pivot);
OrlimPivot GetPivot(glm::vec2 offset);

/// Springs step millisecond by millisecond, at most a second at a time; strength is the stiffness, 0 to 1000.
float SpringLerp(float strength, float deltaTime);
float SpringLerp(float from, float to, float strength, float deltaTime);
glm::vec2 SpringLerp(glm::vec2 from, glm::vec2 to, float strength, float deltaTime);
glm::vec3 SpringLerp(glm::vec3 from, glm::vec3 to, float strength, float deltaTime);
glm::quat SpringLerp(const glm::quat& from, const glm::quat& to, float strength, float deltaTime);
/// Damps the velocity in place and returns the distance it covers meanwhile; strength 0 leaves it and covers none.
glm::vec2 SpringDampen(glm::vec2& velocity, float strength, float deltaTime);
glm::vec3 SpringDampen(glm::vec3& velocity, float strength, float deltaTime);

float DistancePointToLineSegment(glm::vec2 point, glm::vec2 a, glm::vec2 b);
/// 0 inside the four corners, else the distance to the nearest edge.
float DistanceToRectangle(const std::array<glm::vec2, 4>& screenPoints, glm::vec2 mousePos);
/// The corners in the world, seen by `camera` on the screen.
float DistanceToRectangle(const std::array<glm::vec3, 4>& worldPoints, glm::vec2 mousePos,
                          const Engine::Camera& camera);
/// The height at 96 dots per inch, made even. The engine reports no screen density, which counts as a desktop's 96.
int AdjustByDPI(float height);
/// The same at a known density; 0 stands for one that the platform does not report.
int AdjustByDPI(float height, float dpi);
/// Where `uiCamera` sees what `worldCamera` sees at the position, in the space of the relative object's parent.
glm::vec3 WorldToLocalPoint(glm::vec3 worldPos, const Engine::Camera& worldCamera, const Engine::Camera& uiCamera,
                            const Engine::SceneObject* relativeTo);
/// Places the object over the position as `worldCamera` shows it, seen through `myCamera`.
void OverlayPosition(Engine::SceneObject& transform, glm::vec3 worldPos, const Engine::Camera& worldCamera,
                     const Engine::Camera& myCamera);

} // namespace OrlimMath
} // namespace OrlimGame
