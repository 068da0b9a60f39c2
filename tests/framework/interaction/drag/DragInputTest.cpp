/*
 * Checks the drag components at three levels: who may hold the one current drag, how a dial turns
 * finger positions into angles and turns, and how points are clamped and converted. World points
 * become screen pixels in the fixture and go through the real input to the components, whose hooks
 * are overridden by two probes. The drag probes write to one journal, so the order of begins and
 * ends across several objects can be compared. The current drag is static state of OrlimDragInput,
 * which is why many tests check that it is empty after a drag ends.
 */
#include "WorldPointerFixture.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/interaction/drag/OrlimDragArea.h"
#include "framework/interaction/drag/OrlimDragAround.h"

#include <gmock/gmock.h>

#include <memory>

namespace OrlimGame::Testing {
namespace {

using Engine::Ref;
using Engine::SceneObject;
using testing::ElementsAre;
using Journal = std::shared_ptr<std::vector<std::string>>;

/// Notes its begins and ends by object name, and counts its moves.
class DragProbe : public OrlimDragInput {
public:
    // Shared by the fixture and its probes, so entries outlive a destroyed probe and keep their
    // order across objects. It has to be set before the first drag, since the begin and end hooks
    // dereference it unchecked.
    Journal journal;
    int moves = 0;
    int controlChanges = 0;
    bool raiseOnBegin = false;

    static void Describe(Engine::TypeBuilder<DragProbe>& type) { type.Base<OrlimDragInput>(); }

protected:
    void OnDragBeginHandle(glm::vec2, glm::vec2) override {
        journal->push_back(Owner().Name() + " begin");
        if (raiseOnBegin) {
            throw std::runtime_error("the begin hook broke");
        }
    }
    void OnDragMoveHandle(glm::vec2, glm::vec2) override { ++moves; }
    void OnDragEndHandle(glm::vec2 finger) override {
        // The finger is in screen pixels, cut to whole numbers: world (6.5, 2) is noted as
        // "650,200". A drag ended without a release is noted as "0,0".
        journal->push_back(Owner().Name() + " end " + std::to_string(static_cast<int>(finger.x)) + "," +
                           std::to_string(static_cast<int>(finger.y)));
    }
    void ControlStateChanged() override { ++controlChanges; }
};

/// Notes the angles and counts it is told, and shows a fixed present angle.
class DialProbe : public OrlimDragAround {
public:
    std::vector<std::pair<float, int>> moves;
    std::pair<float, int> ended{-1, -1};
    float shown = 0;

    float CurrentAngle() const override { return shown; }
    static void Describe(Engine::TypeBuilder<DialProbe>& type) { type.Base<OrlimDragAround>(); }

protected:
    void OnDragAngleMoveHandle(float angle, int32_t count) override { moves.emplace_back(angle, count); }
    void OnDragAngleEndHandle(float angle, int32_t count) override { ended = {angle, count}; }
};

struct DragInput : WorldPointerTest {
    void SetUp() override {
        WorldPointerTest::SetUp();
        app.Types().Register<DragProbe>("Test.DragProbe");
        app.Types().Register<DialProbe>("Test.DialProbe");
    }
    Ref<DragProbe> Probe(const std::string& name, glm::vec2 at) {
        auto probe = Touchable(name, at)->AddComponent<DragProbe>();
        probe->journal = journal;
        return probe;
    }
    Journal journal = std::make_shared<std::vector<std::string>>();
};

TEST_F(DragInput, OneDragRunsAtATimeAndTheSecondFingerIsIgnoredUntilTheFirstLetsGo) {
    auto a = Probe("A", {2, 2});
    auto b = Probe("B", {6, 2});
    Press({2, 2});
    Move({2.5f, 2});
    EXPECT_TRUE(OrlimDragInput::currentDrag() == a->OwnerRef());
    // The second finger is the right button of the same pointer. Its moves therefore carry A along
    // too, and A later ends at 650 although it was dragged only to 250 before this press.
    Press({6, 2}, 1);
    Move({6.5f, 2});
    Release({6.5f, 2}, 1);
    EXPECT_THAT(*journal, ElementsAre("A begin")) << "the right button's drag of B is dropped without a hook";
    EXPECT_EQ(b->moves, 0);
    EXPECT_GT(a->moves, 0) << "the captured pointer's moves still arrive";
    Release({6.5f, 2});
    EXPECT_FALSE(OrlimDragInput::currentDrag());
    Drag({6, 2}, {7, 2});
    EXPECT_THAT(*journal, ElementsAre("A begin", "A end 650,200", "B begin", "B end 700,200"));
}

TEST_F(DragInput, AMultiDragStartsBesideAnotherAndThenHoldsTheSlotItself) {
    auto a = Probe("A", {2, 2});
    auto m = Probe("M", {6, 2});
    m->allowMultiDrag = true;
    auto c = Probe("C", {10, 2});
    Press({2, 2});
    Move({2.5f, 2});
    Press({6, 2}, 1);
    Move({6.5f, 2});
    EXPECT_TRUE(OrlimDragInput::currentDrag() == m->OwnerRef());
    // Lets go of the left button, which ends A alone; M was begun with the right button and goes
    // on until that one is released.
    Release({6.5f, 2});
    EXPECT_TRUE(OrlimDragInput::currentDrag() == m->OwnerRef()) << "A's end leaves the slot it no longer holds";
    // M still holds the slot and C may not drag beside another, so this press, move and release
    // leave no entry in the journal.
    Press({10, 2}, 2);
    Move({10.5f, 2});
    Release({10.5f, 2}, 2);
    Release({10.5f, 2}, 1);
    EXPECT_FALSE(OrlimDragInput::currentDrag());
    Drag({10, 2}, {11, 2});
    EXPECT_THAT(*journal,
                ElementsAre("A begin", "M begin", "A end 650,200", "M end 1050,200", "C begin", "C end 1100,200"));
}

TEST_F(DragInput, ControlEnableGatesOnlyTheStartOfADrag) {
    auto a = Probe("A", {2, 2});
    a->SetControlEnable(false);
    // Setting the same state again is not a change. The three counted at the end are off, on and
    // off again.
    a->SetControlEnable(false);
    EXPECT_EQ(a->controlChanges, 1);
    Drag({2, 2}, {3, 2});
    EXPECT_TRUE(journal->empty());
    a->SetControlEnable(true);
    Press({2, 2});
    Move({2.5f, 2});
    a->SetControlEnable(false);
    const int before = a->moves;
    Move({3, 2});
    // The pointer is already at (3, 2), so the release brings no further move and the count stays
    // at one above `before`.
    Release({3, 2});
    EXPECT_EQ(a->moves, before + 1);
    EXPECT_THAT(*journal, ElementsAre("A begin", "A end 300,200"));
    EXPECT_EQ(a->controlChanges, 3);
}

TEST_F(DragInput, GoingOffOrBreakingInsideADragStillGivesTheSlotBack) {
    auto a = Probe("A", {2, 2});
    auto b = Probe("B", {6, 2});
    Press({2, 2});
    Move({2.5f, 2});
    // Switching the holder off ends its drag at once, through the end hook and with no finger
    // position to report, hence "0,0".
    a->Owner().SetActive(false);
    EXPECT_FALSE(OrlimDragInput::currentDrag());
    Release({2.5f, 2});
    EXPECT_THAT(*journal, ElementsAre("A begin", "A end 0,0")) << "the later end of that pointer calls nothing";

    // A holder destroyed with its scene frees the slot too.
    journal->clear();
    Press({6, 2});
    Move({6.5f, 2});
    World().Destroy(b->OwnerRef());
    Frame();
    EXPECT_FALSE(OrlimDragInput::currentDrag());
    Release({6.5f, 2});

    // A hook that raises ends that hook only; the drag ends and lets go as usual.
    auto c = Probe("C", {10, 2});
    c->raiseOnBegin = true;
    // The probe writes "C begin" before it throws, so the journal has both entries while the
    // exception shows up as the single error.
    Drag({10, 2}, {11, 2});
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(OrlimDragInput::currentDrag());
    EXPECT_THAT(*journal, ElementsAre("B begin", "B end 0,0", "C begin", "C end 1100,200"));

    // So does a scene unloaded under a running drag.
    journal->clear();
    const auto main = World().ActiveScene();
    const auto level = World().CreateScene("Level");
    // New objects go into the active scene, so the level is active just while D is made. Unloading
    // it later takes D away and leaves A and C in the main scene.
    World().SetActiveScene(level);
    Probe("D", {14, 2});
    World().SetActiveScene(main);
    Press({14, 2});
    Move({14.5f, 2});
    World().UnloadScene(level);
    Frame();
    EXPECT_FALSE(OrlimDragInput::currentDrag());
    Release({14.5f, 2});
    Drag({10, 2}, {11, 2});
    EXPECT_THAT(*journal, ElementsAre("D begin", "D end 0,0", "C begin", "C end 1100,200"));
}

TEST_F(DragInput, ADialCountsTurnsThroughZeroDegrees) {
    auto dial = Touchable("Dial", {5, 5})->AddComponent<DialProbe>();
    struct Case {
        glm::vec2 finger;
        float offsetZ;
        float offset;
        float angle;
    };
    // Angles run counterclockwise from the right of the dial: up is 90, left 180, down 270.
    // `offsetAngleZ` is added and the second argument subtracted, and the result is wrapped into
    // one turn, so 0 - 20 gives 340.
    for (const Case& c : {Case{{8, 5}, 0, 0, 0}, Case{{5, 8}, 0, 0, 90}, Case{{2, 5}, 0, 0, 180},
                          Case{{5, 2}, 0, 0, 270}, Case{{8, 5}, 10, 0, 10}, Case{{8, 5}, 0, 20, 340}}) {
        dial->offsetAngleZ = c.offsetZ;
        EXPECT_NEAR(dial->GetAngle(Screen(c.finger), c.offset), c.angle, 1e-3f) << c.finger.x << "," << c.finger.y;
    }
    dial->offsetAngleZ = 0;
    dial->fixAngle = false;

    auto around = [](float degrees) {
        const float radians = glm::radians(degrees);
        return glm::vec2(5, 5) + 3.0f * glm::vec2(std::cos(radians), std::sin(radians));
    };
    Press({5.5f, 5.5f});
    // From the press at 45 degrees the finger goes down to -675, exactly two turns. It passes zero
    // between 5 and -15 and again between -355 and -375, and clockwise passes count up. The steps
    // skip 0 itself, which the last part of the test covers.
    for (float angle = 25; angle >= 45 - 720; angle -= 20) {
        Move(around(angle));
    }
    EXPECT_EQ(dial->moves.back().second, 2) << "two clockwise turns";
    // -675 is the same place as 45, so the way back starts at 65. It passes zero once, between 345
    // and 365, and takes the count from 2 to 1; 405 is 45 again.
    for (float angle = 65; angle <= 405; angle += 20) {
        Move(around(angle));
    }
    Release(around(45));
    EXPECT_EQ(dial->ended.second, 1) << "and one back";
    EXPECT_NEAR(dial->ended.first, 45, 1e-2f);

    // With the dial showing 30 degrees, the grab keeps it from jumping to the finger.
    dial->fixAngle = true;
    dial->shown = 30;
    dial->moves.clear();
    auto near = [](float degrees) {
        const float radians = glm::radians(degrees);
        return glm::vec2(5, 5) + 0.8f * glm::vec2(std::cos(radians), std::sin(radians));
    };
    // The press must lie inside the dial's box, hence the radius of 0.8. The drag begins at 120
    // while the dial shows 30, a difference of 90 that is kept: 140 - 90 = 50.
    Press(near(90));
    Move(near(120));
    Move(near(140));
    ASSERT_EQ(dial->moves.size(), 2u);
    EXPECT_NEAR(dial->moves[0].first, 30, 1e-2f) << "the drag begins where the dial stands";
    EXPECT_NEAR(dial->moves[1].first, 50, 1e-2f);
    Release(near(140));

    // A finger level with the anchor stands at exactly 0 degrees, and the step on below it counts no turn: the
    // clocks are written for that.
    dial->fixAngle = false;
    Press({5.5f, 5.5f});
    Move({8, 6});
    Move({8, 5});
    Move({8, 4});
    Release({8, 4});
    EXPECT_EQ(dial->ended.second, 0);
}

TEST_F(DragInput, AnAreaClampsEachAxisIntoItsRectangle) {
    auto area = World().CreateObject("Area")->AddComponent<OrlimDragArea>();
    area->Owner().SetLocalPosition({1, 1, 0});
    area->offset = {1, 0};
    area->size = {4, 2};
    // The rectangle is centred on position plus offset, (1, 1) + (1, 0) = (2, 1), and reaches half
    // the size each way: 2 ± 2 across and 1 ± 1 up and down.
    const auto bound = area->GetBound();
    EXPECT_EQ(bound.left, 0);
    EXPECT_EQ(bound.right, 4);
    EXPECT_EQ(bound.up, 2);
    EXPECT_EQ(bound.down, 0);
    struct Case {
        glm::vec2 in;
        glm::vec2 out;
    };
    for (const Case& c : {Case{{-3, 1}, {0, 1}}, Case{{9, 5}, {4, 2}}, Case{{2, -4}, {2, 0}}, Case{{1, 1}, {1, 1}}}) {
        glm::vec2 point = c.in;
        area->RestricInRect(point);
        EXPECT_EQ(point, c.out);
    }
    area->size = {0, 0};
    for (glm::vec2 point : {glm::vec2(-3, 1), glm::vec2(9, 5)}) {
        area->RestricInRect(point);
        EXPECT_EQ(point, glm::vec2(2, 1)) << "a rectangle of no size holds only its centre";
    }
}

TEST_F(DragInput, ScreenAndWorldPointsConvertAsTheCanvasIsSeen) {
    auto input = World().CreateObject("Input")->AddComponent<DragProbe>();
    EXPECT_LT(glm::distance(input->ExchangeToScreenPosition({3, 4}), glm::vec2(300, 400)), 1e-3f)
        << "through the main camera";
    EXPECT_LT(glm::distance(input->GetWorldPos(glm::vec2(300, 400)), glm::vec3(3, 4, 0)), 1e-4f);

    auto overlay = World().CreateObject("Overlay")->AddComponent<Engine::Canvas>();
    input->renderCanvas = overlay;
    input->canvasRect = overlay->Owner().GetComponent<Engine::RectTransform>();
    ASSERT_TRUE(input->canvasRect);
    EXPECT_EQ(input->ExchangeToScreenPosition({3, 4}), glm::vec2(3, 4));
    EXPECT_EQ(glm::vec2(input->GetWorldPos(glm::vec2(300, 400))), glm::vec2(300, 400));

    auto eye = World().CreateObject("UI Camera");
    eye->SetLocalPosition({0, 0, -10});
    auto camera = eye->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(5.4f);
    auto shown = World().CreateObject("Shown")->AddComponent<Engine::Canvas>();
    shown->SetCamera(camera);
    input->renderCanvas = shown;
    // An orthographic size of 5.4 is half the visible height, so 1080 pixels show 10.8 units at
    // 100 pixels each. The camera looks at the origin, which lies mid-screen at (960, 540); adding
    // (300, 400) gives the expected point.
    EXPECT_LT(glm::distance(input->ExchangeToScreenPosition({3, 4}), glm::vec2(1260, 940)), 1e-3f);
}

} // namespace
} // namespace OrlimGame::Testing
