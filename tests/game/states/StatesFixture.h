#pragma once

#include "engine/behaviour/BehaviourTree.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/interaction/triggers/TriggerObject.h"
#include "tests/game/interface/ScreenFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace Quarrow::Testing {

/// A trigger that notes each turn on into a journal.
class NoteOn : public OrlimGame::TriggerObject {
public:
    std::shared_ptr<std::vector<std::string>> journal;
    std::string note;

    bool CanTurnOn() const override { return true; }
    void TurnOnHandle() override {
        TriggerObject::TurnOnHandle();
        journal->push_back(note);
    }
};

/// The game headless with its interface, behaviour trees, sound into memory with three tones ("chime", "hum", a
/// short "tick"), the chapter's flag and animation records, the mask window and a test skeleton "Test/Bird" of
/// clips "hop" (0.5 s), "turnL2R" and "turnR2L" (0.3 s), "right" and "wave" (1 s, event "talk" at 0.5 s).
struct StatesFixture : ScreenFixture {
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
    std::vector<Engine::Ref<Engine::BehaviourTree>> notingTrees;

    StatesFixture();
    ~StatesFixture() override;

    Engine::Ref<Engine::SceneObject> Object(const std::string& name,
                                            const Engine::Ref<Engine::SceneObject>& parent = {});
    /// A tree on the object from the text of a tree file, which waits to be started.
    Engine::Ref<Engine::BehaviourTree> Tree(const Engine::Ref<Engine::SceneObject>& owner, const std::string& text);
    /// A tree that only notes "`note` tick" at each tick, on its own object.
    Engine::Ref<Engine::BehaviourTree> NotingTree(const std::string& note);
    /// The noting trees' ticks of one frame; the trees are stopped after it, so that later frames show new runs.
    std::vector<std::string> Played();
    Engine::Ref<Engine::Skeleton> Skeleton(const Engine::Ref<Engine::SceneObject>& owner);
    Engine::Ref<OrlimGame::TriggerObject> Note(const std::string& note);
    std::vector<std::string> Heard() { return std::exchange(*journal, {}); }
    /// Sound tracks of the sound manager that play.
    int Sounding() const;
    bool MaskOpen() const;
    /// Errors logged since the last call; the fixture fails on any left at its end.
    std::vector<std::string> Errors() { return std::exchange(errors, {}); }
};

} // namespace Quarrow::Testing
