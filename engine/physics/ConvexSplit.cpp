/*
 * Cuts a polygon outline into convex pieces that wind counter-clockwise. SplitConvex cleans the
 * outline first, repeats before straight corners, notes whether its edges cross, and turns a
 * clockwise outline round, because the later corner tests read a left turn as convex. A convex
 * outline is then cut into a fan and one with a notch goes to ClipEars; both hand their pieces to
 * AddPiece, which leaves out those that are too small.
 */
#include "engine/physics/ConvexSplit.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Positive when the path a, b, c turns left.
float Turn(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return Cross(b - a, c - b);
}

// A turn this small, against the lengths of its edges, is taken as going straight on.
bool Straight(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return std::abs(Turn(a, b, c)) <= 1e-6f * glm::length(b - a) * glm::length(c - b);
}

// Compares a point with the last one kept, not the last one read, so a run of tiny steps thins out
// instead of vanishing: of points at x = 0, 0.002 and 0.004 the first and third stay. The second
// loop welds the end to the start, as the outline is closed.
void DropRepeats(std::vector<glm::vec2>& points) {
    std::vector<glm::vec2> kept;
    for (glm::vec2 point : points) {
        if (kept.empty() || glm::distance(kept.back(), point) > weldDistance) {
            kept.push_back(point);
        }
    }
    while (kept.size() > 1 && glm::distance(kept.front(), kept.back()) <= weldDistance) {
        kept.pop_back();
    }
    points = std::move(kept);
}

// Dropping a corner gives its neighbours a new edge, which can make them straight in turn, so the
// passes repeat until one drops nothing. A spike that doubles back has no turn either: (2, 0) goes
// from (0, 0), (2, 0), (1, 0).
void DropStraights(std::vector<glm::vec2>& points) {
    bool dropped = true;
    while (dropped && points.size() >= 3) {
        dropped = false;
        for (size_t i = 0; i < points.size() && points.size() >= 3; ++i) {
            const size_t n = points.size();
            if (Straight(points[(i + n - 1) % n], points[i], points[(i + 1) % n])) {
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
                dropped = true;
                // The next corner has moved into this index. At 0 the unsigned value wraps round
                // and ++i brings it back to 0.
                --i;
            }
        }
    }
}

bool IsConvex(const std::vector<glm::vec2>& points) {
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        if (Turn(points[(i + n - 1) % n], points[i], points[(i + 1) % n]) < 0) {
            return false;
        }
    }
    return true;
}

// Inside or on the edge of the counter-clockwise triangle a, b, c.
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
}

// Two edges that cross where neither ends.
bool EdgesCross(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
    const float abc = Turn(a, b, c), abd = Turn(a, b, d), cda = Turn(c, d, a), cdb = Turn(c, d, b);
    return ((abc > 0 && abd < 0) || (abc < 0 && abd > 0)) && ((cda > 0 && cdb < 0) || (cda < 0 && cdb > 0));
}

bool CrossesItself(const std::vector<glm::vec2>& points) {
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 2; j < n; ++j) {
            // The first and last edges meet at corner 0, so they are neighbours although their
            // indexes are far apart.
            if (i == 0 && j == n - 1) {
                continue;
            }
            if (EdgesCross(points[i], points[(i + 1) % n], points[j], points[(j + 1) % n])) {
                return true;
            }
        }
    }
    return false;
}

void AddPiece(ConvexSplit& split, std::vector<glm::vec2> piece) {
    // The area is signed, so a clockwise piece is left out as well as a tiny one.
    if (DoubleArea(piece) / 2 >= minimumArea) {
        split.pieces.push_back(std::move(piece));
    }
}

// Cuts off ears until a triangle is left: each ear is a corner whose triangle holds no other corner.
void ClipEars(std::vector<glm::vec2> points, ConvexSplit& split) {
    while (points.size() > 3) {
        const size_t n = points.size();
        bool found = false;
        for (size_t i = 0; i < n && !found; ++i) {
            const glm::vec2 a = points[(i + n - 1) % n], b = points[i], c = points[(i + 1) % n];
            // In a counter-clockwise outline a right turn is a notch, which cannot be an ear.
            if (Turn(a, b, c) <= 0) {
                continue;
            }
            bool empty = true;
            for (size_t j = 0; j < n && empty; ++j) {
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) {
                    continue;
                }
                empty = !InTriangle(points[j], a, b, c);
            }
            if (empty) {
                AddPiece(split, {a, b, c});
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
                DropStraights(points);
                found = true;
            }
        }
        // The pieces cut so far stay in the split; what is left of the outline stays uncovered.
        if (!found) {
            split.complete = false;
            return;
        }
    }
    // DropStraights may have left fewer than three corners, which hold no area.
    if (points.size() == 3) {
        AddPiece(split, points);
    }
}

} // namespace

// The shoelace sum: the unit square (0, 0), (1, 0), (1, 1), (0, 1) gives 0 + 1 + 1 + 0 = 2.
float DoubleArea(const std::vector<glm::vec2>& outline) {
    float sum = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        sum += Cross(outline[i], outline[(i + 1) % outline.size()]);
    }
    return sum;
}

ConvexSplit SplitConvex(std::vector<glm::vec2> points, size_t maxVertices) {
    ConvexSplit split;
    DropRepeats(points);
    DropStraights(points);
    split.complete = !CrossesItself(points);
    if (points.size() < 3 || std::abs(DoubleArea(points)) / 2 < minimumArea) {
        return split;
    }
    if (DoubleArea(points) < 0) {
        std::reverse(points.begin(), points.end());
    }
    if (!IsConvex(points)) {
        ClipEars(std::move(points), split);
        return split;
    }
    // A convex outline with too many corners becomes a fan of pieces around its first corner.
    const size_t step = std::max<size_t>(maxVertices, 3) - 2;
    // Neighbouring pieces share a corner, so no gap opens between them. With ten corners and a
    // limit of 8, step is 6: the pieces are 0, 1 to 7 and 0, 7 to 9.
    for (size_t first = 1; first + 1 < points.size(); first += step) {
        std::vector<glm::vec2> piece{points[0]};
        for (size_t i = first; i <= std::min(first + step, points.size() - 1); ++i) {
            piece.push_back(points[i]);
        }
        AddPiece(split, std::move(piece));
    }
    return split;
}

} // namespace Engine
