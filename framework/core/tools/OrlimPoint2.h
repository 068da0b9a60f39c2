#pragma once

#include <glm/glm.hpp>

#include <any>
#include <cstddef>
#include <functional>
#include <string>

namespace OrlimGame {

/// Two float coordinates, copied by value: the cells of grids and instance lists.
struct OrlimPoint2 {
    float x = 0;
    float y = 0;

    OrlimPoint2() = default;
    OrlimPoint2(float x, float y) : x(x), y(y) {}
    OrlimPoint2(glm::vec2 vector) : x(vector.x), y(vector.y) {}
    /// Drops z.
    OrlimPoint2(glm::vec3 vector) : x(vector.x), y(vector.y) {}
    operator glm::vec2() const { return {x, y}; }

    OrlimPoint2 operator+(const OrlimPoint2& o) const { return {x + o.x, y + o.y}; }
    OrlimPoint2 operator-(const OrlimPoint2& o) const { return {x - o.x, y - o.y}; }
    OrlimPoint2 operator*(const OrlimPoint2& o) const { return {x * o.x, y * o.y}; }
    OrlimPoint2 operator/(const OrlimPoint2& o) const { return {x / o.x, y / o.y}; }
    bool operator==(const OrlimPoint2& o) const { return x == o.x && y == o.y; }

    /// True only for another point with exactly equal coordinates.
    bool Equals(const std::any& value) const;
    size_t GetHashCode() const;
    /// "x,y", each in its shortest form: (1, 2) gives "1,2".
    std::string ToString() const;
    /// Truncated toward zero; a coordinate beyond the range of int gives the nearest end of it.
    int IntX() const;
    int IntY() const;
};

} // namespace OrlimGame

template <>
struct std::hash<OrlimGame::OrlimPoint2> {
    size_t operator()(const OrlimGame::OrlimPoint2& point) const { return point.GetHashCode(); }
};
