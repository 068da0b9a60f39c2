/*
 * Checks tasks that run other tasks, such as sequences and repeaters, by the status the tree
 * reaches and by which probe leaves started. Tree texts are put together from probes, started
 * through the fixture and run for a set number of frames, and then the journal is read back. One
 * test walks a table of rules in a single app and world, so each row destroys its tree before the
 * next one starts. The other reseeds the app's random source before each run, which makes the
 * drawn orders repeatable.
 */
#include "TreeFixture.h"

#include <gmock/gmock.h>

#include <set>

using namespace Engine;
using namespace Engine::Testing;

namespace {

// Gives one entry for a task list: P("name: a") is `Test.Probe: {name: a}`, which YAML reads
// inside `[...]` as a map with a single key.
std::string P(const std::string& fields) {
    return "Test.Probe: {" + fields + "}";
}

// One row of the table. `tree` is the text between the braces of `tree: {...}`, `status` is what
// the tree holds after `frames` frames of 0.1 seconds, and `started` lists probe names with spaces
// between them, or is empty when none may start.
struct Rule {
    const char* rule;
    std::string tree;
    int frames;
    TaskStatus status;
    const char* started;
};

class Composites : public TreeTest {
protected:
    /// The names of the probes that started, in order.
    std::string Started() {
        std::string names;
        for (const auto& line : journal->lines) {
            // Only lines that end in the hook itself match, so this needs `journal->frames` off:
            // "a start @1" would be passed over. The 6 cut off below is the length of " start".
            if (line.ends_with(" start")) {
                names += (names.empty() ? "" : " ") + line.substr(0, line.size() - 6);
            }
        }
        // Drops the wake, tick and end lines too, so a second call without a frame between gives
        // an empty text.
        journal->lines.clear();
        return names;
    }
};

TEST_F(Composites, EachFollowsItsRule) {
    // The frame counts are what tell neighbouring rows apart. With `ticks: 2` a sequence is
    // Running after frame 1 and has started only `a`; in frame 2 `a` ends and `b` starts and ends
    // as well. The wait of 0.25 seconds counts from the tick it starts in, so frames 1 to 4 see 0,
    // 0.1, 0.2 and 0.3 seconds passed, and the fourth lets `a` run.
    const std::vector<Rule> rules = {
        {"a sequence runs on while its children succeed", "Sequence: [" + P("name: a") + ", " + P("name: b") + "]", 1,
         TaskStatus::Success, "a b"},
        {"a sequence stops at the first failure",
         "Sequence: [" + P("name: a") + ", " + P("name: b, result: Failure") + ", " + P("name: c") + "]", 1,
         TaskStatus::Failure, "a b"},
        {"a sequence waits on a running child", "Sequence: [" + P("name: a, ticks: 2") + ", " + P("name: b") + "]", 1,
         TaskStatus::Running, "a"},
        {"a sequence goes on in the tick its child ends",
         "Sequence: [" + P("name: a, ticks: 2") + ", " + P("name: b") + "]", 2, TaskStatus::Success, "a b"},
        {"a selector stops at the first success",
         "Selector: [" + P("name: a, result: Failure") + ", " + P("name: b") + ", " + P("name: c") + "]", 1,
         TaskStatus::Success, "a b"},
        {"a selector fails when all fail",
         "Selector: [" + P("name: a, result: Failure") + ", " + P("name: b, result: Failure") + "]", 1,
         TaskStatus::Failure, "a b"},
        {"a parallel runs all and waits for all", "Parallel: [" + P("name: a, ticks: 3") + ", " + P("name: b") + "]", 2,
         TaskStatus::Running, "a b"},
        {"a parallel succeeds once all have", "Parallel: [" + P("name: a, ticks: 3") + ", " + P("name: b") + "]", 3,
         TaskStatus::Success, "a b"},
        {"a parallel fails with the first failure",
         "Parallel: [" + P("name: a, result: Running") + ", " + P("name: b, result: Failure") + ", " + P("name: c") +
             "]",
         1, TaskStatus::Failure, "a b"},
        {"an inverter turns success into failure", "Inverter: [" + P("name: a") + "]", 1, TaskStatus::Failure, "a"},
        {"an inverter turns failure into success", "Inverter: [" + P("name: a, result: Failure") + "]", 1,
         TaskStatus::Success, "a"},
        {"an inverter passes running on", "Inverter: [" + P("name: a, result: Running") + "]", 3, TaskStatus::Running,
         "a"},
        {"a repeater runs an instant child once a frame", "Repeater: {count: 3, do: [" + P("name: a") + "]}", 2,
         TaskStatus::Running, "a a"},
        {"a repeater succeeds after its count", "Repeater: {count: 3, do: [" + P("name: a") + "]}", 3,
         TaskStatus::Success, "a a a"},
        {"a repeater ends on a failure when asked",
         "Repeater: {count: 3, endOnFailure: true, do: [" + P("name: a, result: Failure") + "]}", 1,
         TaskStatus::Failure, "a"},
        {"a repeater without a count goes on through failures",
         "Repeater: {do: [" + P("name: a, result: Failure") + "]}", 4, TaskStatus::Running, "a a a a"},
        {"a wait holds until its time has passed", "Sequence: [{Wait: {seconds: 0.25}}, " + P("name: a") + "]", 3,
         TaskStatus::Running, ""},
        {"a wait then lets its sequence go on", "Sequence: [{Wait: {seconds: 0.25}}, " + P("name: a") + "]", 4,
         TaskStatus::Success, "a"},
        {"a wait of no time succeeds at once", "Sequence: [{Wait: {seconds: 0}}, " + P("name: a") + "]", 1,
         TaskStatus::Success, "a"},
        {"idle holds for ever", "Parallel: [Idle, " + P("name: a") + "]", 5, TaskStatus::Running, "a"},
    };
    for (const Rule& rule : rules) {
        // Names the row in a failure message, since the rows share the same expectation lines.
        SCOPED_TRACE(rule.rule);
        auto tree = Start("tree: {" + rule.tree + "}");
        for (int i = 0; i < rule.frames; ++i) {
            Frame();
        }
        EXPECT_EQ(tree->Status(), rule.status);
        EXPECT_EQ(Started(), rule.started);
        // Rows that end Running would go on ticking in the next row's frames; the repeater without
        // a count would add another "a" to its starts.
        world.DestroyNow(tree->Owner());
        journal->lines.clear();
    }
    // Checked once for all rows: no text may have a fault and no run may log an error.
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(Composites, ARandomSelectorTriesEachChildOnceInAnOrderDrawnFromTheRun) {
    // Every child fails, so the selector has to try all three and the journal shows the whole
    // order it drew.
    const std::string tree = "tree: {RandomSelector: [" + P("name: a, result: Failure") + ", " +
                             P("name: b, result: Failure") + ", " + P("name: c, result: Failure") + "]}";
    auto asset = Parse(tree);
    std::set<std::string> orders;
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        // Seeded before the run starts, so the order depends on the seed alone.
        app.GetRandom().Seed(seed);
        auto run = Start(asset);
        Frame();
        EXPECT_EQ(run->Status(), TaskStatus::Failure);
        std::string order = Started();
        EXPECT_THAT(order, testing::AnyOf("a b c", "a c b", "b a c", "b c a", "c a b", "c b a"));
        orders.insert(order);
        world.DestroyNow(run->Owner());
        journal->lines.clear();
    }
    // Three children have 3 * 2 * 1 = 6 orders, and the 24 seeds between them must give each one
    // at least once.
    EXPECT_EQ(orders.size(), 6u);

    // The same seed gives the same order, and a success ends the search.
    app.GetRandom().Seed(7);
    Start(asset);
    Frame();
    const std::string first = Started();
    // Back to the same seed, so the second tree draws the order the first did. If that was "b c
    // a", `b` now succeeds and is the only one to start, which is the first letter of `first`.
    app.GetRandom().Seed(7);
    auto again = Start("tree: {RandomSelector: [" + P("name: a") + ", " + P("name: b") + ", " + P("name: c") + "]}");
    Frame();
    EXPECT_EQ(again->Status(), TaskStatus::Success);
    EXPECT_EQ(Started(), first.substr(0, 1));
}

} // namespace
