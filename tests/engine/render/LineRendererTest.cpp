/*
 * Tests lines at two levels. The first test calls LineGeometry directly and checks the corners,
 * colours and indices it writes into the caller's vectors, with Reach measuring how far a corner
 * strays from the path. The second puts a LineRenderer into a world and reads captured pixels,
 * where blue is the camera's clear colour and so means that no line is there. That test is one
 * sequence: its steps build on the points and settings left by the steps before.
 */
#include "engine/render/LineRenderer.h"

#include "RenderFixture.h"

#include <gmock/gmock.h>

namespace Engine::Testing {
namespace {

/// The farthest any drawn corner lies from the nearest point of the path.
float Reach(const std::vector<glm::vec3>& path, const std::vector<DrawVertex>& vertices) {
    float farthest = 0;
    for (const DrawVertex& vertex : vertices) {
        float nearest = INFINITY;
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            const glm::vec2 a(path[i]), b(path[i + 1]), p(vertex.position);
            // Projects the corner onto the segment. Holding t to 0..1 measures a corner beyond an
            // end from the end point itself, not from the endless line.
            const float t = std::clamp(glm::dot(p - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
            // The running value comes first on purpose: a segment between two equal points gives
            // 0/0 and a NaN length, and std::min then keeps its first argument.
            nearest = std::min(nearest, glm::length(p - (a + (b - a) * t)));
        }
        farthest = std::max(farthest, nearest);
    }
    return farthest;
}

TEST(LineGeometryTest, ABandAlongThePathWithMitresAndBevels) {
    LineGeometry geometry;
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    const LineStyle style{0.2f, 0.6f, {1, 0, 0, 1}, {0, 0, 1, 1}};
    // A point gives two vertices, left then right, so the end point owns vertices 2 and 3. The
    // widths 0.2 and 0.6 put them 0.1 and 0.3 from the path.
    geometry.Build(std::vector<glm::vec3>{{0, 0, 3}, {2, 0, 3}}, style, vertices, indices);
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_EQ(indices.size(), 6u);
    EXPECT_EQ(vertices[0].position, glm::vec3(0, 0.1f, 3)) << "left of the start, keeping z";
    EXPECT_EQ(vertices[1].position, glm::vec3(0, -0.1f, 3));
    EXPECT_NEAR(vertices[2].position.y, 0.3f, 1e-6f) << "the end's width";
    EXPECT_EQ(vertices[3].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(vertices[2].uv, glm::vec2(1, 0));

    // A right angle is mitred: the outer corner sits on the diagonal.
    vertices.clear();
    indices.clear();
    const LineStyle even{0.2f, 0.2f, {}, {}};
    geometry.Build(std::vector<glm::vec3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, even, vertices, indices);
    ASSERT_EQ(vertices.size(), 6u);
    // The path turns left, so the right-hand vertex of the middle pair is the outer one: (1 + 0.1,
    // 0 - 0.1), about 0.141 from the path's corner.
    EXPECT_NEAR(vertices[3].position.x, 1.1f, 1e-5f);
    EXPECT_NEAR(vertices[3].position.y, -0.1f, 1e-5f);
    EXPECT_EQ(indices.size(), 12u);

    // Hairpins are bevelled, so that no spike reaches far past the half width.
    for (const std::vector<glm::vec3>& path :
         {std::vector<glm::vec3>{{0, 0, 0}, {5, 0, 0}, {0, 0.05f, 0}}, {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 0, 0}}}) {
        vertices.clear();
        indices.clear();
        geometry.Build(path, even, vertices, indices);
        // Reach gives 0 when there are no vertices, so an empty band would pass the next check
        // unnoticed.
        EXPECT_FALSE(indices.empty());
        // The first path turns back at an angle of about 0.05 / 5 = 0.01, where a full mitre would
        // run some 0.1 / sin(0.005) = 20 units out.
        EXPECT_LE(Reach(path, vertices), 0.1f + 1e-4f);
    }

    // Nothing for fewer than two distinct, sensible points.
    for (const std::vector<glm::vec3>& path :
         {std::vector<glm::vec3>{}, {{1, 1, 0}}, {{1, 1, 0}, {1, 1, 0}}, {{0, 0, 0}, {NAN, 0, 0}}}) {
        vertices.clear();
        indices.clear();
        geometry.Build(path, even, vertices, indices);
        EXPECT_TRUE(vertices.empty());
    }
}

TEST_F(RenderTest, ALineDrawsInWorldOrLocalSpaceAndFollowsItsPoints) {
    auto line = World().CreateObject("Line")->AddComponent<LineRenderer>();
    line->Owner().SetLocalPosition({0, 5, 0});
    line->SetStartWidth(0.5f);
    line->SetEndWidth(0.5f);
    line->SetStartColor({1, 0, 0, 1});
    line->SetEndColor({1, 0, 0, 1});
    line->SetPositions({{-5, 0, 0}, {5, 0, 0}, {5, -5, 0}});
    // At 100 pixels per unit the half width of 0.25 is 25 pixels: 1100 is 20 from the line's
    // middle at 1080 and inside, 1160 is 80 away and outside.
    Image shot = Shot();
    EXPECT_EQ(At(shot, {1920, 1080}), red) << "world space: the object's place doesn't count";
    EXPECT_EQ(At(shot, {1500, 1100}), red);
    EXPECT_EQ(At(shot, {2420, 800}), red) << "down the second segment";
    EXPECT_EQ(At(shot, {1920, 1160}), blue) << "beyond the half width";
    EXPECT_EQ(Drawing().LastFrame().drawCalls, 1);

    line->SetUseWorldSpace(false);
    shot = Shot();
    // The object's y of 5 now counts: 1080 + 5 * 100 = 1580.
    EXPECT_EQ(At(shot, {1920, 1580}), red);
    EXPECT_EQ(At(shot, {1920, 1080}), blue);

    // The rubber band of a tracing game: one point draws nothing, a second one draws to it.
    line->SetPositionCount(1);
    EXPECT_EQ(line->PositionCount(), 1);
    shot = Shot();
    EXPECT_EQ(At(shot, {1500, 1580}), blue);
    // The first point is still at x = -5, pixel 1420, and the second goes to pixel 1720, so 1600
    // lies on the line and 2000 past its end.
    line->SetPositionCount(2);
    line->SetPosition(1, {-2, 0, 0});
    shot = Shot();
    EXPECT_EQ(At(shot, {1600, 1580}), red);
    EXPECT_EQ(At(shot, {2000, 1580}), blue);

    std::vector<std::string> errors;
    // Added this late, the listener hears just the two bad indices below: 2 when there are two
    // points, and -1, which reads as a zero vector.
    app.GetLogger().AddListener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) {
            errors.emplace_back(text);
        }
    });
    line->SetPosition(2, {1, 1, 1});
    EXPECT_EQ(line->Position(-1), glm::vec3(0));
    EXPECT_EQ(line->PositionCount(), 2);
    EXPECT_EQ(errors.size(), 2u);
}

} // namespace
} // namespace Engine::Testing
