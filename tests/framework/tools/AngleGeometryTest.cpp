/*
 * Checks free helper functions for angles, shapes, curves and bit masks against literal cases,
 * mostly as tables of input and expected result. Nearly all are pure calculations without shared
 * state; one test also turns a scene object. The cases concentrate on wrapping, borders, zero
 * vectors and empty input, where the helpers differ from plain trigonometry.
 */
#include "engine/scene/SceneObject.h"
#include "framework/core/tools/AngleTools.h"
#include "framework/core/tools/BitTools.h"
#include "framework/core/tools/GeometryTools.h"

#include <gmock/gmock.h>

using namespace OrlimGame;
using namespace OrlimGame::OrlimTool;

namespace {

// The result equals the atan2 angle in degrees plus 180, wrapped below 360: up-left is 135 + 180 =
// 315. Equal points give 0, not the 180 this sum would yield.
TEST(AngleTest, PointToAngerGrowsCounterClockwiseFromTheLeft) {
    struct Case {
        glm::vec2 to;
        float angle;
    };
    for (const Case& c : {Case{{-1, 0}, 0}, Case{{0, -1}, 90}, Case{{1, 0}, 180}, Case{{0, 1}, 270}, Case{{0, 0}, 0},
                          Case{{-1, 1}, 315}}) {
        EXPECT_NEAR(PointToAnger({0, 0}, c.to), c.angle, 1e-3f) << c.to.x << "," << c.to.y;
    }
}

TEST(AngleTest, NormalisingAndNearestTurns) {
    for (auto [angle, wrapped] : {std::pair{-360.0f, 0.0f}, {-0.5f, 359.5f}, {360.0f, 0.0f}, {725.0f, 5.0f}}) {
        EXPECT_EQ(RotationBetween360(angle), wrapped) << angle;
    }
    struct Case {
        float current, goal, nearest;
    };
    // The goal is returned as an equivalent whole turns away: from -10, the goal 350 becomes -10.
    // From 0, both 180 and -180 are equally far and the negative one is taken. From 350, the goal
    // 10 stays 10 and does not become 370.
    for (const Case& c :
         {Case{350, 10, 10}, Case{-10, 350, -10}, Case{170, 180, 180}, Case{0, 180, -180}, Case{0, -720, 0}}) {
        EXPECT_EQ(GetNearestRotation(c.current, c.goal), c.nearest) << c.current << " to " << c.goal;
    }
    // These angles are the atan2 angle plus 270 and are not wrapped: left is 180 + 270 = 450.
    for (auto [normal, z] : {std::pair{glm::vec2(0, 1), 360.0f}, {{1, 0}, 270.0f}, {{-1, 0}, 450.0f}}) {
        EXPECT_FLOAT_EQ(GetRotationZ(normal), z);
    }
    // Here up is 0 and the angle is atan2 minus 90, so down is -90 - 90 = -180. A zero direction
    // gives 0.
    for (auto [direction, z] :
         {std::pair{glm::vec2(0, 1), 0.0f}, {{1, 0}, -90.0f}, {{-1, 0}, 90.0f}, {{0, -1}, -180.0f}, {{0, 0}, 0.0f}}) {
        EXPECT_FLOAT_EQ(GetZAngleByDirection(direction), z) << direction.x << "," << direction.y;
    }
    glm::vec2 turned = Rotation2Point({1, 0}, 90);
    EXPECT_NEAR(turned.x, 0, 1e-6f);
    EXPECT_NEAR(turned.y, 1, 1e-6f);
}

TEST(AngleTest, LookAtDirectionWithoutADirectionOffsetsTheCurrentAngle) {
    auto object = std::make_shared<Engine::SceneObject>("Arrow");
    object->SetLocalEulerAngles({0, 0, 30});
    // Without a direction the offset is added to the present angle, 30 + 15 = 45. The next call
    // has a direction, which replaces the angle.
    LookAtDirection(*object, {0, 0}, 15);
    EXPECT_NEAR(object->LocalEulerAngles().z, 45, 1e-3f);
    LookAtDirection(*object, {1, 0});
    EXPECT_NEAR(object->LocalEulerAngles().z, -90, 1e-3f);
}

TEST(GeometryTest, TrianglesPolygonsAndAreas) {
    // The arguments are three corners as x, y pairs, then the point. Borders count as inside.
    EXPECT_TRUE(pointInTriangle(0, 0, 4, 0, 0, 4, 0, 0)) << "a corner";
    EXPECT_TRUE(pointInTriangle(0, 0, 4, 0, 0, 4, 2, 0)) << "an edge";
    // Only x and y matter: the point's z of 9 lies far off the triangle's plane.
    EXPECT_TRUE(IsPointInTriangle({1, 1, 9}, {0, 0, 0}, {4, 0, 0}, {0, 4, 0}));
    EXPECT_FALSE(pointInTriangle(0, 0, 4, 0, 0, 4, 3, 3));
    EXPECT_FALSE(pointInTriangle(0, 0, 1, 1, 2, 2, 1, 1)) << "corners on one line";

    // The corner (2, 1) cuts into the top side, so (2, 3) is within the bounding box but outside
    // the polygon.
    std::vector<glm::vec2> notch{{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
    EXPECT_TRUE(IsPositionInPoly(notch, {1, 1}));
    EXPECT_FALSE(IsPositionInPoly(notch, {2, 3}));
    EXPECT_FALSE(IsPositionInPoly({}, {0, 0}));

    // The area is given by its centre and full size, so a size of 2 by 1 reaches 1 and 0.5 from
    // the centre.
    EXPECT_TRUE(IsPointInArea(glm::vec2(1, 0.5f), glm::vec2(0, 0), glm::vec2(2, 1))) << "on the edge";
    EXPECT_FALSE(IsPointInArea(glm::vec2(1.01f, 0), glm::vec2(0, 0), glm::vec2(2, 1)));
    // The last argument widens the area on each side: 2 / 2 + 0.5 = 1.5, and the border still
    // counts.
    EXPECT_TRUE(IsPointInArea({1.5f, 0, 0}, {0, 0, 0}, {2, 2, 2}, 0.5f));
}

TEST(GeometryTest, SmoothCurvePassesThroughBothEnds) {
    // The number of points is the input count times the rounded smoothness: 2 * 2 = 4.
    auto line = ExchangeSmoothCurve({{0, 0, 0}, {3, 0, 0}}, 2.5f);
    ASSERT_EQ(line.size(), 4u) << "2.5 rounds to 2";
    for (size_t i = 0; i < line.size(); ++i) {
        EXPECT_NEAR(line[i].x, static_cast<float>(i), 1e-5f);
    }
    // The curve is pulled towards the middle point without touching it: halfway, y is 0.5 * 2 = 1.
    auto arc = ExchangeSmoothCurve({{0, 0, 0}, {1, 2, 0}, {2, 0, 0}}, 1);
    ASSERT_EQ(arc.size(), 3u);
    EXPECT_EQ(arc[0], glm::vec3(0, 0, 0));
    EXPECT_NEAR(arc[1].y, 1, 1e-6f);
    EXPECT_EQ(arc[2], glm::vec3(2, 0, 0));
    EXPECT_TRUE(ExchangeSmoothCurve({}, 3).empty());
    EXPECT_EQ(ExchangeSmoothCurve({{5, 5, 5}}, 1), std::vector<glm::vec3>{glm::vec3(5)});
}

TEST(BitTest, PositionsCountFromOneAndWrapAt32) {
    // 5 is binary 101, so positions 1 and 3 are set. Position 33 wraps round to 1.
    EXPECT_TRUE(BitCheck(5, 1));
    EXPECT_FALSE(BitCheck(5, 2));
    EXPECT_TRUE(BitCheck(5, 3));
    EXPECT_TRUE(BitCheck(1, 33));
    EXPECT_EQ(BitAdd(0, 1), 1);
    // Position 32 is the sign bit, which makes the result negative.
    EXPECT_EQ(BitAdd(0, 32), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(BitDel(1, 1), 0);
    // Here the value is a shift counted from 0, as 1 << 2 is 4, unlike the positions above.
    EXPECT_TRUE(IsEnumValueInMask(4, 2));
    EXPECT_TRUE(IsValueInMask(6, 2));
    // Every bit of the value must be in the mask: 6 & 3 is 2, not 3.
    EXPECT_FALSE(IsValueInMask(6, 3));
    EXPECT_TRUE(IsValueInMask(0, 0));
}

} // namespace
