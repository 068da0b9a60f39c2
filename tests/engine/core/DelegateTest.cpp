/*
 * Checks how delegates compare, how a chain runs while its entries change or fail, and how long a
 * bound target lives. Listeners write id * 100 + value into a shared vector, so the recorded
 * numbers tell who was called, with what and in which order.
 */
#include "engine/core/Delegate.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {

class Listener : public Object {
public:
    std::vector<int>* calls = nullptr;
    int id = 0;
    std::function<void()> onCall;
    void Hear(int value) {
        calls->push_back(id * 100 + value);
        if (onCall) {
            onCall();
        }
    }
    void Other(int) {}
};

TEST(Delegates, CompareByTargetAndMethod) {
    auto a = Make<Listener>();
    auto b = Make<Listener>();
    EXPECT_EQ(Bind(a.get(), &Listener::Hear), Bind(a.get(), &Listener::Hear));
    EXPECT_FALSE(Bind(a.get(), &Listener::Hear) == Bind(b.get(), &Listener::Hear));
    EXPECT_FALSE(Bind(a.get(), &Listener::Hear) == Bind(a.get(), &Listener::Other));
    Delegate<void(int)> lambda([](int) {});
    Delegate<void(int)> copy = lambda;
    EXPECT_EQ(lambda, copy);
    // Two lambdas with the same body are still different callables, while a copy stays equal to
    // its source.
    EXPECT_FALSE(lambda == Delegate<void(int)>([](int) {}));
}

TEST(Delegates, ChainsCallASnapshotAndSkipDestroyedTargets) {
    std::vector<int> calls;
    auto first = Make<Listener>();
    auto second = Make<Listener>();
    first->calls = second->calls = &calls;
    first->id = 1;
    second->id = 2;
    Chain<int> chain;
    chain += Bind(first.get(), &Listener::Hear);
    chain += Bind(second.get(), &Listener::Hear);
    chain += Bind(first.get(), &Listener::Hear);
    // The first call removes the second listener and drops it: this pass still reaches it only if alive.
    first->onCall = [&] {
        // Edits the chain in the middle of its own call. The pass still goes on to the third
        // entry, which gives the second 107.
        chain -= Bind(second.get(), &Listener::Hear);
        second.reset();
        first->onCall = nullptr;
    };
    chain(7);
    EXPECT_EQ(calls, (std::vector<int>{107, 107}));
    calls.clear();
    // Takes out one matching entry, not both: the first listener is still bound twice here, so 8
    // is recorded once afterwards.
    chain -= Bind(first.get(), &Listener::Hear);
    chain(8);
    EXPECT_EQ(calls, (std::vector<int>{108}));
}

TEST(Delegates, AGuardedCallReportsEveryFailureAndGoesOn) {
    Chain<int> chain;
    std::vector<std::string> seen;
    chain += [](int) { throw std::runtime_error("cracked"); };
    chain += [](int) { throw 42; };
    chain += [&](int value) { seen.push_back("heard " + std::to_string(value)); };
    // The handler accepts a std::exception, so the thrown int, which is none, reaches it under a
    // general text.
    chain.CallEach([&](const std::exception& error) { seen.emplace_back(error.what()); }, 3);
    EXPECT_EQ(seen, (std::vector<std::string>{"cracked", "an unknown error", "heard 3"}));
}

TEST(Delegates, OwningFormKeepsItsTargetAlive) {
    std::vector<int> calls;
    Delegate<void(int)> owning;
    {
        auto listener = Make<Listener>();
        listener->calls = &calls;
        owning = Delegate<void(int)>::Owning(listener, &Listener::Hear);
    }
    // The block's own pointer has gone, so the delegate's hold keeps the listener valid. Its id is
    // 0, which leaves a plain 3.
    owning(3);
    EXPECT_EQ(calls, (std::vector<int>{3}));
}

} // namespace
