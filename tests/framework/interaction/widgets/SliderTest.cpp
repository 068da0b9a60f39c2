/*
 * Checks how bars and sliders turn values into steps and thumb places, and pointer positions back
 * into values. Bar builds a bar with an off-centre track and a thumb and runs one frame, in which
 * the bar starts and reports its value; tests that count later notes empty the journal with Heard
 * first. Presses and drags go through world points, with the bar at x 5, so world x minus 5 is the
 * local x on the track. Values are clamped to 0 to 1 and, with steps, shown snapped while the raw
 * value is kept.
 */
#include "WidgetFixture.h"
#include "engine/physics/Collider2D.h"
#include "framework/interaction/widgets/OrlimUISlider.h"

#include <gmock/gmock.h>

namespace OrlimGame::Testing {
namespace {

using Engine::Ref;
using Direction = OrlimUIProgressBar::FillDirection;
using testing::ElementsAre;
using testing::IsEmpty;

struct Sliders : WidgetTest {
    /// A bar of type T at world (5, 5) pressed through its own 4x1 box; its track is the 4x1 box of a background
    /// half a unit to its right, so the track runs from local x -1.5 to 2.5; the thumb has a collider of its own.
    template <typename T>
    Ref<T> Bar(int steps = 0, Direction direction = Direction::LeftToRight) {
        auto object = World().CreateObject("Bar");
        object->SetLocalPosition({5, 5, 0});
        object->AddComponent<Engine::BoxCollider2D>()->SetSize({4, 1});
        auto back = World().CreateObject("Back");
        back->SetParent(object, false);
        back->SetLocalPosition({0.5f, 0, 0});
        back->AddComponent<Engine::BoxCollider2D>()->SetSize({4, 1});
        auto grip = World().CreateObject("Thumb");
        grip->SetParent(object, false);
        grip->SetLocalPosition({0, 0, -0.1f});
        grip->AddComponent<Engine::BoxCollider2D>()->SetSize({0.4f, 0.8f});
        auto bar = object->AddComponent<T>();
        bar->background = back;
        bar->thumb = grip;
        bar->numberOfSteps = steps;
        bar->fillDirection = direction;
        // Written to the field directly, so that the bar starts from 0; a bar left alone starts at
        // 1, as the bare one in the last test shows.
        bar->currentValue = 0;
        // Bound before the frame, because the bar raises its list once when it starts in it.
        Bind(bar->onChange, "change");
        Frame();
        return bar;
    }
    static float ThumbX(const Ref<OrlimUIProgressBar>& bar) { return bar->thumb->LocalPosition().x; }
};

TEST_F(Sliders, StepsSnapHalvesToTheEvenStepAndMovesWithinAStepStayQuiet) {
    auto bar = Bar<OrlimUIProgressBar>(5);
    EXPECT_THAT(Heard(), ElementsAre("change")) << "the start tells the value once";
    struct Case {
        float set, shown;
        int step;
    };
    // Five steps leave four gaps, so the value is rounded at four times its size: 0.3 gives 1.2
    // and step 1, while 0.375 gives 1.5 and 0.625 gives 2.5, both halves that go to the even step
    // 2. Values outside 0 to 1 are clamped first.
    for (auto [set, shown, step] :
         {Case{0.3f, 0.25f, 1}, Case{0.375f, 0.5f, 2}, Case{0.625f, 0.5f, 2}, Case{1.7f, 1, 4}, Case{-3, 0, 0}}) {
        bar->Set(set, true);
        EXPECT_FLOAT_EQ(bar->value(), shown) << set;
        EXPECT_EQ(bar->CurrentStep(), step) << set;
    }
    EXPECT_EQ(bar->currentValue, 0) << "-3 is stored as 0";
    bar->SetValue(0.25f);
    Heard();
    const float placed = ThumbX(bar);
    EXPECT_FLOAT_EQ(placed, -1.5f + 4 * 0.25f);
    // 0.26 times 4 is 1.04, still step 1: the raw value is stored, but the thumb stays and no list
    // is raised.
    bar->SetValue(0.26f);
    EXPECT_FLOAT_EQ(bar->currentValue, 0.26f);
    EXPECT_FLOAT_EQ(ThumbX(bar), placed);
    EXPECT_THAT(Heard(), IsEmpty());

    bar->onChange.AddListener([this] { journal->push_back("listener"); });
    bar->SetCurrentStep(4);
    EXPECT_THAT(Heard(), ElementsAre("change", "listener"));
    // Removes the bound calls and leaves the run-time listener. The next value goes from step 4 to
    // step 0, a real change, and still nothing is raised.
    bar->onChange.Calls().clear();
    bar->SetValue(0);
    EXPECT_THAT(Heard(), IsEmpty()) << "run-time listeners alone never cause a raise";
    EXPECT_FALSE(OrlimUIProgressBar::Current());
}

TEST_F(Sliders, EachDirectionPlacesTheThumbFromItsOwnEnd) {
    struct Case {
        Direction direction;
        glm::vec2 at;
    };
    // A quarter of the 4 wide track is 1, so the thumb stands at -1.5 + 1 = -0.5 or 2.5 - 1 = 1.5.
    // Upright, the track runs from y -0.5 to 0.5 and x keeps the thumb's own 0.
    for (auto [direction, at] : {Case{Direction::LeftToRight, {-0.5f, 0}}, Case{Direction::RightToLeft, {1.5f, 0}},
                                 Case{Direction::BottomToTop, {0, -0.25f}}, Case{Direction::TopToBottom, {0, 0.25f}}}) {
        auto bar = Bar<OrlimUIProgressBar>(0, direction);
        bar->SetValue(0.25f);
        EXPECT_NEAR(bar->thumb->LocalPosition().x, at.x, 1e-5f) << static_cast<int>(direction);
        EXPECT_NEAR(bar->thumb->LocalPosition().y, at.y, 1e-5f) << static_cast<int>(direction);
        EXPECT_FLOAT_EQ(bar->thumb->LocalPosition().z, -0.1f);
        EXPECT_NEAR(bar->LocalToValue(glm::vec2(bar->thumb->LocalPosition())), 0.25f, 1e-5f)
            << "the thumb's place reads back as its value " << static_cast<int>(direction);
        // The next case builds its bar at the same place, so this one is removed first.
        World().Destroy(bar->OwnerRef());
        Frame();
    }
}

TEST_F(Sliders, ATrackPressAndDragSetTheValueUnderTheFingerInTheBarsSpace) {
    auto slider = Bar<OrlimUISlider>();
    EXPECT_FALSE(slider->background->GetComponent<Engine::BoxCollider2D>()->Enabled())
        << "the track's collider only gives it its shape";
    Bind(slider->onPress, "press");
    Bind(slider->onRelease, "release");
    Bind(slider->onDragStart, "drag");
    Bind(slider->onDragEnd, "drag end");
    slider->onDragFinished = [this] { journal->push_back("finished"); };
    Heard();
    Press({5.5f, 5});
    EXPECT_FLOAT_EQ(slider->value(), 0.5f) << "local x 0.5 is halfway along a track from -1.5 to 2.5";
    EXPECT_THAT(Heard(), ElementsAre("change", "press"));
    Move({6, 5});
    Move({6.5f, 5});
    Release({6.5f, 5});
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    // The drag also raises changes, so only the presence of these entries is checked, not their
    // order or number.
    EXPECT_THAT(Heard(), testing::IsSupersetOf({"drag", "finished", "release", "drag end"}));
    EXPECT_FLOAT_EQ(ThumbX(slider), 1.5f);
}

TEST_F(Sliders, DraggingTheThumbKeepsTheGrabOffsetAndAClearedControlIgnoresEverything) {
    auto slider = Bar<OrlimUISlider>();
    slider->SetValue(0.5f);
    ASSERT_FLOAT_EQ(ThumbX(slider), 0.5f);
    // At 0.5 the thumb's centre is at world x 5.5, so the grab is 0.1 off it. Moving by 1 puts the
    // thumb at local 1.5 and the value at 3 / 4 = 0.75; following the finger itself would give 3.1
    // / 4 = 0.775.
    Drag({5.6f, 5}, {6.6f, 5});
    EXPECT_NEAR(slider->value(), 0.75f, 1e-5f) << "the value does not jump to the finger";

    slider->SetControlEnable(false);
    // Starts on the thumb, and the press after it hits the bar left of the track's start, so
    // either would change the value if the control were on.
    Drag({6.6f, 5}, {4, 5});
    Press({3.2f, 5});
    Release({3.2f, 5});
    EXPECT_NEAR(slider->value(), 0.75f, 1e-5f);
    slider->OnPan({1, 0});
    EXPECT_NEAR(slider->value(), 0.75f, 1e-5f);
}

TEST_F(Sliders, SteppedPansMoveOneStepAtMostEveryThirdOfASecond) {
    auto slider = Bar<OrlimUISlider>(5);
    slider->OnPan({0.01f, 0});
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    Seconds(0.1f);
    // Comes too early and is dropped whatever its size, and it does not restart the wait: the next
    // pan is 0.35 s after the first but only 0.25 s after this one, and it counts.
    slider->OnPan({0.5f, 3});
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    Seconds(0.25f);
    slider->OnPan({-0.01f, 0});
    EXPECT_FLOAT_EQ(slider->value(), 0);
}

TEST_F(Sliders, ABarWithoutBackgroundOrThumbKeepsItsValueAndPlacesNothing) {
    auto bare = World().CreateObject("Bare")->AddComponent<OrlimUIProgressBar>();
    auto stray = World().CreateObject("Stray");
    bare->thumb = stray;
    Frame();
    // Without a background there is no track to measure on, so the conversions return the current
    // value, here the initial 1 and later 0.4.
    EXPECT_FLOAT_EQ(bare->ScreenToValue({100, 100}), 1);
    bare->SetValue(0.4f);
    EXPECT_EQ(stray->LocalPosition(), glm::vec3(0));
    EXPECT_FLOAT_EQ(bare->LocalToValue({3, 3}), 0.4f);
    auto thumbless = Bar<OrlimUIProgressBar>();
    thumbless->thumb = {};
    thumbless->SetValue(0.9f);
    EXPECT_TRUE(errors.empty());
    // The number of steps is 0 here, so a step has no value to stand for: the call logs an error
    // and leaves the value alone.
    bare->SetCurrentStep(2);
    EXPECT_THAT(errors, ElementsAre("numberOfSteps为0，无法通过step设置value"));
    EXPECT_FLOAT_EQ(bare->value(), 0.4f);
}

} // namespace
} // namespace OrlimGame::Testing
