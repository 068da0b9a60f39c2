/*
 * Drives the interface's controls with simulated taps, drags, keys and wheel turns, and checks
 * their values, the callbacks heard and where their parts end up. Points passed to At are offsets
 * from the middle of the canvas, which lies at (1920, 1080) in world positions. Fixtures derived
 * from InterfaceTest build the larger controls and attach listeners that record each change, so
 * tests can check the order and number of notifications as well as the final state.
 */
#include "InterfaceFixture.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Masks.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIImage.h"

#include <gmock/gmock.h>

namespace Engine::Testing {
namespace {

using testing::ElementsAre;

TEST_F(InterfaceTest, AButtonClicksOnlyWhileItAndItsGroupsAreInteractable) {
    auto rect = Rect("Button", {300, 100});
    Add<UIImage>(rect);
    auto button = Add<Button>(rect);
    int clicks = 0;
    button->OnClick().AddListener([&clicks] { ++clicks; });
    Tap(At({0, 0}));
    EXPECT_EQ(clicks, 1);
    // The button reaches 150 to either side of the middle, so letting go at 400 is well outside
    // it.
    Drag(At({0, 0}), At({400, 0}));
    EXPECT_EQ(clicks, 1) << "let go elsewhere: no click";
    // Each switch is turned off while the other is on, so either one alone must be enough to block
    // the click.
    auto group = root->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Tap(At({0, 0}));
    group->SetInteractable(true);
    button->SetInteractable(false);
    Tap(At({0, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceTest, AToggleGroupKeepsOneOnUnlessSwitchingOffIsAllowed) {
    auto holder = Rect("Group", {10, 10});
    auto group = Add<ToggleGroup>(holder);
    std::vector<Ref<Toggle>> toggles;
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        auto rect = Rect("Toggle" + std::to_string(i), {100, 100}, {200.0f * static_cast<float>(i), 0});
        Add<UIImage>(rect);
        auto check = Rect("Check", {50, 50}, {}, rect->OwnerRef());
        auto toggle = Add<Toggle>(rect);
        toggle->SetCheckGraphic(Add<UIImage>(check));
        // The first toggle is switched on before it joins the group and before the listener is
        // attached, so heard starts empty. The listener takes i by value because it outlives the
        // loop.
        toggle->SetIsOnWithoutNotify(i == 0);
        toggle->SetGroup(group);
        toggle->onValueChanged += [&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? " on" : " off")); };
        toggles.push_back(toggle);
    }
    Tap(At({200, 0}));
    // The group switches the old toggle off before the new one reports that it is on, so a
    // listener never hears of two being on.
    EXPECT_THAT(heard, ElementsAre("0 off", "1 on"));
    EXPECT_FALSE(toggles[0]->CheckGraphic()->Enabled()) << "the check mark shows the value";
    EXPECT_TRUE(toggles[1]->CheckGraphic()->Enabled());
    heard.clear();
    Tap(At({200, 0}));
    EXPECT_TRUE(toggles[1]->IsOn()) << "the one that is on can't go off by itself";
    EXPECT_TRUE(heard.empty());
    group->SetAllowSwitchOff(true);
    Tap(At({200, 0}));
    EXPECT_THAT(heard, ElementsAre("1 off"));
    EXPECT_FALSE(group->AnyTogglesOn());
}

// A slider whose track is inset from its background and shifted: 400 wide, from x -150 to 250 of the slider.
class SliderTest : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        auto rect = Rect("Slider", {600, 40});
        Add<UIImage>(rect);
        // The anchors stretch the track over its parent, so its size is an offset from the
        // parent's: 600 - 200 = 400 wide.
        auto track = Rect("Track", {-200, 0}, {50, 0}, rect->OwnerRef());
        track->SetAnchors({0, 0}, {1, 1});
        auto handle = Rect("Handle", {40, 40}, {}, track->OwnerRef());
        Add<UIImage>(handle);
        slider = Add<Slider>(rect);
        slider->SetHandleRect(handle);
        // Attached last, so nothing done while setting up gets into heard.
        slider->onValueChanged += [this](float value) { heard.push_back(value); };
    }
    Ref<Slider> slider;
    std::vector<float> heard;
};

TEST_F(SliderTest, APressSetsTheValueAlongTheTrackAndTheHandleKeepsWhereItWasTaken) {
    // The track starts at -150, so a press at 50 is (50 + 150) / 400 = 0.5 along it. Dragging on
    // to 150 gives 300 / 400 = 0.75.
    Press(At({50, 0}));
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f) << "the middle of the track, not of the background";
    for (float x : {90.0f, 120.0f, 150.0f}) {
        Move(At({x, 0}));
    }
    Release(At({150, 0}));
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    EXPECT_NEAR(slider->HandleRect()->Owner().Position().x, 1920 + 150, 1e-3f);

    // Taken 10 to the right of its middle, the handle stays 10 to the left of the pointer.
    Press(At({160, 0}));
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    for (float x : {130.0f, 100.0f, 60.0f}) {
        Move(At({x, 0}));
    }
    Release(At({60, 0}));
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    Tap(At({-290, 0}));
    EXPECT_EQ(slider->Value(), 0) << "on the background beyond the track's end";
    // Eight changes: one for the first press, three for each drag and one for the last tap. The
    // press on the handle adds none.
    EXPECT_THAT(heard, ElementsAre(0.5f, testing::_, testing::_, 0.75f, testing::_, testing::_, 0.5f, 0.0f));
}

// A list 1200 high behind a view 400 high, with a slider that runs from the top (0) to the bottom (1) beside it,
// each moving the other.
class ScrollTest : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        view = Rect("View", {400, 400});
        Add<UIImage>(view);
        view->Owner().AddComponent<RectMask>();
        content = Rect("Content", {400, 1200}, {}, view->OwnerRef());
        // With anchors and pivot at the top, the content's y is how far it has been scrolled: 0
        // shows the top and 1200 - 400 = 800 the bottom.
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        scroll = Add<ScrollView>(view);
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->SetInertia(false);
        auto bar = Rect("Bar", {40, 400}, {300, 0});
        auto handle = Rect("Knob", {40, 40}, {}, bar->OwnerRef());
        slider = Add<Slider>(bar);
        slider->SetDirection(Slider::Direction::TopToBottom);
        slider->SetHandleRect(handle);
        // The view counts 1 at the top and the slider 0, so each listener passes on one minus its
        // value. They call each other, and the exchange ends only because setting a value that is
        // already there notifies nobody.
        scroll->onValueChanged += [this](glm::vec2 position) {
            ++scrolled;
            slider->SetValue(1 - position.y);
        };
        slider->onValueChanged += [this](float value) {
            ++slid;
            scroll->SetVerticalNormalizedPosition(1 - value);
        };
    }
    Ref<RectTransform> view, content;
    Ref<ScrollView> scroll;
    Ref<Slider> slider;
    int scrolled = 0, slid = 0;
};

TEST_F(ScrollTest, ThePositionIsOneAtTheTopAndSetsTheContentBothWays) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->AnchoredPosition().y, 800, 1e-3f) << "the bottom shows";
    // Moving the content directly must show in the position too: 200 of 800 scrolled is 1 - 0.25 =
    // 0.75.
    content->SetAnchoredPosition({0, 200});
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.75f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(content->AnchoredPosition().y, 600, 1e-3f);
}

TEST_F(ScrollTest, ASliderAndTheViewDriveEachOtherWithoutEchoes) {
    slider->SetValue(0.3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.7f, 1e-5f);
    EXPECT_NEAR(content->AnchoredPosition().y, 0.3f * 800, 1e-2f);
    // Rounding in 1 - (1 - value) can hand back a slightly different number and cause another
    // round, for which a limit of 4 leaves room.
    EXPECT_LE(scrolled + slid, 4) << "each side tells the other once, and settles";
    scrolled = slid = 0;

    // A drag of 200 up shows a quarter more; the slider follows.
    scroll->SetVerticalNormalizedPosition(1);
    // Cleared again because setting the position above notifies the listeners itself.
    scrolled = slid = 0;
    Drag(At({0, -100}), At({0, 100}));
    EXPECT_NEAR(content->AnchoredPosition().y, 200, 1e-2f);
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-4f);
    EXPECT_GT(scrolled, 0);

    // The wheel moves it too, and it stays inside the ends.
    Frame([](Input& input) {
        input.PointerMoved(At({0, 0}));
        input.Scrolled({0, 20});
    });
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    EXPECT_NEAR(slider->Value(), 0, 1e-5f);
}

TEST_F(ScrollTest, ContentDraggedPastTheEndSpringsBack) {
    // The content is at its top already, so pulling it 300 down in six moves goes past the end
    // from the first move on.
    Press(At({0, 0}));
    for (int y = 1; y <= 6; ++y) {
        Move(At({0, -50.0f * static_cast<float>(y)}));
    }
    const float pulled = content->AnchoredPosition().y;
    EXPECT_LT(pulled, 0) << "past the top";
    EXPECT_GT(pulled, -300) << "giving way less than the pointer moved";
    Release(At({0, -300}));
    // Inertia is off in this fixture, so the way back comes from the spring and not from any speed
    // left over from the drag.
    for (int i = 0; i < 60; ++i) {
        Frame();
    }
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5f);
}

// A field with its text and a hint as children.
class FieldTest : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        auto rect = Rect("Field", {600, 80});
        Add<UIImage>(rect);
        auto shown = Rect("Text", {580, 70}, {}, rect->OwnerRef());
        auto hint = Rect("Hint", {580, 70}, {}, rect->OwnerRef());
        // Text and hint are labels of their own, handed to the field after it is added. Both
        // listeners only record, so a test can tell a change of the text from the end of an edit.
        field = Add<TextField>(rect);
        field->SetTextComponent(Add<Label>(shown));
        auto hintLabel = Add<Label>(hint);
        hintLabel->SetText("Your name");
        field->SetPlaceholder(hintLabel);
        field->onValueChanged += [this](const std::string& text) { changes.push_back(text); };
        field->onEndEdit += [this](const std::string& text) { ended.push_back(text); };
    }
    // Press and release go into separate frames, so that calling this several times with one key
    // gives as many separate presses.
    void Key(const std::string& key) {
        Frame([&](Input& input) { input.KeyDown(key); });
        Frame([&](Input& input) { input.KeyUp(key); });
    }
    void Type(const std::string& text) {
        Frame([&](Input& input) { input.TextEntered(text); });
    }
    Ref<TextField> field;
    std::vector<std::string> changes, ended;
};

TEST_F(FieldTest, AClickedFieldTakesTypingEditsAtItsCursorAndEndsOnReturn) {
    Type("ignored");
    EXPECT_TRUE(field->Text().empty()) << "nothing reaches it before it is clicked";
    Tap(At({0, 0}));
    ASSERT_TRUE(field->IsFocused());
    Type("Wren 鹪鹩");
    EXPECT_EQ(field->Text(), "Wren 鹪鹩");
    EXPECT_FALSE(field->Placeholder()->Enabled());
    // Backspace takes off a whole character, although the last one is three bytes long in UTF-8.
    // Six characters remain, and three steps left put the cursor at 3, between e and n; the typed
    // dash moves it on to 4.
    Key("backspace");
    Key("left");
    Key("left");
    Key("left");
    Type("-");
    EXPECT_EQ(field->Text(), "Wre-n 鹪");
    EXPECT_EQ(field->CaretPosition(), 4) << "counted in characters";
    Key("return");
    EXPECT_FALSE(field->IsFocused());
    EXPECT_THAT(ended, ElementsAre("Wre-n 鹪"));
    // Moving the cursor reports no change, so there is one entry for each typing and one for the
    // backspace.
    EXPECT_THAT(changes, ElementsAre("Wren 鹪鹩", "Wren 鹪", "Wre-n 鹪"));
    Type("more");
    EXPECT_EQ(field->Text(), "Wre-n 鹪");
}

TEST_F(FieldTest, ALongLineSlidesSidewaysToKeepTheCursorInView) {
    auto shown = RectTransform::Of(field->TextComponent()->Owner());
    Tap(At({0, 0}));
    Type("The walnut mitre opened in the damp; clamp it overnight");
    // The label is moved left inside the field, so its negative x is the distance the text has
    // slid.
    const float slid = -shown->AnchoredPosition().x;
    EXPECT_GT(slid, 0);
    const auto& characters = field->TextComponent()->Layout().Characters();
    const float end = characters.back().origin.x + characters.back().advance;
    EXPECT_NEAR(end - slid, shown->Size().x, 1e-2f) << "the cursor at the end sits at the label's right edge";
    Key("home");
    EXPECT_EQ(shown->AnchoredPosition().x, 0) << "and at the start, back at its left";
}

TEST_F(FieldTest, APasswordShowsDotsAndAPressElsewhereEndsTheEditing) {
    field->SetContentType(TextField::ContentType::Password);
    // The limit counts characters: the seven typed are cut to five. The label then holds five
    // dots, while the field keeps the real text, which is also what the end of the edit reports.
    field->SetCharacterLimit(5);
    Tap(At({0, 0}));
    Type("s3cret!");
    EXPECT_EQ(field->Text(), "s3cre") << "up to the limit";
    EXPECT_EQ(field->TextComponent()->Text(), "\u2022\u2022\u2022\u2022\u2022");
    EXPECT_EQ(field->TextComponent()->CharacterCount(), 5);
    Tap(At({0, 500}));
    EXPECT_FALSE(field->IsFocused());
    EXPECT_THAT(ended, ElementsAre("s3cre"));
    // Changing the type back must refresh the label at once, without further typing.
    field->SetContentType(TextField::ContentType::Standard);
    EXPECT_EQ(field->TextComponent()->Text(), "s3cre");
    EXPECT_TRUE(errors.empty());
}

TEST_F(InterfaceTest, ADropdownListsItsOptionsOverTheCanvasAndAClickChoosesOne) {
    auto rect = Rect("Dropdown", {400, 80});
    Add<UIImage>(rect);
    auto caption = Add<Label>(Rect("Caption", {380, 70}, {}, rect->OwnerRef()));
    auto list = Rect("List", {0, 180}, {}, rect->OwnerRef());
    // Anchored along the dropdown's lower edge with its pivot at the top, the list hangs below it
    // and takes its width.
    list->SetAnchors({0, 0}, {1, 0});
    list->SetPivot({0.5f, 1});
    Add<VerticalLayout>(list);
    auto item = Rect("Item", {400, 60}, {}, list->OwnerRef());
    Add<UIImage>(item);
    auto toggle = Add<Toggle>(item);
    auto itemLabel = Add<Label>(Rect("ItemLabel", {380, 50}, {}, item->OwnerRef()));
    auto dropdown = Add<Dropdown>(rect);
    dropdown->SetTemplate(list);
    dropdown->SetItem(toggle);
    dropdown->SetItemText(itemLabel);
    dropdown->SetCaptionText(caption);
    // The list serves as a template and is hidden until the dropdown opens; the options are added
    // while it is inactive, and the caption must show the first one all the same.
    list->Owner().SetActive(false);
    dropdown->AddOptions({"Amberveil", "Brightcrag", "Cindermoor"});
    std::vector<int> chosen;
    dropdown->onValueChanged += [&chosen](int value) { chosen.push_back(value); };
    EXPECT_EQ(caption->Text(), "Amberveil");

    Tap(At({0, 0}));
    ASSERT_TRUE(dropdown->IsExpanded());
    // Opening moves the list from the dropdown to the canvas root. Its stretched anchors would
    // then measure the canvas, so the width of 400 has to be carried over, and parent and anchors
    // are put back on closing, as checked further down.
    EXPECT_EQ(list->Owner().Parent().TryGet(), root.TryGet()) << "over everything else on the canvas";
    auto second = root->Find("List/Item 1: Brightcrag");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Find("ItemLabel")->GetComponent<Label>()->Text(), "Brightcrag");
    // The list hangs from the dropdown's lower edge: the second row's middle is 90 below it.
    const auto corners = RectTransform::Of(*second)->WorldCorners();
    // The dropdown is 80 high, so its lower edge is 40 below the middle at 1080. Rows are 60 high:
    // the first has its middle at 30 and the second at 60 + 30 = 90.
    EXPECT_NEAR((corners[0].y + corners[1].y) / 2, 1080 - 40 - 90, 1e-3f);
    EXPECT_NEAR(list->Size().x, 400, 1e-3f) << "as wide as the dropdown, also under the canvas";
    // Corners 0 and 2 are opposite, so half their sum is the middle of the row.
    Tap(glm::vec2(corners[0] + corners[2]) * 0.5f);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(caption->Text(), "Brightcrag");
    EXPECT_EQ(list->Owner().Parent().TryGet(), &rect->Owner()) << "back where it was authored";
    EXPECT_EQ(list->AnchorMax(), glm::vec2(1, 0));

    // A press elsewhere closes it and chooses nothing.
    Tap(At({0, 0}));
    ASSERT_TRUE(dropdown->IsExpanded());
    Tap(At({1000, 800}));
    EXPECT_FALSE(dropdown->IsExpanded());
    // Only the click on the second row was reported; opening twice and closing by a press outside
    // add nothing.
    EXPECT_THAT(chosen, ElementsAre(1));
    Frame();
    EXPECT_FALSE(root->Find("List")) << "the copies of the item went with it";
    EXPECT_TRUE(errors.empty());
}

TEST_F(InterfaceTest, AnEventTriggerRunsTheEntriesOfEachEventInOrder) {
    auto rect = Rect("Area", {300, 100});
    Add<UIImage>(rect);
    auto trigger = Add<EventTrigger>(rect);
    std::vector<std::string> heard;
    // The two click entries are kept apart by others, to show that entries of one event run in
    // list order while the events themselves follow the input.
    for (auto [id, name] :
         {std::pair{EventTriggerType::PointerClick, "click 1"}, std::pair{EventTriggerType::PointerDown, "down"},
          std::pair{EventTriggerType::Drag, "drag"}, std::pair{EventTriggerType::PointerClick, "click 2"},
          std::pair{EventTriggerType::PointerUp, "up"}}) {
        EventTriggerEntry entry;
        entry.eventID = id;
        // Each callback gets a string of its own, as name belongs to a single turn of the loop and
        // the callbacks run after it.
        entry.callback.AddListener([&heard, name = std::string(name)] { heard.push_back(name); });
        trigger->triggers.push_back(std::move(entry));
    }
    Tap(At({0, 0}));
    EXPECT_THAT(heard, ElementsAre("down", "up", "click 1", "click 2"));
    heard.clear();
    // The drag is made in two steps, hence two drag entries. It ends at 100, still inside the
    // area, which reaches 150 from its middle.
    Drag(At({0, 0}), At({100, 0}), 2);
    EXPECT_THAT(heard, ElementsAre("down", "drag", "drag", "up", "click 1", "click 2"))
        << "the trigger's own object is dragged, so the click still follows";
}

} // namespace
} // namespace Engine::Testing
