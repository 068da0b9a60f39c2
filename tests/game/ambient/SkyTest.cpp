/*
 * Tests how a sky fills itself with clouds and how a cloud drifts and starts over. The fixture
 * packs a cloud template, and MakeSky assembles a sky with two anchors and runs one frame, after
 * which the clouds exist. Tests then read the clouds, or place one by hand and let time pass.
 */
#include "game/content/ambient/sky/Sky.h"

#include "engine/core/Application.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/World.h"
#include "tests/game/interface/ScreenFixture.h"

#include <set>

using namespace Quarrow;

namespace {

/// A sky between heights 2 and 6 whose cloud starts over at x 20 and ends at x -20.
struct SkyTest : Testing::ScreenFixture {
    SkyTest() {
        Pack("Test/Cloud.yaml", R"(name: Cloud
components:
  - SpriteRenderer: {}
  - Quarrow.Cloud: {_spriteRenderer: ., _from: [20, 0, 3], _to: [-20, 0, 0]}
)");
        // Without this the newly packed file could not be loaded by its name, Test/Cloud.
        Reindex();
    }
    Engine::Ref<Sky> MakeSky(int min, int max, float speed = 0.3f) {
        auto object = app.GetWorld().CreateObject("Sky");
        auto top = app.GetWorld().CreateObject("Top");
        top->SetParent(object, false);
        top->SetLocalPosition({0, 6, 0});
        auto bottom = app.GetWorld().CreateObject("Bottom");
        bottom->SetParent(object, false);
        bottom->SetLocalPosition({0, 2, 0});
        // The sky makes its clouds in the frame that follows, so the template, the counts, the
        // speed and the anchors all have to be set before it runs.
        auto sky = object->AddComponent<Sky>();
        sky->cloudTemplate = resources->Load<Engine::Template>("Test/Cloud");
        sky->cloudRoot = object;
        sky->cloudCountMin = min;
        sky->cloudCountMax = max;
        sky->cloudMoveSpeed = speed;
        sky->cloudAnchorTop = top;
        sky->cloudAnchorBottom = bottom;
        Frames(1);
        return sky;
    }
};

TEST_F(SkyTest, TheSkyMakesBetweenItsCountsOfCloudsAtHeightsBetweenItsAnchors) {
    auto sky = MakeSky(3, 3);
    ASSERT_EQ(sky->Clouds().size(), 3u);
    for (const auto& cloud : sky->Clouds()) {
        const glm::vec3 at = cloud->Owner().Position();
        EXPECT_GE(at.y, 2.0f);
        EXPECT_LE(at.y, 6.0f);
        EXPECT_GE(at.x, -20.0f);
        EXPECT_LE(at.x, 20.0f);
        EXPECT_EQ(cloud->_from.y, at.y) << "it starts over at its own height";
        EXPECT_GE(cloud->_factory, 0.5f);
        EXPECT_LE(cloud->_factory, 1.0f);
        EXPECT_EQ(cloud->_moveSpeed, 0.3f);
    }
    std::set<int> counts;
    // If the three counts are equally likely, 30 skies miss one of them with a chance of about 3 *
    // (2/3)^30, roughly 1 in 60000.
    for (int i = 0; i < 30; ++i) {
        counts.insert(static_cast<int>(MakeSky(0, 2)->Clouds().size()));
    }
    EXPECT_EQ(counts, (std::set<int>{0, 1, 2})) << "both ends of the range are drawn";
}

TEST_F(SkyTest, ACloudDriftsAtItsShareOfTheSpeedAndStartsOverPastTheLeftEnd) {
    auto sky = MakeSky(1, 1);
    auto cloud = sky->Clouds().front();
    // The share is drawn at random between 0.5 and 1, so it is pinned here: 0.5 * 0.3 * 2 s gives
    // a drift of 0.3 to the left.
    cloud->_factory = 0.5f;
    auto& object = cloud->Owner();
    object.SetPosition({0, cloud->_from.y, 0});
    Run(2);
    EXPECT_NEAR(object.Position().x, -0.3f, 0.02f) << "0.15 units a second";

    sky->ChangeCloudSpeed(10);
    EXPECT_EQ(cloud->_moveSpeed, 10.0f);
    const float height = cloud->_from.y;
    // At a speed of 10 and a share of 0.5 one frame carries the cloud past -20. It is placed at z
    // 0, so the expected z of 3 shows that the whole start point is restored.
    object.SetPosition({-19.9f, height, 0});
    Frames(1);
    EXPECT_EQ(object.Position(), glm::vec3(20, height, 3)) << "back at the right end, at its first height";

    auto empty = MakeSky(0, 0);
    empty->ChangeCloudSpeed(2);
    EXPECT_EQ(empty->cloudMoveSpeed, 2.0f) << "with no clouds only the speed is kept";
}

} // namespace
