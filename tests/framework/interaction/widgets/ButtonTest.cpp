/*
 * Drives buttons with pointer moves, presses and releases and checks the state they show, the
 * event lists they raise and the effects that follow. A button keeps a set of state flags and
 * shows the one of highest priority; pointer events, the collider and fake presses change those
 * flags, and a change of the shown state reaches the sprites, objects or tweens. The lists note
 * their names in a journal that Heard returns and empties, so the order of calls in a test decides
 * what an expectation sees. Clicks also depend on the shared current button, which blocks nested
 * clicks while a list runs.
 */
#include "WidgetFixture.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collider3D.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "framework/interaction/widgets/BaseOrlimButtonEffect.h"
#include "framework/interaction/widgets/OrlimUIButton.h"

#include <gmock/gmock.h>

namespace OrlimGame::Testing {
namespace {

using Engine::Ref;
using State = BaseOrlimUIButton::State;
using testing::ElementsAre;
using testing::IsEmpty;

// Each call makes a new sprite. The tests compare pointers, so the normal, hover and disabled
// pictures stay distinct although their images are alike.
std::shared_ptr<Engine::Sprite> Picture() {
    return Engine::Sprite::Whole(Engine::Texture::FromImage(Engine::Image(4, 4)));
}

/// Notes every state it is asked to show.
class ShownProbe : public BaseOrlimUIButton {
public:
    // One entry per call of the hook, with the state and whether it was to be shown immediately.
    std::vector<std::pair<State, bool>> shown;
    static void Describe(Engine::TypeBuilder<ShownProbe>& type) { type.Base<BaseOrlimUIButton>(); }

protected:
    void OnSetStateHandle(State state, bool immediate) override { shown.emplace_back(state, immediate); }
};

struct Buttons : WidgetTest {
    void SetUp() override {
        WidgetTest::SetUp();
        app.Types().Register<ShownProbe>("Test.ShownProbe");
    }
    /// A sprite button at a world point whose event lists note their names, prefixed by `name`.
    Ref<Engine::SceneObject> Child(const std::string& name, const Ref<Engine::SceneObject>& parent) {
        auto child = World().CreateObject(name);
        child->SetParent(parent, false);
        return child;
    }
    // Leaves the pressed sprite unset, so a pressed button falls back to the normal picture.
    // Touchable supplies the object with the 2D collider through which the pointer finds it.
    Ref<OrlimUIButton> Button(const std::string& name, glm::vec2 at) {
        auto object = Touchable(name, at);
        auto button = object->AddComponent<OrlimUIButton>();
        button->spRender = object->AddComponent<Engine::SpriteRenderer>();
        button->normalSprite = normal;
        button->hoverSprite = hover;
        button->disabledSprite = disabled;
        Bind(button->onHoverIn, name + " in");
        Bind(button->onHoverOut, name + " out");
        Bind(button->onPressDown, name + " down");
        Bind(button->onPressUp, name + " up");
        Bind(button->onClick, name + " click");
        return button;
    }
    std::shared_ptr<Engine::Sprite> Shown(const Ref<OrlimUIButton>& button) { return button->spRender->GetSprite(); }

    std::shared_ptr<Engine::Sprite> normal = Picture(), hover = Picture(), disabled = Picture();
};

TEST_F(Buttons, HoverPressReleaseAndLeaveShowTheirStatesAndRaiseTheirLists) {
    auto button = Button("Ok", {5, 5});
    Frame();
    EXPECT_EQ(button->mBtnState, State::Normal);
    Move({5, 5});
    EXPECT_EQ(Shown(button), hover);
    Press({5, 5});
    EXPECT_EQ(button->mBtnState, State::Pressed);
    // The picture goes from hover back to normal while the state is Pressed, so the sprite alone
    // does not tell the state.
    EXPECT_EQ(Shown(button), normal) << "without a pressed sprite the normal one shows";
    Release({5, 5});
    EXPECT_EQ(Shown(button), hover);
    Move({12, 5});
    EXPECT_EQ(Shown(button), normal);
    EXPECT_THAT(Heard(), ElementsAre("Ok in", "Ok down", "Ok up", "Ok click", "Ok out"));
    EXPECT_FALSE(BaseOrlimUIButton::Current()) << "current is held only while a list runs";

    Move({5, 5});
    // Throws away the "Ok in" of the move, so that the check below sees only what the other two
    // buttons raise.
    Heard();
    Press({5, 5}, 1);
    Release({5, 5}, 1);
    Press({5, 5}, 2);
    Release({5, 5}, 2);
    EXPECT_THAT(Heard(), IsEmpty()) << "the right and middle buttons change nothing";
    EXPECT_EQ(button->buttonState, 1) << "only the hover flag, bit 0";
}

TEST_F(Buttons, SwitchingOffThroughTheColliderDisablesEveryButtonOfTheObjectAndSilencesThePointer) {
    auto first = Button("A", {5, 5});
    // Two buttons of different kinds share one object and one collider. Only the first is ever
    // told to switch, and the second has to follow it both ways.
    auto second = first->Owner().AddComponent<OrlimUIAdvanceButton>();
    auto normalObject = Child("Normal", first->OwnerRef());
    auto disableObject = Child("Off", first->OwnerRef());
    second->normalObject = normalObject;
    second->disableObject = disableObject;
    Frame();
    first->SetIsEnabled(false);
    EXPECT_FALSE(first->Owner().GetComponent<Engine::Collider2D>()->Enabled());
    EXPECT_EQ(Shown(first), disabled);
    EXPECT_EQ(second->mBtnState, State::Disabled);
    EXPECT_TRUE(disableObject->ActiveSelf());
    EXPECT_FALSE(normalObject->ActiveSelf());
    // The collider is off, so the pointer finds nothing at this point and not even a hover is
    // noted.
    Press({5, 5});
    Release({5, 5});
    EXPECT_THAT(Heard(), IsEmpty());

    first->SetIsEnabled(true);
    EXPECT_EQ(second->mBtnState, State::Normal);
    EXPECT_TRUE(normalObject->ActiveSelf());

    auto bare = World().CreateObject("Bare")->AddComponent<OrlimUIButton>();
    EXPECT_FALSE(bare->isEnabled()) << "a button without a collider counts as disabled";
    EXPECT_EQ(bare->mBtnState, State::Disabled) << "switched on without a collider, it shows itself disabled";
    // Asking for a state that isEnabled already reports changes nothing, so the component stays
    // on. This button reports disabled merely because it has no collider.
    bare->SetIsEnabled(false);
    EXPECT_TRUE(bare->Enabled()) << "already counted as disabled, so nothing is switched";
    bare->SetIsEnabled(true);
    EXPECT_TRUE(bare->Enabled());
    EXPECT_EQ(bare->mBtnState, State::Disabled) << "with no collider only the component is switched";
}

TEST_F(Buttons, AClickRaisedInsideAnotherButtonsListIsIgnoredAndARaisingListReleasesCurrent) {
    auto outer = Button("Outer", {5, 5});
    auto inner = Button("Inner", {10, 5});
    outer->onClick.AddListener([&] {
        EXPECT_TRUE(BaseOrlimUIButton::Current() == outer);
        // Calls the inner button directly while the outer one is current. Its click must be
        // dropped, so "Inner click" is absent from the journal below.
        inner->OnPointerClick(Engine::PointerEvent{});
    });
    Press({5, 5});
    Release({5, 5});
    EXPECT_THAT(Heard(), ElementsAre("Outer in", "Outer down", "Outer up", "Outer click"));

    // Takes away the nested click, so that the throwing handler is the only listener added at run
    // time.
    outer->onClick.RemoveAllListeners();
    outer->onClick.AddListener([] { throw std::runtime_error("the handler broke"); });
    Press({5, 5});
    Release({5, 5});
    // A button left current would block every other button's click, as the first half shows; the
    // click on Inner below proves that the way is free again.
    EXPECT_FALSE(BaseOrlimUIButton::Current()) << "an error in a list does not keep the button current";
    Press({10, 5});
    Release({10, 5});
    // Looks for one entry only, since the journal also holds what Outer raised during the press
    // with the failing handler.
    EXPECT_THAT(Heard(), testing::Contains("Inner click"));
}

TEST_F(Buttons, StateFlagsAndAFakePressThatEndsAQuarterSecondAfterItsLastCall) {
    auto button = Button("Ok", {5, 5});
    Frame();
    // HasState asks for the flag and not for the shown state: Normal has a flag of its own, which
    // CleanState removes.
    button->ChangeState(State::Normal, false);
    EXPECT_TRUE(button->HasState(State::Normal));
    EXPECT_EQ(button->mBtnState, State::Normal);
    button->CleanState(false);
    EXPECT_FALSE(button->HasState(State::Normal));

    button->FakeDown();
    EXPECT_EQ(button->mBtnState, State::Pressed);
    Seconds(0.15f);
    // Comes 0.15 s after the first call. At 0.30 s the first quarter second is over but only 0.15
    // s of the second have passed; after another 0.12 s it is 0.27 s old and the press has ended.
    button->FakeDown();
    Seconds(0.15f);
    EXPECT_EQ(button->mBtnState, State::Pressed) << "the second call restarts the quarter second";
    Seconds(0.12f);
    EXPECT_EQ(button->mBtnState, State::Normal);
    EXPECT_THAT(Heard(), IsEmpty()) << "a fake press raises no list";
}

TEST_F(Buttons, AnObjectButtonWithoutAPressObjectKeepsShowingTheHoverObjectWhilePressed) {
    auto object = Touchable("Lever", {5, 5});
    auto button = object->AddComponent<OrlimUIAdvanceButton>();
    // No press object is given, so the pressed state has nothing of its own to show and the hover
    // object stands in.
    button->normalObject = Child("Normal", object);
    button->hoverObject = Child("Hover", object);
    Frame();
    // A press without a move before it also brings the pointer over the button, so hover and
    // pressed are both set here.
    Press({5, 5});
    EXPECT_EQ(button->mBtnState, State::Pressed);
    EXPECT_TRUE(button->hoverObject->ActiveSelf());
    EXPECT_FALSE(button->normalObject->ActiveSelf());
    Release({5, 5});
    Move({12, 5});
    EXPECT_TRUE(button->normalObject->ActiveSelf());
    EXPECT_FALSE(button->hoverObject->ActiveSelf());
}

TEST_F(Buttons, EffectsTweenTheirTargetToTheHoveredAndPressedValuesAndBack) {
    auto button = Button("Ok", {5, 5});
    auto scale = button->Owner().AddComponent<OrlimButtonScale>();
    auto face = Child("Face", button->OwnerRef());
    // The rest place is away from zero, which tells an offset from an absolute position: pressed,
    // the face must stand at 1 - 0.2 = 0.8.
    face->SetLocalPosition({0, 1, 0});
    auto offset = button->Owner().AddComponent<OrlimButtonOffset>();
    offset->tweenTarget = face;
    auto rotation = button->Owner().AddComponent<OrlimButtonRotation>();
    rotation->pressed = {0, 0, 90};
    Frame();
    // Tweened values are floats, so they are compared by distance with a small tolerance and not
    // for equality.
    auto near = [](glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 1e-4f; };

    Move({5, 5});
    Seconds(0.3f);
    EXPECT_TRUE(near(button->Owner().LocalScale(), glm::vec3(1.05f)));
    Press({5, 5});
    Seconds(0.3f);
    EXPECT_TRUE(near(button->Owner().LocalScale(), glm::vec3(0.95f))) << "absolute scales, not factors";
    EXPECT_TRUE(near(face->LocalPosition(), {0, 0.8f, 0})) << "rest plus the pressed offset";
    // The rotation is read back in radians and turned into degrees, the unit in which the pressed
    // value is given.
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(button->Owner().LocalRotation()).z), 90, 0.01);
    Release({5, 5});
    Seconds(0.3f);
    EXPECT_TRUE(near(button->Owner().LocalScale(), glm::vec3(1.05f))) << "released while hovered";
    Move({12, 5});
    // The tween back from 1.05 to 1 is still under way after 0.1 s and done after 0.3 s in all, so
    // the value does not jump on leaving.
    Seconds(0.1f);
    EXPECT_GT(button->Owner().LocalScale().x, 1.0f) << "the way back takes the duration";
    Seconds(0.2f);
    EXPECT_TRUE(near(button->Owner().LocalScale(), glm::vec3(1)));
    EXPECT_TRUE(near(face->LocalPosition(), {0, 1, 0}));

    // Switched off while the scale rests at 1, so a hover that still reached this effect would
    // show as 1.05.
    scale->SetEnabled(false);
    Move({5, 5});
    Seconds(0.3f);
    EXPECT_TRUE(near(button->Owner().LocalScale(), glm::vec3(1))) << "a switched-off effect is left out";
    EXPECT_TRUE(errors.empty());
}

TEST_F(Buttons, TheShownStateIsTheFlagOfHighestPriorityAndOnlyAChangeCallsTheHook) {
    auto button = Touchable("Probe", {5, 5})->AddComponent<ShownProbe>();
    EXPECT_TRUE(button->shown.empty()) << "a fresh button in Normal calls no hook";
    // The flags are added in the order given. Disabled comes between Pressed and Hover in the
    // third case, so neither the first nor the last flag added can pass for the winner.
    struct Case {
        std::vector<State> flags;
        State shown;
    };
    for (const auto& [flags, shown] :
         {Case{{State::Hover}, State::Hover}, Case{{State::Hover, State::Pressed}, State::Pressed},
          Case{{State::Pressed, State::Disabled, State::Hover}, State::Disabled},
          Case{{State::Normal}, State::Normal}}) {
        // Drops the flags of the previous case, which would otherwise outrank the new ones: a
        // Disabled left over would hide the Normal of the last case.
        button->CleanState(false);
        for (State flag : flags) {
            button->AddState(flag, false);
        }
        EXPECT_EQ(button->mBtnState, shown) << static_cast<int>(shown);
    }
    button->shown.clear();
    // The last case left only the Normal flag. Removing an absent flag, adding a present one and a
    // plain update all end in the same shown state.
    button->RemoveState(State::Hover, false);
    button->AddState(State::Normal, false);
    button->OnUpdateState(false);
    EXPECT_TRUE(button->shown.empty()) << "nothing changed, so no hook";
    // The second argument calls the hook even though the state is unchanged, and the first is
    // passed on to it as the immediate flag.
    button->OnUpdateState(true, true);
    EXPECT_THAT(button->shown, ElementsAre(std::pair{State::Normal, true})) << "forced";
}

TEST_F(Buttons, AnEnabledTwoDimensionalColliderCountsWhenTheThreeDimensionalOneIsOff) {
    auto object = Touchable("Both", {5, 5});
    auto solid = object->AddComponent<Engine::BoxCollider3D>();
    auto button = object->AddComponent<ShownProbe>();
    // One enabled collider of either kind is enough: 3D off and 2D on counts as enabled, both off
    // as disabled, and 3D on alone as enabled again.
    solid->SetEnabled(false);
    EXPECT_TRUE(button->isEnabled()) << "the 2D collider is still on";
    object->GetComponent<Engine::Collider2D>()->SetEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    solid->SetEnabled(true);
    EXPECT_TRUE(button->isEnabled());
}

} // namespace
} // namespace OrlimGame::Testing
