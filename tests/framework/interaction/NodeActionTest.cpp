/*
 * Follows actions through their life: ready, start, then completion or failure, with disposal
 * before the event. A hand-driven action writes its hooks into a journal, and listeners add the
 * events to the same journal, so its order is what most checks read. Time passes only through
 * frames of one sixtieth of a second, which makes the delays repeatable. Sequences and parallels
 * are then checked by the order in which their children appear.
 */
#include "engine/core/Application.h"
#include "framework/core/EventName.h"
#include "framework/interaction/actions/DelayAction.h"
#include "framework/interaction/actions/SequenceAction.h"

#include <gmock/gmock.h>

using namespace OrlimGame;
using testing::ElementsAre;

namespace {

// An action that completes or fails when told to, and notes its hooks.
class Manual : public NodeAction {
public:
    // Has to be set before the action starts or is disposed, since the hooks write through it
    // unchecked; Make does so.
    std::vector<std::string>* journal = nullptr;
    std::string name;
    // This and the next two methods open the inherited callbacks to the tests, which so decide
    // when and how the action ends.
    void Complete() { FinishCallBack(); }
    void Refuse(const std::string& reason) { FailCallBack(reason); }
    void Report(float value) { ProgressCallBack(value); }

protected:
    void OnReadyHandle() override { journal->push_back(name + " ready"); }
    void OnStartImplement() override { journal->push_back(name + " start"); }
    void OnDisposeHandle() override { journal->push_back(name + " disposed"); }
};

struct Actions : testing::Test {
    std::vector<std::string> journal;
    Engine::Application app;

    std::shared_ptr<Manual> Make(const std::string& name) {
        auto action = Engine::Make<Manual>();
        action->journal = &journal;
        action->name = name;
        return action;
    }
    void Listen(NodeAction& action, const std::string& name) {
        // The name is captured by value, because the listener runs long after this call has
        // returned.
        action.AddListener(EventName::COMPLETE, EventHandle<>([this, name] { journal.push_back(name + " COMPLETE"); }));
        action.AddListener(EventName::FAIL, EventHandle<std::string>([this, name](std::string why) {
                               journal.push_back(name + " FAIL " + why);
                           }));
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            app.Frame(1.0f / 60);
        }
    }
};

TEST_F(Actions, AStartWhileBusyIsIgnoredAndListenersFindTheActionDisposed) {
    auto action = Make("a");
    bool disposedAtEvent = false;
    action->AddListener(EventName::COMPLETE, EventHandle<>([&] {
                            disposedAtEvent = action->IsComplete() && !action->IsBusy() && action->IsDisposed();
                        }));
    action->Start();
    // The journal shows one ready and one start, so this second call had no effect.
    action->Start();
    action->Complete();
    EXPECT_THAT(journal, ElementsAre("a ready", "a start", "a disposed"));
    EXPECT_TRUE(disposedAtEvent);
    EXPECT_FLOAT_EQ(action->Progress(), 1);
}

TEST_F(Actions, ProgressIsPostedOnlyOnAChange) {
    auto action = Make("a");
    std::vector<float> seen;
    action->AddListener(EventName::PROGRESS, EventHandle<float>([&](float value) { seen.push_back(value); }));
    action->Start();
    action->Report(0.5f);
    action->Report(0.5f);
    // Completion raises the progress to 1 silently. Of the two reports of 0.5 only the first was a
    // change, so a single event is seen.
    action->Complete();
    EXPECT_EQ(seen, std::vector<float>{0.5f}) << "completion sets 1 without an event";
}

TEST_F(Actions, ADelayCompletesInALaterFrameAndAStopCancelsIt) {
    auto zero = Engine::Make<DelayAction>(0.0f);
    Listen(*zero, "zero");
    zero->Start();
    // Even a delay of zero waits for a frame, so a caller can still add listeners after the start.
    EXPECT_TRUE(journal.empty()) << "never inside its start";
    Frames(2);
    EXPECT_THAT(journal, ElementsAre("zero COMPLETE"));
    journal.clear();
    auto stopped = Engine::Make<DelayAction>(0.1f);
    Listen(*stopped, "stopped");
    stopped->Start();
    stopped->Stop();
    // Drops the test's reference too. The 20 frames that follow cover about 0.33 seconds, well
    // past the delay of 0.1.
    stopped.reset();
    Frames(20);
    EXPECT_TRUE(journal.empty());
}

TEST_F(Actions, ADelayedActionKeepsItselfAliveWhileItWaits) {
    bool done = false;
    {
        auto action = Engine::Make<DelayAction>(0.05f);
        action->AddListener(EventName::COMPLETE, EventHandle<>([&] { done = true; }));
        // The block's end releases the only reference held here, so the waiting delay has to keep
        // the action alive. It is due after about 3 frames, and 10 are run.
        action->Start();
    }
    Frames(10);
    EXPECT_TRUE(done);
}

TEST_F(Actions, ASequenceStopsAtAFailureAndDisposesTheRest) {
    auto sequence = Engine::Make<SequenceAction>();
    auto first = Make("first");
    auto second = Make("second");
    auto third = Make("third");
    sequence->AddAction(first);
    sequence->AddAction(second);
    sequence->AddAction(third);
    Listen(*sequence, "sequence");
    sequence->Start();
    first->Complete();
    second->Refuse("broken");
    // The third action was never ready or started but is still disposed. The sequence posts its
    // failure last and passes on the reason of the child that failed.
    EXPECT_THAT(journal, ElementsAre("first ready", "first start", "first disposed", "second ready", "second start",
                                     "second disposed", "third disposed", "sequence FAIL broken"));
}

TEST_F(Actions, ASequenceMovesOnAtOnceWhenAChildCompletesInsideItsStart) {
    auto sequence = Engine::Make<SequenceAction>();
    sequence->AddAction(Engine::Make<LogAction>("one", LogAction::ErrorType::Log));
    sequence->AddAction(Engine::Make<LogAction>("two", LogAction::ErrorType::Log));
    Listen(*sequence, "sequence");
    sequence->Start();
    // No frame has run: each log action completes inside its own start, and the sequence goes
    // straight on to the next.
    EXPECT_THAT(journal, ElementsAre("sequence COMPLETE"));
}

TEST_F(Actions, EmptyCompositesCompleteAtOnceAndAParallelWaitsForAll) {
    auto empty = Engine::Make<SequenceAction>();
    auto none = Engine::Make<ParallelAction>();
    Listen(*empty, "empty");
    Listen(*none, "none");
    empty->Start();
    none->Start();
    auto parallel = Engine::Make<ParallelAction>();
    auto a = Make("a");
    auto b = Make("b");
    auto c = Make("c");
    for (auto& child : {a, b, c}) {
        parallel->AddAction(child);
    }
    Listen(*parallel, "parallel");
    parallel->Start();
    // Removes the entries of the starts and of the two empty composites, so only the endings
    // remain.
    journal.clear();
    c->Complete();
    a->Complete();
    // The children may finish in any order; with b still running the parallel posts nothing.
    EXPECT_THAT(journal, ElementsAre("c disposed", "a disposed"));
    b->Complete();
    EXPECT_THAT(journal, ElementsAre("c disposed", "a disposed", "b disposed", "parallel COMPLETE"));
}

TEST_F(Actions, CancellingAnUnknownDelayDoesNothing) {
    auto action = Make("a");
    action->Start();
    int fired = 0;
    int id = action->Delay(0.01f, [&] { ++fired; });
    // No delay has this id, so the pending one must survive and fire once within the 5 frames.
    action->CancelDelay(id + 5);
    Frames(5);
    // By now the delay has fired, and cancelling its old id must do nothing either.
    action->CancelDelay(id);
    EXPECT_EQ(fired, 1);
}

} // namespace
