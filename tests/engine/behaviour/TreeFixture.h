/*
 * Gives the behaviour tree tests an app with a world, tree services and two test leaves, and
 * records what happens in it. Tests turn text into an asset with `Parse`, put it on an object with
 * `Start` and move time with `Frame`, whose animate phase ticks the trees. Probe leaves write each
 * hook to the `Journal` service, which `Lines` reads and empties, while error lines from the log
 * gather in `errors` until a test clears them. `EnableTree` only asks for a run: the hooks of a
 * tree started from a test body come with the next `Frame`.
 */
#pragma once

#include "engine/behaviour/BehaviourTask.h"
#include "engine/behaviour/BehaviourTree.h"
#include "engine/behaviour/BehaviourTreeAsset.h"
#include "engine/behaviour/BehaviourTrees.h"
#include "engine/behaviour/BehaviourTypes.h"
#include "engine/behaviour/SharedVariable.h"
#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/resources/DataFile.h"
#include "engine/resources/EngineTypes.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Engine::Testing {

/// What the test tasks did, in order, as "name hook" lines; `during` runs inside each hook.
struct Journal {
    std::vector<std::string> lines;
    // Adds the frame to each line, as in "a tick @2", for tests that care when a hook ran.
    bool frames = false;
    // Called after the line is written, so a step can already read its own hook with `Lines`. The
    // word `class` declares ProbeTask here, ahead of its definition.
    std::function<void(class ProbeTask&, const std::string&)> during;
};

enum class Outcome { Success, Failure, Running };
// The names a tree text can give for `result`; a new member of Outcome needs its pair here to be
// written in a file.
constexpr auto DescribeEnum(Outcome) {
    return std::array{std::pair{"Success", Outcome::Success}, std::pair{"Failure", Outcome::Failure},
                      std::pair{"Running", Outcome::Running}};
}

/// A component for references to find.
class Marker : public Component {
public:
    static void Describe(TypeBuilder<Marker>& type) { type.Base<Component>(); }
};

/// A leaf that reports `result` after `ticks` ticks (Running before), noting every hook in the journal.
class ProbeTask : public ActionTask {
public:
    std::string name = "?";
    // Running means the probe never finishes by itself, whatever `ticks` says.
    Outcome result = Outcome::Success;
    // The tick that gives the result: 1 reports at once, 3 gives Running twice first. Zero or less
    // acts as 1.
    int ticks = 1;
    bool raise = false;

    // The quoted names are the keys used in tree texts; a key that isn't listed is logged as a
    // fault.
    static void Describe(TypeBuilder<ProbeTask>& type) {
        type.Base<ActionTask>()
            .Field("name", &ProbeTask::name)
            .Field("result", &ProbeTask::result)
            .Field("ticks", &ProbeTask::ticks)
            .Field("raise", &ProbeTask::raise);
    }

    void Note(const std::string& hook) {
        // Found as a service because the probes are made by the tree reader, which knows nothing
        // of the fixture.
        Journal& journal = Service<Journal>();
        std::string line = name + " " + hook;
        if (journal.frames) {
            line += " @" + std::to_string(Application::Current()->FrameCount());
        }
        journal.lines.push_back(line);
        if (journal.during) {
            // Runs a copy because the step may replace or clear `during`, which would destroy the
            // function while it is still running.
            auto step = journal.during;
            step(*this, hook);
        }
    }

protected:
    void OnAwake() override { Note("wake"); }
    void OnStart() override {
        // Reset here and not in OnAwake: a task wakes once but can start many times, under a
        // repeater or in a later run, and each start has to count its ticks afresh.
        ticked = 0;
        Note("start");
    }
    TaskStatus OnUpdate() override {
        // Written before the throw, so a probe that raises still shows its tick.
        Note("tick");
        if (raise) {
            throw std::runtime_error("the probe broke");
        }
        // With `ticks: 3` the counter goes 1, 2, 3 and the first two are below 3, so the third
        // tick gives the result.
        if (++ticked < ticks || result == Outcome::Running) {
            return TaskStatus::Running;
        }
        return result == Outcome::Success ? TaskStatus::Success : TaskStatus::Failure;
    }
    void OnEnd() override { Note("end"); }
    void OnTreeCompleted() override { Note("done"); }

private:
    int ticked = 0;
};

/// A leaf that reads its shared and object fields, adding `add` to the shared count at each tick.
class ShareTask : public ActionTask {
public:
    // A Shared field is either tied to a variable of the tree by `$name` or holds a value of its
    // own, and the task reads both the same way.
    Shared<int> count;
    Shared<bool> flag;
    Shared<float> speed;
    Shared<std::string> label;
    Shared<Ref<SceneObject>> target;
    Shared<Ref<Marker>> marker;
    // Not Shared: always the task's own reference, found from a path in the file.
    Ref<SceneObject> direct;
    int add = 0;

    static void Describe(TypeBuilder<ShareTask>& type) {
        type.Base<ActionTask>()
            .Field("count", &ShareTask::count)
            .Field("flag", &ShareTask::flag)
            .Field("speed", &ShareTask::speed)
            .Field("label", &ShareTask::label)
            .Field("target", &ShareTask::target)
            .Field("marker", &ShareTask::marker)
            .Field("direct", &ShareTask::direct)
            .Field("add", &ShareTask::add);
    }

protected:
    TaskStatus OnUpdate() override {
        // Goes through the shared value, so tasks tied to one variable add up: from 0, adds of 2
        // and 3 leave 5. A field with its own 7 and an add of 1 holds 8 and changes no variable.
        count.SetValue(count.Value() + add);
        return TaskStatus::Success;
    }
};

/// A run with trees ticking in the animate phase, the trees of tests/fixtures/trees in its pack, and the log's
/// error lines collected.
class TreeTest : public ::testing::Test {
protected:
    TreeTest() {
        // Added first, so errors logged by the rest of the setup are collected as well.
        app.GetLogger().AddListener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) {
                errors.emplace_back(text);
            }
        });
        RegisterSceneTypes(app.Types());
        RegisterBehaviourTypes(app.Types());
        // The types must be known before any tree is read, as the reader looks tasks up by these
        // names.
        app.Types().Register<ProbeTask>("Test.Probe");
        app.Types().Register<Marker>("Test.Marker");
        app.Types().Register<ShareTask>("Test.Share");
        resources = &app.AddService(std::make_shared<Resources>());
        // QUARROW_FIXTURES has to be a string literal from the build, since it is joined to
        // "/trees" by the compiler.
        resources->AddFolder(QUARROW_FIXTURES "/trees");
        RegisterBehaviourTreeLoader(*resources, app.Types());
        trees = &app.AddService(std::make_shared<BehaviourTrees>());
        journal = &app.AddService(std::make_shared<Journal>());
        // The only place that ticks trees, so none of them moves outside `Frame`.
        app.AddFrameStep(FramePhase::Animate, [this] { trees->Tick(); });
        world.CreateScene("Test");
    }
    // Runs before any member is destroyed, so hooks and log lines set off by the shutdown still
    // find the fixture whole.
    ~TreeTest() override { app.Shutdown(); }

    // `file` is only the name that messages carry, as in "test.tree.yaml:1". The result is null
    // when the text can't be read, which also fails the test, or when no root task is left, which
    // doesn't.
    std::shared_ptr<BehaviourTreeAsset> Parse(const std::string& text, const std::string& file = "test.tree.yaml") {
        std::string error;
        auto node = ReadDataText(text, file, error);
        EXPECT_TRUE(node) << error;
        return node ? ReadBehaviourTree(*node, app.Types()) : nullptr;
    }
    /// A tree on a new object, asked to start as a caller would.
    Ref<BehaviourTree> Start(const std::shared_ptr<BehaviourTreeAsset>& asset, const Ref<SceneObject>& on = {}) {
        // The default name turns up in logged errors, so tests that match "Owner: ..." depend on
        // it.
        Ref<SceneObject> owner = on ? on : world.CreateObject("Owner");
        auto tree = owner->AddComponent<BehaviourTree>();
        tree->SetAsset(asset);
        tree->EnableTree();
        return tree;
    }
    Ref<BehaviourTree> Start(const std::string& text) { return Start(Parse(text)); }
    void Frame(float seconds = 0.1f) { app.Frame(seconds); }
    /// The journal's lines since the last call, joined by commas.
    std::string Lines() {
        std::string joined;
        for (const auto& line : journal->lines) {
            joined += (joined.empty() ? "" : ", ") + line;
        }
        journal->lines.clear();
        return joined;
    }
    // Looks for a part of any error line so far and removes nothing.
    bool Logged(const std::string& text) const {
        for (const auto& error : errors) {
            if (error.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Declared before `app` so that it is destroyed after it: the log listener writes here for as
    // long as the app lives. `world` in turn needs `app` to exist first.
    std::vector<std::string> errors;
    Application app;
    World& world = app.GetWorld();
    // These three are borrowed from the app, which holds the services, and are null until the
    // constructor body sets them.
    Resources* resources = nullptr;
    BehaviourTrees* trees = nullptr;
    Journal* journal = nullptr;
};

} // namespace Engine::Testing
