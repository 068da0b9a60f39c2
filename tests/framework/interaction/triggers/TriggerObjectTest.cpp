/*
 * Checks which on and off requests a trigger accepts, when the delayed effects run, and what the
 * list, wait, switching, sorting, parenting and wake kinds do with them. An accepted request
 * changes the state and runs its ready hook first, and the effect follows at once or after a
 * delay, so the tests look at IsTurnOn and at the effect separately. Probes mostly serve as
 * targets and journal their hooks in call order. A delayed effect needs frames, so such tests make
 * the request, let Seconds advance the application and then read the journal.
 */
#include "TriggerFixture.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "framework/core/Visitor.h"
#include "framework/interaction/triggers/ListTriggers.h"
#include "framework/interaction/triggers/SwitchTriggers.h"

#include <gmock/gmock.h>

namespace {

using namespace OrlimGame;
using Engine::Ref;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down each hook and effect as it runs.
class Probe : public TriggerObject {
public:
    std::vector<std::string> journal;

    void ReadyTurnOn() override { journal.push_back("ready on"); }
    void ReadyTurnOff() override { journal.push_back("ready off"); }
    // Calls the base first, so "on" is noted only after the base effect has finished.
    void TurnOnHandle() override {
        TriggerObject::TurnOnHandle();
        journal.push_back("on");
    }
    void TurnOffHandle() override { journal.push_back("off"); }
    // Hands over the journal and leaves an empty one, so each expectation covers only what ran
    // since the previous Take.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    static void Describe(Engine::TypeBuilder<Probe>& type) { type.Base<TriggerObject>(); }
};

class Triggers : public Testing::TriggerTest {
protected:
    // The base constructor has already registered the engine and framework types; this adds the
    // test's own one before a probe is made.
    Triggers() { app.Types().Register<Probe>("Probe"); }

    // With both delays left at 0 the effect runs within the request itself, so a test needs no
    // frames before reading the journal.
    Ref<Probe> MakeProbe(const std::string& name, float onDelay = 0, float offDelay = 0) {
        auto probe = Object(name)->AddComponent<Probe>();
        probe->turnOnDelay = onDelay;
        probe->turnOffDelay = offDelay;
        return probe;
    }
};

TEST_F(Triggers, OnlyAChangeOfStateIsAcceptedUnlessRepeatsAreAllowed) {
    auto probe = MakeProbe("Probe");
    probe->TurnOff();
    EXPECT_THAT(probe->Take(), IsEmpty()) << "never on, and no repeated off allowed";
    probe->TurnOn();
    // The second request finds the trigger already on and leaves no trace, not even the ready
    // hook.
    probe->TurnOn();
    EXPECT_THAT(probe->Take(), ElementsAre("ready on", "on"));
    probe->Flip();
    probe->Flip();
    EXPECT_THAT(probe->Take(), ElementsAre("ready off", "off", "ready on", "on"));
    EXPECT_TRUE(probe->IsTurnOn());

    // With both flags set a request no longer has to change the state: the probe is already on
    // here, yet TurnOn runs both hooks again.
    probe->multiTurnOn = true;
    probe->multiTurnOff = true;
    probe->TurnOn();
    probe->TurnOff();
    probe->TurnOff();
    EXPECT_THAT(probe->Take(), ElementsAre("ready on", "on", "ready off", "off", "ready off", "off"));
}

TEST_F(Triggers, ARequestCancelsThePendingEffectOfTheOtherDirection) {
    // Only turning on is delayed. The request at 0 s would take effect at 2 s, the off at 1 s
    // drops it, and the frames up to 4 s show that no late "on" arrives.
    auto probe = MakeProbe("Delayed", 2, 0);
    probe->TurnOn();
    EXPECT_TRUE(probe->IsTurnOn()) << "the state changes at once, before the effect";
    Seconds(1);
    probe->TurnOff();
    Seconds(3);
    EXPECT_THAT(probe->Take(), ElementsAre("ready on", "ready off", "off"));
    // HasTurnOn stays false because the on effect never ran, although IsTurnOn was true for a
    // while.
    EXPECT_FALSE(probe->HasTurnOn());

    // Flip while an effect is pending turns it off and drops the effect; a repeated request restarts the wait.
    probe->TurnOn();
    probe->Flip();
    probe->multiTurnOn = true;
    probe->TurnOn();
    Seconds(1.5f);
    // The repeat comes 1.5 s into the 2 s wait and starts it anew. After another 1.5 s the first
    // request is 3 s old, but the journal holds only "ready on" for each; the effect arrives 0.5 s
    // later, exactly 2 s after the repeat.
    probe->TurnOn();
    Seconds(1.5f);
    EXPECT_THAT(probe->Take(), ElementsAre("ready on", "ready off", "off", "ready on", "ready on"));
    Seconds(0.5f);
    EXPECT_THAT(probe->Take(), ElementsAre("on"));
    EXPECT_TRUE(probe->HasTurnOn());
}

TEST_F(Triggers, ASequenceTurnsOnOneEntryARequestUntilItIsUsedUp) {
    auto sequence = Object("Sequence")->AddComponent<SequenceTrigger>();
    // Needed because the sequence itself stays on between requests; without it the second TurnOn
    // would be no change of state and would be refused.
    sequence->multiTurnOn = true;
    std::vector<Ref<Probe>> probes{MakeProbe("A"), MakeProbe("B"), MakeProbe("C")};
    sequence->triggers.assign(probes.begin(), probes.end());
    // Gives one flag per probe in list order rather than a number, so an expectation shows which
    // entries are on.
    auto onCount = [&] {
        std::vector<bool> on;
        for (auto& probe : probes) {
            on.push_back(probe->IsTurnOn());
        }
        return on;
    };
    sequence->TurnOn();
    EXPECT_THAT(onCount(), ElementsAre(true, false, false));
    sequence->TurnOn();
    sequence->TurnOn();
    EXPECT_THAT(onCount(), ElementsAre(true, true, true));
    EXPECT_FALSE(sequence->CanTurnOn());
    // With all three entries used the request is refused, so the index stays at 3, the size of the
    // list, and does not run past it.
    sequence->TurnOn();
    EXPECT_EQ(sequence->curIndex, 3);
    sequence->Finish();
    EXPECT_FALSE(sequence->IsTurnOn());
    sequence->ResetData();
    // The first probe is still on from the first round; it has to be off for the next check to
    // prove that the sequence turned it on again.
    probes[0]->TurnOff();
    sequence->TurnOn();
    EXPECT_TRUE(probes[0]->IsTurnOn());
    EXPECT_EQ(sequence->curIndex, 1);
}

TEST_F(Triggers, ListsSkipEmptyEntriesAndPlayForwardsOrInReverse) {
    auto a = MakeProbe("A");
    auto b = MakeProbe("B");
    OrlimTool::TurnTriggers({}, true);
    OrlimTool::TurnTriggers({a, nullptr, b}, true);
    EXPECT_TRUE(a->IsTurnOn() && b->IsTurnOn());

    auto play = Object("Play")->AddComponent<PlayTriggers>();
    play->triggers = {a, nullptr, b};
    // In reverse a TurnOn of the player turns its entries off. Both probes are on from the lines
    // above, so the change is visible, and the second TurnOn must not bring them back.
    play->reverse = true;
    play->TurnOn();
    play->TurnOn();
    EXPECT_FALSE(a->IsTurnOn() || b->IsTurnOn());
    EXPECT_TRUE(play->multiTurnOn && play->multiTurnOff) << "set when the engine creates it";

    auto random = Object("Random")->AddComponent<RandomTrigger>();
    // Draws from an empty list, which must pass without an error; the TurnOff then makes the next
    // TurnOn a change of state again.
    random->TurnOn();
    random->TurnOff();
    // Both probes are off at this point, so drawing one of them leaves the two in different states
    // whichever it is.
    random->triggers = {a, b};
    random->TurnOn();
    EXPECT_NE(a->IsTurnOn(), b->IsTurnOn()) << "exactly one of the two is drawn";
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Triggers, AWaitFiresOnceOneWaitAfterTheLastRequestAndNotWhenSwitchedOff) {
    auto target = MakeProbe("Target");
    // The target is never turned off, so it must accept repeats for a later firing to show up in
    // its journal.
    target->multiTurnOn = true;
    auto wait = Object("Wait")->AddComponent<WaitTrigger>();
    wait->multiTurnOn = true;
    wait->delay = 1;
    wait->triggers = {target};
    wait->TurnOn();
    Seconds(0.5f);
    // Moves the firing from 1 s to 0.5 + 1 = 1.5 s. The check after 0.75 s more stands at 1.25 s
    // and finds nothing; the next 0.25 s reach 1.5 s.
    wait->TurnOn();
    Seconds(0.75f);
    EXPECT_THAT(target->Take(), IsEmpty());
    Seconds(0.25f);
    EXPECT_THAT(target->Take(), ElementsAre("ready on", "on"));
    Seconds(2);
    EXPECT_THAT(target->Take(), IsEmpty());

    wait->TurnOn();
    wait->SetEnabled(false);
    wait->SetEnabled(true);
    Seconds(2);
    EXPECT_THAT(target->Take(), IsEmpty()) << "switching the component off drops the wait";

    wait->randomWait = true;
    wait->delayMin = 0.5f;
    wait->delayMax = 0.75f;
    wait->TurnOn();
    // The drawn wait lies between 0.5 and 0.75 s, so 0.25 s is too early for any draw and 1 s in
    // all is late enough for every one.
    Seconds(0.25f);
    EXPECT_THAT(target->Take(), IsEmpty());
    Seconds(0.75f);
    EXPECT_THAT(target->Take(), ElementsAre("ready on", "on"));
}

TEST_F(Triggers, SwitchingKindsShowEnableAndHoldAFlag) {
    auto lamp = Object("Lamp");
    auto hide = Object("Switch")->AddComponent<ActiveTrigger>();
    // Inverts the trigger: turning on hides the target and turning off shows it.
    hide->show = false;
    hide->target = lamp;
    hide->TurnOn();
    EXPECT_FALSE(lamp->ActiveSelf());
    hide->TurnOff();
    EXPECT_TRUE(lamp->ActiveSelf());
    auto self = Object("Self")->AddComponent<ActiveTrigger>();
    // The off is accepted although this trigger was never on, where a plain probe ignores such a
    // request.
    self->TurnOff();
    EXPECT_FALSE(self->Owner().ActiveSelf()) << "without a target it switches its own object";
    self->turnOnDelay = 1;
    self->TurnOn();
    Seconds(1);
    EXPECT_TRUE(self->Owner().ActiveSelf()) << "a delayed effect runs while its own object is hidden";

    auto sprite = Object("Sprite")->AddComponent<Engine::SpriteRenderer>();
    auto enable = Object("Enable")->AddComponent<EnableTrigger>();
    enable->scripts = {sprite, nullptr};
    // With its fields left as created, turning on switches the listed components off and turning
    // off switches them back on; the empty entry is skipped.
    enable->TurnOn();
    EXPECT_FALSE(sprite->Enabled());
    enable->TurnOff();
    EXPECT_TRUE(sprite->Enabled());

    auto busy = Object("Busy")->AddComponent<BusyTrigger>();
    auto byBusy = Object("ByBusy")->AddComponent<TriggerByBusy>();
    byBusy->busyTrigger = busy;
    std::vector<std::string> heard;
    byBusy->beforeHandles.AddListener([&] { heard.push_back("before"); });
    byBusy->afterHandles.AddListener([&] { heard.push_back("after"); });
    // The list that is raised depends on whether the busy trigger is on at that moment: off gives
    // "before", on gives "after", and off again "before".
    byBusy->TurnOn();
    busy->TurnOn();
    byBusy->TurnOn();
    busy->TurnOff();
    byBusy->TurnOn();
    EXPECT_THAT(heard, ElementsAre("before", "after", "before"));
}

TEST_F(Triggers, SortingAndParentChangesComeBackOnlyAsConfigured) {
    auto sprite = Object("Sprite")->AddComponent<Engine::SpriteRenderer>();
    sprite->SetSortingLayer("Back");
    sprite->SetOrder(3);
    auto sorting = Object("Sorting")->AddComponent<ChangeSortingTrigger>();
    sorting->targetRender = sprite;
    sorting->sortingOrder = 9;
    sorting->TurnOn();
    sorting->TurnOff();
    EXPECT_EQ(sprite->SortingLayer(), "Back");
    EXPECT_EQ(sprite->Order(), 3) << "no layer and no override change nothing";
    sorting->sortingLayer = "Front";
    sorting->overrideOrder = true;
    sorting->TurnOn();
    EXPECT_EQ(sprite->SortingLayer(), "Front");
    EXPECT_EQ(sprite->Order(), 9);
    sorting->TurnOff();
    EXPECT_EQ(sprite->SortingLayer(), "Back");
    EXPECT_EQ(sprite->Order(), 3);
    sorting->targetRender = nullptr;
    // Without a renderer the request does nothing; the check of the errors at the end covers it.
    sorting->TurnOn();

    auto shelf = Object("Shelf");
    shelf->SetLocalPosition({5, 0, 0});
    auto cup = Object("Cup");
    cup->SetLocalPosition({1, 0, 0});
    auto move = Object("Move")->AddComponent<ChangeParentTrigger>();
    move->target = cup;
    move->newParent = shelf;
    move->TurnOn();
    EXPECT_TRUE(cup->Parent() == shelf);
    // The cup stood at world x 1 and the shelf at 5, so its local x under the shelf is 1 - 5 = -4.
    EXPECT_FLOAT_EQ(cup->LocalPosition().x, -4) << "keeps its world place";
    move->target = Object("Saucer");
    move->target->SetLocalPosition({1, 0, 0});
    // With this flag the local numbers are kept instead of the world place: x stays 1 under the
    // shelf, which puts the saucer at world x 6. The trigger is still on from the cup, hence the
    // repeat flag.
    move->setPositionZero = true;
    move->multiTurnOn = true;
    move->TurnOn();
    EXPECT_FLOAT_EQ(move->target->LocalPosition().x, 1) << "keeps its local values";
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Triggers, AWiredSceneRunsItsDelaysThroughCallLists) {
    LoadScene("Porch");
    // The load is finished and the scene brought in by the frame step that LoadScene adds, so
    // nothing can be found before a frame has run.
    app.Frame(step);
    auto glow = Find("Lamp/Glow");
    ASSERT_TRUE(glow);
    Seconds(0.75f);
    EXPECT_FALSE(glow->ActiveSelf());
    Seconds(0.25f);
    EXPECT_TRUE(glow->ActiveSelf()) << "lit one second after the first frame";
    auto lamp = Find("Lamp")->GetComponent<ActiveTrigger>();
    // The state is already off while the glow is still lit; the effect follows 1.75 + 0.25 = 2 s
    // after the lighting.
    EXPECT_FALSE(lamp->IsTurnOn()) << "the bell asked for it to go out at once";
    Seconds(1.75f);
    EXPECT_TRUE(glow->ActiveSelf());
    Seconds(0.25f);
    EXPECT_FALSE(glow->ActiveSelf());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Triggers, TheWakeStarterWaitsForTheFrameworkToBeReady) {
    auto probe = MakeProbe("Probe");
    auto early = Object("Early");
    // The object is inactive while the component is added and its list filled, so that it wakes
    // with the list in place. This half also relies on the framework not being marked ready yet.
    early->SetActive(false);
    early->AddComponent<TriggerOnAwake>()->triggers = {probe};
    early->SetActive(true);
    EXPECT_FALSE(probe->IsTurnOn());
    Visitor::SetIsReady(true);
    auto late = Object("Late");
    late->SetActive(false);
    late->AddComponent<TriggerOnAwake>()->triggers = {probe};
    late->SetActive(true);
    EXPECT_TRUE(probe->IsTurnOn());
}

} // namespace
