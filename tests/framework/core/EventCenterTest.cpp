/*
 * Checks named events whose listeners have typed arguments, and a process that waits for one event
 * and then leaves. The first listener added under a name fixes the argument types for that name
 * until its last listener is gone; adding, removing or posting with types that don't fit throws. A
 * post walks a snapshot of the chain, so listeners may change the chain while it runs. Most tests
 * bind methods of one listening object, which writes down what it hears, and compare that list.
 */
#include "framework/core/EventCenter.h"

#include "framework/core/EventDispatcher.h"
#include "framework/core/EventProcess.h"

#include <gmock/gmock.h>

using namespace OrlimGame;
using testing::ElementsAre;

namespace {

// One method for each argument shape, each leaving a distinct text, so the list shows both which
// method was called and with what value.
class Ear : public Engine::Object {
public:
    std::vector<std::string> heard;
    void Plain() { heard.push_back("plain"); }
    void Number(int value) { heard.push_back("int " + std::to_string(value)); }
    void Text(std::string value) { heard.push_back("text " + value); }
    // Expects an int or nothing: any other content would make any_cast throw.
    void Any(AnyValue value) {
        heard.push_back(value.has_value() ? "any " + std::to_string(std::any_cast<int>(value)) : "any empty");
    }
    void Pair(float a, bool b) { heard.push_back(std::to_string(static_cast<int>(a)) + (b ? " yes" : " no")); }
};

struct Events : testing::Test {
    EventCenter center;
    std::shared_ptr<Ear> ear = Engine::Make<Ear>();
};

// Posting to, or removing from, a name that was never used is allowed and must not throw.
TEST_F(Events, PostingWithoutListenersDoesNothing) {
    center.PostEvent("nothing");
    center.PostEvent("nothing", 5);
    center.RemoveListener("nothing", Engine::Bind(ear.get(), &Ear::Plain));
    center.RemoveEvent("nothing");
    EXPECT_TRUE(ear->heard.empty());
}

// The refused calls leave the chain as it was: the plain listener still hears the next post.
// Removing it empties the chain, and only then can an int listener take the same name.
TEST_F(Events, OneShapeANameUntilItsChainIsEmpty) {
    center.AddListener("e", Engine::Bind(ear.get(), &Ear::Plain));
    try {
        center.AddListener("e", Engine::Bind(ear.get(), &Ear::Number));
        FAIL() << "a listener of another shape was added";
    } catch (const EventShapeError& error) {
        EXPECT_STREQ(error.what(), "尝试添加两种不同类型的委托,委托1为EventHandle，委托2为EventHandle<int>");
    }
    EXPECT_THROW(center.RemoveListener("e", Engine::Bind(ear.get(), &Ear::Number)), EventShapeError);
    center.PostEvent("e");
    center.RemoveListener("e", Engine::Bind(ear.get(), &Ear::Plain));
    center.AddListener("e", Engine::Bind(ear.get(), &Ear::Number));
    center.PostEvent("e", 3);
    EXPECT_THAT(ear->heard, ElementsAre("plain", "int 3"));
}

// An int post looks first for int listeners, then for those taking an AnyValue, which get the int
// wrapped. A post without arguments reaches AnyValue listeners with an empty value. Where neither
// shape fits, the post throws and no listener is called, so the list ends with three entries.
TEST_F(Events, OneArgumentPostsReachExactThenAnyValueListeners) {
    center.AddListener("int", Engine::Bind(ear.get(), &Ear::Number));
    center.AddListener("any", Engine::Bind(ear.get(), &Ear::Any));
    center.AddListener("text", Engine::Bind(ear.get(), &Ear::Text));
    center.AddListener("pair", Engine::Bind(ear.get(), &Ear::Any));
    center.PostEvent("int", 5);
    center.PostEvent("any", 6);
    center.PostEvent("any");
    try {
        center.PostEvent("text", 7);
        FAIL() << "posted an int to text listeners";
    } catch (const EventShapeError& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("事件text包含着不同类型的委托EventHandle<std::string>"));
    }
    EXPECT_THROW(center.PostEvent("pair", 1.0f, true), EventShapeError) << "no fallback for two arguments";
    EXPECT_THAT(ear->heard, ElementsAre("int 5", "any 6", "any empty"));
}

// The same listener may be in a chain twice, and one removal takes out one of them, so the post is
// heard once.
TEST_F(Events, ChainsCallASnapshotAndRemoveTheLastAddedOccurrence) {
    auto other = Engine::Make<Ear>();
    center.AddListener("e", Engine::Bind(ear.get(), &Ear::Plain));
    center.AddListener("e", Engine::Bind(ear.get(), &Ear::Plain));
    // A listener made again from the same object and method removes one that was added.
    center.RemoveListener("e", Engine::Bind(ear.get(), &Ear::Plain));
    center.PostEvent("e");
    EXPECT_EQ(ear->heard.size(), 1u);
    // A listener that removes itself and adds another during a post.
    EventHandle<> self;
    self = EventHandle<>([&] {
        other->heard.push_back("self");
        center.RemoveListener("f", self);
        center.AddListener("f", Engine::Bind(other.get(), &Ear::Plain));
    });
    center.AddListener("f", self);
    // The listener removes itself, which empties the chain, then adds another under the same name.
    // The new one is missing from this post's snapshot and hears only the second post.
    center.PostEvent("f");
    center.PostEvent("f");
    EXPECT_THAT(other->heard, ElementsAre("self", "plain"));
}

// Clearing everything frees the names' shapes as well: "e" had a plain listener before and accepts
// an int listener afterwards.
TEST_F(Events, RemovingAllLeavesTheCenterUsable) {
    center.AddListener("e", Engine::Bind(ear.get(), &Ear::Plain));
    center.RemoveAllEvent();
    center.PostEvent("e");
    center.AddListener("e", Engine::Bind(ear.get(), &Ear::Number));
    center.PostEvent("e", 1);
    center.AddListener("two", Engine::Bind(ear.get(), &Ear::Pair));
    center.PostEvent("two", 2.0f, false);
    EXPECT_THAT(ear->heard, ElementsAre("int 1", "2 no"));
}

// The process made first hears 1 and leaves before its callback runs. The callback starts a second
// process, which is not called for the event still being sent. That one hears 2, records -2 and
// leaves, so 3 reaches nobody and no listener remains.
TEST(EventProcesses, AnAutoDisposingProcessForwardsTheFirstEventOnly) {
    auto dispatcher = Engine::Make<EventDispatcher>();
    std::vector<int> seen;
    std::shared_ptr<EventProcess<int>> again;
    // The returned pointer is dropped, yet the process still hears its event, so its life does not
    // depend on the caller keeping it.
    EventProcess<int>::Create(*dispatcher, "done", EventHandle<int>([&](int value) {
        seen.push_back(value);
        // It has already left, so it may wait for the same event anew.
        if (!again) {
            again = EventProcess<int>::Create(*dispatcher, "done", EventHandle<int>([&](int v) { seen.push_back(-v); }),
                                              true);
        }
    }),
                              true);
    dispatcher->DispatchEvent("done", 1);
    dispatcher->DispatchEvent("done", 2);
    dispatcher->DispatchEvent("done", 3);
    EXPECT_THAT(seen, ElementsAre(1, -2));
    EXPECT_EQ(dispatcher->Events().ListenerCount("done"), 0u);
}

} // namespace
