/*
 * Places navigation items in a world, moves the hover among them and reads back both the target
 * and the order of notifications. Keys travel from the input through a script to the shared
 * control, which asks the hovered item for its neighbour and hovers the result. An item looks for
 * an explicitly named neighbour first and then searches its own group. The items and the control
 * write into one journal, so the order between their messages can be checked.
 */
#include "../drag/WorldPointerFixture.h"
#include "engine/core/TypeBuilder.h"
#include "framework/interaction/navigation/BaseNavItem.h"
#include "framework/interaction/navigation/OrlimNavigationControl.h"

#include <gmock/gmock.h>

namespace OrlimGame::Testing {
namespace {

using Engine::Ref;
using testing::ElementsAre;
using Constraint = OrlimNavigationItem::Constraint;

/// Writes down its hooks, with the hover state it reads in each.
class JournaledItem : public BaseNavItem {
public:
    std::vector<std::string>* journal = nullptr;

protected:
    void OnHoverChangedHandle(bool justNow) override {
        // The hover state is read during the call, which lets the journal show whether it had
        // already changed when the item was told.
        Write(std::string(justNow ? "changed " : "refresh ") + (IsHover() ? "on" : "off"));
    }
    void OnPressDownHandle() override { Write("down"); }
    void OnPressUpHandle() override { Write("up"); }

private:
    void Write(const std::string& what) {
        // The pointer is set only after the component has been added, so a hook that runs earlier
        // has nowhere to write.
        if (journal) {
            journal->push_back(Owner().Name() + " " + what);
        }
    }
};

/// Moves the hover from the arrow keys, as a game's navigation does.
class ArrowKeys : public Engine::Script {
protected:
    void Update() override {
        const auto& input = Engine::Application::Current()->Service<Engine::Input>();
        OrlimNavigationControl::Instance().Move(input.GetKeyDown("left"), input.GetKeyDown("right"),
                                                input.GetKeyDown("up"), input.GetKeyDown("down"));
    }
};

struct Navigation : WorldPointerTest {
    void SetUp() override {
        WorldPointerTest::SetUp();
        app.Types().Register<JournaledItem>("Test.JournaledItem");
        app.Types().Register<ArrowKeys>("Test.ArrowKeys");
        World().CreateObject("Keys")->AddComponent<ArrowKeys>();
        control().OnNavigationChanged += [this] {
            // Looks up the hovered item at the moment of the event, so an entry with "none"
            // records a change during which nothing was hovered.
            auto current = control().CurrentHoverItem();
            journal.push_back("control " + (current ? current->Owner().Name() : std::string("none")));
        };
    }
    static OrlimNavigationControl& control() { return OrlimNavigationControl::Instance(); }
    Ref<JournaledItem> Item(const std::string& name, glm::vec2 at, Constraint constraint = Constraint::None) {
        auto object = World().CreateObject(name);
        object->SetLocalPosition(glm::vec3(at, 0));
        auto item = object->AddComponent<JournaledItem>();
        item->constraint = constraint;
        item->journal = &journal;
        return item;
    }
    void Key(const std::string& key) {
        // A move needs a fresh key press. The second frame releases the key, so that pressing the
        // same one again is noticed.
        Frame([&](Engine::Input& input) { input.KeyDown(key); });
        Frame([&](Engine::Input& input) { input.KeyUp(key); });
    }
    std::string Hovered() const {
        auto current = OrlimNavigationControl::Instance().CurrentHoverItem();
        return current ? current->Owner().Name() : "none";
    }
    std::vector<std::string> journal;
};

TEST_F(Navigation, ArrowKeysMoveTheHoverToTheNearestItemWithinTheDirection) {
    auto a = Item("A", {0, 0});
    Item("Level", {1.2f, 0});
    // Going right from A, the squared distance along the direction is added to the square of twice
    // the distance across it: 1 + (2 * 0.5)^2 = 2.
    Item("Diagonal", {1, 0.5f});
    Item("Steep", {1, 1.1f});
    Item("Above", {0, 1});
    Frame();
    Key("right");
    EXPECT_EQ(Hovered(), "none") << "without a hovered item no move does anything";

    a->HoverThis();
    Key("right");
    EXPECT_EQ(Hovered(), "Level") << "cost 1.44 beats 1 + 1 = 2";
    // Seen from Level, Diagonal lies 0.2 to the left and 0.5 up, which would cost 0.04 + 1 = 1.04
    // and beat the 1.44 of A. It is passed over because it lies too far off the direction.
    Key("left");
    EXPECT_EQ(Hovered(), "A");
    Key("up");
    EXPECT_EQ(Hovered(), "Above") << "across the direction counts double";
    Key("up");
    EXPECT_EQ(Hovered(), "Above") << "nothing further up: the hover stays";
    // Steep is 1 to the right of Above and 0.1 up, at a cost of 1.04. Diagonal costs 2 from there.
    Key("right");
    EXPECT_EQ(Hovered(), "Steep");

    control().Move(OrlimDirection::down);
    EXPECT_EQ(Hovered(), "Diagonal");
    // Neither "none" nor a value outside the four directions moves the hover, and neither is
    // logged as an error.
    control().Move(OrlimDirection::none);
    control().Move(static_cast<OrlimDirection>(7));
    EXPECT_EQ(Hovered(), "Diagonal");
    EXPECT_EQ(control().GetHoverItem<JournaledItem>()->Owner().Name(), "Diagonal");
    EXPECT_FALSE(control().GetHoverItem<Engine::Camera>());
    EXPECT_TRUE(errors.empty());
}

TEST_F(Navigation, TheOldItemHearsWithNothingHoveredAndTheNewOneWithItself) {
    auto a = Item("A", {0, 0});
    auto b = Item("B", {1, 0});
    Frame();
    // Starting the items has already written a refresh for each of them, which would otherwise
    // precede the expected entries.
    journal.clear();
    a->HoverThis();
    b->HoverThis();
    // Hovering the item that already has the hover is silent, so this call adds nothing to the
    // journal.
    b->HoverThis();
    EXPECT_THAT(journal, ElementsAre("control none", "A changed on", "control A", "A changed off", "control none",
                                     "B changed on", "control B"));
    EXPECT_TRUE(b->IsHover());
    EXPECT_FALSE(a->IsHover());

    journal.clear();
    control().CleanHover();
    EXPECT_THAT(journal, ElementsAre("B changed off", "control none"));
    journal.clear();
    control().CleanHover();
    EXPECT_THAT(journal, ElementsAre("control none")) << "with nothing hovered only the control hears";

    b->HoverThis();
    journal.clear();
    // Leaving an item that is not the hovered one changes nothing. The single entry below comes
    // from switching b off.
    control().ExitItem(a);
    b->SetEnabled(false);
    EXPECT_THAT(journal, ElementsAre("control none")) << "switched off while hovered: only the control hears";
    EXPECT_EQ(Hovered(), "none");
    EXPECT_FALSE(control().GetHoverItem<JournaledItem>());
}

TEST_F(Navigation, ExplicitNeighboursCountOnlyWhileOnAndConstraintsLimitTheSearch) {
    struct Case {
        Constraint constraint;
        const char* right;
    };
    for (const Case& c : {Case{Constraint::None, "Found"}, Case{Constraint::Horizontal, "Found"},
                          Case{Constraint::Vertical, "none"}, Case{Constraint::Explicit, "none"}}) {
        auto from = Item("From", {0, 0}, c.constraint);
        auto named = Item("Named", {5, 0});
        auto found = Item("Found", {1, 0});
        // This item is the nearest, at 0.5, but its own Explicit constraint keeps it from being
        // found by another item's search.
        auto hidden = Item("Hidden", {0.5f, 0}, Constraint::Explicit);
        from->right = named;
        EXPECT_EQ(from->GetRight(), named) << "an explicit neighbour wins whatever the constraint";
        // With the named neighbour switched off the search takes over, and only now does the
        // constraint of the asking item matter: Vertical and Explicit forbid a search to the
        // right.
        named->SetEnabled(false);
        auto result = from->GetRight();
        EXPECT_EQ(result ? result->Owner().Name() : "none", c.right);
        for (auto& item : std::vector<Ref<JournaledItem>>{from, named, found, hidden}) {
            World().Destroy(item->OwnerRef());
        }
        // Destroyed items leave the shared list in this frame. Any left behind would be found by
        // the next round's search.
        Frame();
        EXPECT_EQ(OrlimNavigationItem::list().size, 0);
    }

    auto from = Item("From", {0, 0});
    // First and Later lie 0.25 to either side, so both cost 1 + 0.5^2 = 1.25 and only the order of
    // switching on decides. Other is nearer, but is passed over because it belongs to another
    // group.
    auto first = Item("First", {1, 0.25f});
    auto later = Item("Later", {1, -0.25f});
    auto other = Item("Other", {0.5f, 0});
    other->group = 1;
    EXPECT_EQ(from->GetRight(), later) << "at equal cost the item switched on later wins";
    later->Owner().SetActive(false);
    later->Owner().SetActive(true);
    EXPECT_EQ(from->GetRight(), later);
    first->SetEnabled(false);
    first->SetEnabled(true);
    EXPECT_EQ(from->GetRight(), first);
    EXPECT_EQ(OrlimNavigationItem::GetList(1).size, 1);

    // A quarter turn points the item's right upwards and its down to the right. First and Later
    // tie again, and First was switched on last.
    from->Owner().SetLocalEulerAngles({0, 0, 90});
    EXPECT_FALSE(from->GetRight()) << "right is the item's own right, now pointing up";
    EXPECT_EQ(from->GetDown(), first) << "and its down points right";
}

TEST_F(Navigation, ANavItemRefreshesItsLookWhenStartedAndSwitchedOnAgain) {
    auto item = Item("A", {0, 0});
    item->SetEnabled(false);
    item->SetEnabled(true);
    EXPECT_TRUE(journal.empty()) << "before its start a switch-on refreshes nothing";
    Frame();
    item->HoverThis();
    // Switching off gives up the hover for good, which is why the refresh after switching on again
    // reads "off".
    item->SetEnabled(false);
    item->SetEnabled(true);
    item->PressDown();
    item->PressUp();
    EXPECT_THAT(journal, ElementsAre("A refresh off", "control none", "A changed on", "control A", "control none",
                                     "A refresh off", "A down", "A up"));
}

} // namespace
} // namespace OrlimGame::Testing
