/*
 * Casts rays from a camera through screen points into 3D colliders, and checks overlaps between 3D
 * shapes. A test names a world point, ScreenOf() turns it into a pixel, ScreenRay() turns that
 * into a ray, and the hits come back as text with the object's name and the z where the ray
 * entered. Flattened boxes run through both tests, since they must still be hit and overlapped.
 */
#include "PhysicsFixture.h"
#include "engine/physics/ScreenRay.h"
#include "engine/render/Camera.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

class Rays : public Testing::PhysicsTest {
protected:
    static constexpr glm::vec2 screen{3840, 2160};

    // The camera at z = -10 shows the design screen, 100 pixels a unit, centred on the origin.
    Ref<Camera> camera = Place("Camera", {0, 0, -10})->AddComponent<Camera>();

    // World (2, 1) becomes pixel (2120, 1180): the origin sits mid-screen and y grows upwards.
    static glm::vec2 ScreenOf(glm::vec2 world) { return screen / 2.0f + world * 100.0f; }

    std::vector<std::string> Hits(glm::vec2 world, uint32_t mask = allLayers) {
        auto ray = ScreenRay(*camera, ScreenOf(world), screen);
        EXPECT_TRUE(ray);
        std::vector<std::string> names;
        for (const Hit3D& hit : physics.RaycastAll(*ray, Physics::unlimited, mask)) {
            // Cuts the number to five characters without rounding, so about -0.107 becomes
            // "-0.10".
            names.push_back(hit.collider->Owner().Name() + " at z " + std::to_string(hit.point.z).substr(0, 5));
        }
        return names;
    }
};

TEST_F(Rays, ARayFromTheCameraHitsBoxesAndSpheresNearestFirst) {
    auto panel = Place("Panel", {2, 1, 3})->AddComponent<BoxCollider3D>();
    panel->SetSize({2, 2, 1});
    // Pressed flat, the panel is hit at its centre, z 3, and not at the 2.5 where its unscaled
    // front would be.
    panel->Owner().SetLocalScale({1, 1, 0});
    Place("Ball", {2, 1, 6})->AddComponent<SphereCollider3D>()->SetRadius(1);
    Place("Masked", {2, 1, 4}, 3)->AddComponent<BoxCollider3D>();
    auto turned = Place("Turned", {5, 1, 0});
    turned->AddComponent<BoxCollider3D>();
    turned->SetLocalEulerAngles({0, 45, 0});

    EXPECT_THAT(Hits({2, 1}, ~(1u << 3)), testing::ElementsAre("Panel at z 3.000", "Ball at z 5.000"));
    // Near the panel's corner the ray passes 1.27 from the ball's centre, outside its radius of 1,
    // and outside Masked as well.
    EXPECT_THAT(Hits({2.9f, 1.9f}), testing::ElementsAre("Panel at z 3.000"));
    EXPECT_EQ(Hits({2, 1})[1], "Masked at z 3.500");
    // A box turned about y shows a diamond from above: hit near its middle, missed beyond its corner.
    EXPECT_THAT(Hits({5.6f, 1}), testing::ElementsAre("Turned at z -0.10"));
    // The turned unit box reaches 0.707 to each side of x = 5, so an offset of 0.6 hits and 0.75
    // misses.
    EXPECT_THAT(Hits({5.75f, 1}), testing::IsEmpty());
    // Starts at the centre of the ball, which gives distance 0.
    EXPECT_EQ(physics.Raycast({{2, 1, 6}, {0, 0, 1}})->distance, 0);
    EXPECT_FALSE(physics.Raycast({{2, 1, 0}, {0, 0, 1}}, 2.5f));

    // The camera's plane moves with it, and a view with no area casts no ray.
    camera->Owner().SetLocalPosition({1, 0, -20});
    // The same pixel as for (1, 1) before, now one unit further right because the camera moved by
    // 1 in x.
    auto ray = ScreenRay(*camera, ScreenOf({1, 1}), screen);
    ASSERT_TRUE(ray);
    EXPECT_LT(glm::distance(ray->origin, glm::vec3(2, 1, -20)), 1e-4f);
    EXPECT_LT(glm::distance(ray->direction, glm::vec3(0, 0, 1)), 1e-6f);
    camera->SetViewport({0, 0, 1, 0});
    EXPECT_FALSE(ScreenRay(*camera, ScreenOf({1, 1}), screen));
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(Rays, FlatAndTurnedBoxesOverlapAsThreeDimensionalShapes) {
    // The last argument holds half sizes: this sheet spans -1 to 1 in x and y, with no depth.
    auto area = Shape3D::Box({0, 0, 0}, glm::mat3(1), {1, 1, 0});
    struct Case {
        const char* what;
        Shape3D other;
        bool overlaps;
    } cases[] = {
        {"a flat box crossing it", Shape3D::Box({1.5f, 0, 0}, glm::mat3(1), {1, 1, 1}), true},
        {"a box beside it", Shape3D::Box({2.1f, 0, 0}, glm::mat3(1), {1, 1, 1}), false},
        {"a box in front of it", Shape3D::Box({0, 0, 1.1f}, glm::mat3(1), {1, 1, 1}), false},
        {"a box turned into its corner",
         Shape3D::Box({2.3f, 0, 0}, glm::mat3_cast(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1))), {1, 1, 1}),
         true},
        {"a sphere touching its face", Shape3D::Sphere({0, 0, 1}, 1), true},
        {"a sphere off its corner", Shape3D::Sphere({1.8f, 1.8f, 0}, 1), false},
        {"a sphere around it", Shape3D::Sphere({0, 0, 0}, 3), true},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(area.Overlaps(each.other), each.overlaps) << each.what;
        // Asked from both sides, since the answer must not depend on which shape comes first. The
        // sphere at (1.8, 1.8) is within 1 of the sheet on each axis, but 1.13 from its corner, so
        // it misses.
        EXPECT_EQ(each.other.Overlaps(area), each.overlaps) << each.what;
    }
}

} // namespace
