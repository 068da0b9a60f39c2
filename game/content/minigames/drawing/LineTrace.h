#pragma once

#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneObject.h"

#include <glm/glm.hpp>

#include <algorithm>

namespace Quarrow::LineTrace {

// The trace that both line-drawing games share: a rubber band from the last point reached to the finger, and the
// segments joined so far. `Game` has `lineObj`, `LastPoint`, `currentLineData`, `isDraging` and the hooks
// `DrawSegment(point)` and `CheckUnlock()`; its points lie in a frame that coincides with the world's.

/// How near, in units, the finger must come to a point.
constexpr float reach = 0.5f;

template <typename Point>
bool Near(glm::vec2 a, const Point& point, bool world) {
    const glm::vec3 at = world ? point.Owner().Position() : point.Owner().LocalPosition();
    return glm::distance(glm::vec2(at), a) < reach;
}

template <typename Game, typename Point>
void SetStartPoint(Game& game, Point& point) {
    game.LastPoint = Engine::Ref<Point>(point);
    if (game.lineObj) {
        game.lineObj->SetPositions({point.Owner().LocalPosition()});
    }
}

/// Joins the last point to `point` when they are connected and the segment is new.
template <typename Game, typename Point>
void CheckPoint(Game& game, Point& point) {
    auto last = game.LastPoint;
    if (!last || &*last == &point) {
        return;
    }
    const auto& connected = last->ConnectPoint;
    if (std::none_of(connected.begin(), connected.end(), [&](const auto& each) { return each && &*each == &point; })) {
        return;
    }
    if (std::any_of(game.currentLineData.begin(), game.currentLineData.end(),
                    [&](const auto& line) { return line.IsEqual(*last, point); })) {
        return;
    }
    using LineData = typename decltype(game.currentLineData)::value_type;
    game.currentLineData.push_back(LineData(*last, point));
    game.DrawSegment(point);
    if (game.lineObj && game.lineObj->PositionCount() > 0) {
        game.lineObj->SetPosition(0, point.Owner().LocalPosition());
    }
    game.LastPoint = Engine::Ref<Point>(point);
    game.CheckUnlock();
}

/// Stretches the band to the finger and joins every point of the figure it passes over.
template <typename Game, typename Points>
void Drag(Game& game, glm::vec3 finger, Points& figure) {
    if (!game.isDraging) {
        return;
    }
    if (game.lineObj && game.LastPoint) {
        const glm::vec3 from =
            game.lineObj->PositionCount() > 0 ? game.lineObj->Position(0) : game.LastPoint->Owner().LocalPosition();
        game.lineObj->SetPositions({from, glm::vec3(finger.x, finger.y, game.LastPoint->Owner().LocalPosition().z)});
    }
    // A copy: joining a point may change the figure the game traces.
    const auto candidates = figure._Points;
    for (const auto& point : candidates) {
        if (point && point != game.LastPoint && Near(glm::vec2(finger), *point, false)) {
            CheckPoint(game, *point);
        }
    }
}

/// The first point of the figure within reach of the finger, in world terms.
template <typename Points>
auto Touched(const Points& figure, glm::vec3 finger) -> decltype(figure._Points.front()) {
    static const typename decltype(figure._Points)::value_type none;
    for (const auto& point : figure._Points) {
        if (point && Near(glm::vec2(finger), *point, true)) {
            return point;
        }
    }
    return none;
}

} // namespace Quarrow::LineTrace
