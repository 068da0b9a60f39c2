/*
 * Drives the static registry that pairs a skeleton component with its animation entity, over real
 * skeletons stepped by the fixture's frames. Completion callbacks append to a shared list of
 * strings, and the tests read that list after running enough frames for a clip to end. Error log
 * lines gathered by the fixture are the second witness, so a call that must fail quietly is
 * checked by an empty error list. The later tests reach the same entities through a controller
 * component and an animation record.
 */
#include "SkeletonFixture.h"
#include "framework/interaction/skeleton/SkeletonAnimControl.h"
#include "framework/interaction/skeleton/SkeletonControllers.h"

#include <gmock/gmock.h>

namespace {

using namespace OrlimGame;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Registry = SkeletonAnimControl;

class Registries : public Testing::SkeletonControlTest {
protected:
    // The text is copied into the callback but the fixture is held by pointer, so a returned
    // action may only run while the test is alive.
    BaseSkCtl::Action Note(const std::string& text) {
        return [this, text] { heard.push_back(text); };
    }
    std::vector<std::string> heard;
};

TEST_F(Registries, TheCurrentClipIsNotPlayedAgainThroughTheRegistry) {
    auto world = MakeSkeleton<Engine::Skeleton>("World");
    EXPECT_FALSE(Registry::PlayAnimation(world, "", false)) << "nothing plays, so the empty name is current";
    EXPECT_TRUE(Registry::PlayAnimation(world, "swing", false, Note("first")));
    // Eight frames of 0.0625 s bring swing to its middle. The refused call must leave it there:
    // nine more frames make 1.0625 s in all, just past the one-second clip, so "first" is heard. A
    // restart at 0.5 s would still be running then.
    Seconds(0.5f);
    EXPECT_FALSE(Registry::PlayAnimation(world, "swing", false, Note("second")));
    Seconds(0.5625f);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("first")) << "neither restarted nor recorded";

    auto entity = Registry::GetOrCreateAnimCtl(world);
    EXPECT_EQ(entity, Registry::GetOrCreateAnimCtl(world));
    entity->PlayAnimation("raise", false);
    Seconds(0.5f);
    entity->PlayAnimation("raise", false, Note("restarted"));
    EXPECT_FLOAT_EQ(entity->CurrentTime(), 0) << "an entity plays the current clip again";
    // Counted from the restart, 17 frames pass the end of the one-second raise once.
    Seconds(1.0625f);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("restarted"));
}

TEST_F(Registries, RemoveDestroysTheControllerAndTheNextShortcutBuildsAFreshOne) {
    auto world = MakeSkeleton<Engine::Skeleton>("World");
    auto canvas = MakeSkeleton<Engine::CanvasSkeleton>("Canvas");
    auto entity = Registry::GetOrCreateAnimCtl(world);
    Registry::PlayAnimation(world, "swing", false, Note("dropped"));
    Registry::PlayAnimation(canvas, "swing", false, Note("cleared"));
    Registry::Remove(world);
    EXPECT_NE(Registry::GetOrCreateAnimCtl(world), entity);
    Registry::Clear();
    // Long enough for both swings to have finished, so silence shows that Remove and Clear each
    // dropped the pending callback of their skeleton.
    Seconds(1.0625f);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(Registry::GetOrCreateAnimCtl(nullptr));

    // The registry was just emptied, so these shortcuts have to work without an entity made
    // beforehand.
    Registry::SetDefaultMix(world, 0.5f);
    EXPECT_FLOAT_EQ(Registry::GetDefaultMix(world), 0.5f);
    Registry::UpdateAnimationSorting(world, "Front", 7);
    EXPECT_EQ(world->SortingLayer(), "Front");
    EXPECT_EQ(world->Order(), 7);
    Registry::UpdateAnimationSorting(canvas, "Front", 7);
    EXPECT_TRUE(std::dynamic_pointer_cast<SkGraphicCtl>(Registry::GetOrCreateAnimCtl(canvas)->Controller()));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Registries, AnUnsupportedComponentIsLoggedOnceAndSkipped) {
    auto object = app.GetWorld().CreateObject("Plain");
    auto other = object->AddComponent<Engine::Script>();
    auto entity = Registry::GetOrCreateAnimCtl(other);
    ASSERT_TRUE(entity);
    EXPECT_FALSE(entity->Controller());
    // Playing and sorting reuse the entity made above and add no error. Remove forgets it, so the
    // next lookup makes a second entity and logs again, which gives the two errors counted below.
    EXPECT_FALSE(Registry::PlayAnimation(other, "swing", false));
    Registry::UpdateAnimationSorting(other, "Front");
    Registry::Remove(other);
    Registry::GetOrCreateAnimCtl(other);
    Registry::Clear();
    ASSERT_EQ(errors.size(), 2u) << "once for each entity made";
    EXPECT_THAT(errors[0], HasSubstr("SkeletonEntity does not support the component Plain"));
}

TEST_F(Registries, TheDataQueriesListClipsSkinsAndKeyedEvents) {
    auto world = MakeSkeleton<Engine::Skeleton>("World");
    EXPECT_THAT(*Registry::GetSkeletonAnimations(arm), ElementsAre("swing", "raise", "wave"));
    EXPECT_EQ(Registry::GetSkeletonAnimations(world), Registry::GetSkeletonAnimations(arm));
    EXPECT_THAT(*Registry::GetSkeletonSkinNames(world), ElementsAre("default", "gloved"));
    // A null data pointer or component yields an empty result instead of a list, so callers must
    // test it before dereferencing.
    EXPECT_FALSE(Registry::GetSkeletonAnimations(std::shared_ptr<Engine::SkeletonData>()));
    EXPECT_FALSE(Registry::GetSkeletonSkinNames(Engine::Ref<Engine::Component>()));
    EXPECT_TRUE(Registry::HasSkeletonAnimation(world, "wave"));
    EXPECT_FALSE(Registry::HasSkeletonAnimation(arm, ""));
    EXPECT_FALSE(Registry::HasSkeletonAnimation(Engine::Ref<Engine::Component>(), "wave"));

    EXPECT_EQ(Registry::GetAnimationEventTimeLines(arm, "swing").front().size(), 4u);
    EXPECT_THAT(Registry::GetAnimationEvents(arm, "wave"), IsEmpty());
    EXPECT_THAT(Registry::GetAnimationEvents(arm, "limp"), IsEmpty());
    // The integer payload tells the two "tick" keys of swing apart and shows that they come back
    // in order.
    std::vector<int> ticks;
    for (const auto& keyed : Registry::GetEventDatas(arm, "swing", "tick")) {
        ticks.push_back(keyed.intValue);
    }
    EXPECT_THAT(ticks, ElementsAre(1, 2));
}

TEST_F(Registries, ScenesReachTheirSkeletonsThroughControllersAndAnimationRecords) {
    auto world = MakeSkeleton<Engine::Skeleton>("World");
    auto script = world->Owner().AddComponent<SkeletonController>();
    ASSERT_TRUE(script->Controller());
    EXPECT_TRUE(std::dynamic_pointer_cast<SKAnimCtl>(script->Controller()->Controller()));

    auto canvas = MakeSkeleton<Engine::CanvasSkeleton>("Canvas");
    SkAnimData data;
    data.anims = {"swing", "wave"};
    EXPECT_EQ(data.GetAnim(1), "wave");
    // An index on either side of the list, here -1 and 2 for two clips, gives an empty name.
    EXPECT_EQ(data.GetAnim(-1), "");
    EXPECT_EQ(data.GetAnim(2), "");
    // Asked twice on purpose: a failed lookup is not remembered, so each call without a target
    // logs its own error.
    EXPECT_FALSE(data.Controller());
    EXPECT_FALSE(data.Controller());
    EXPECT_THAT(errors, ElementsAre("未设置target", "未设置target"));
    data.target = world;
    EXPECT_TRUE(data.SkeletonTarget() == Engine::Ref<Engine::Component>(world));
    // With both fields set, skeletonTarget wins over target, and the controller built afterwards
    // is the canvas kind.
    data.skeletonTarget = canvas;
    EXPECT_TRUE(data.SkeletonTarget() == Engine::Ref<Engine::Component>(canvas));
    auto entity = data.Controller();
    EXPECT_TRUE(std::dynamic_pointer_cast<SkGraphicCtl>(entity->Controller()));
    EXPECT_EQ(data.Controller(), entity);
}

} // namespace
