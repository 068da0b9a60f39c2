#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "framework/core/EventCenter.h"
#include "framework/interaction/triggers/TriggerObject.h"
#include "tests/game/support/GameFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace Quarrow::Testing {

/// A trigger that notes each turn into a journal that the test reads.
class NoteTrigger : public OrlimGame::TriggerObject {
public:
    std::shared_ptr<std::vector<std::string>> journal;
    std::string note;

    bool CanTurnOn() const override { return true; }
    bool CanTurnOff() const override { return true; }
    void TurnOnHandle() override {
        TriggerObject::TurnOnHandle();
        journal->push_back(note + " on");
    }
    void TurnOffHandle() override { journal->push_back(note + " off"); }
};

/// A logged-in chapter with the records the scene objects use, tweens on the frame loop, a scene to put objects in
/// and a count of the writes of the chapter's file.
struct SceneFixture : GameFixture {
    Engine::Ref<Engine::Scene> scene;
    Engine::TweenManager* tweens = nullptr;
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
    int writes = 0;

    SceneFixture();

    /// A root object of the scene, or a child of `parent`.
    Engine::Ref<Engine::SceneObject> Object(const std::string& name,
                                            const Engine::Ref<Engine::SceneObject>& parent = {});
    /// A trigger on its own object, noting "`note` on" and "`note` off".
    Engine::Ref<OrlimGame::TriggerObject> Trigger(const std::string& note);
    std::vector<std::string> Heard() { return std::exchange(*journal, {}); }
    /// The flags' posts to the listeners of "OnMiniGameUnlock".
    void Unlock(const std::string& flag);
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            app.Frame(0.1f);
        }
    }
};

} // namespace Quarrow::Testing
