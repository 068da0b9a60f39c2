#pragma once

#include "../drag/WorldPointerFixture.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/CallList.h"
#include "engine/scene/Script.h"
#include "engine/tween/TweenManager.h"

#include <memory>
#include <string>
#include <vector>

namespace OrlimGame::Testing {

/// Notes the calls a scene file's call list makes of it, by the name it was given.
class CallProbe : public Engine::Script {
public:
    std::shared_ptr<std::vector<std::string>> journal;
    std::string note;
    void Note() { journal->push_back(note); }
    static void Describe(Engine::TypeBuilder<CallProbe>& type) {
        type.Base<Engine::Script>().Method("Note", &CallProbe::Note);
    }
};

/// World pointer events with tweens, and call lists that note into one journal as a scene file's would.
class WidgetTest : public WorldPointerTest {
protected:
    void SetUp() override {
        WorldPointerTest::SetUp();
        app.Types().Register<CallProbe>("Test.CallProbe");
        tweens = &app.AddService(Engine::Make<Engine::TweenManager>());
        app.AddFrameStep(Engine::FramePhase::Animate, [this] { tweens->Update(app.GetTime()); });
        probes = World().CreateObject("Probes");
    }
    /// Adds an authored call to `list` that notes `note`.
    void Bind(Engine::CallList& list, const std::string& note) {
        auto probe = probes->AddComponent<CallProbe>();
        probe->journal = journal;
        probe->note = note;
        list.Calls().push_back(Engine::StoredCall{Engine::Ref<Engine::Object>(probe), "Note", std::nullopt});
    }
    void Seconds(float seconds) {
        for (float passed = 0; passed < seconds - 1e-4f; passed += 1.0f / 60) {
            Frame();
        }
    }
    std::vector<std::string> Heard() { return std::exchange(*journal, {}); }

    Engine::TweenManager* tweens = nullptr;
    Engine::Ref<Engine::SceneObject> probes;
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
};

} // namespace OrlimGame::Testing
