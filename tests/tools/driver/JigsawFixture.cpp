#include "JigsawFixture.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Script.h"
#include "framework/core/Visitor.h"
#include "game/core/flow/FlowManager.h"
#include "game/core/flow/GameFlows.h"

namespace Quarrow::Testing {
namespace {

/// Enters the jigsaw's level strip a moment after the first frame, before the menu's scene replaces this one.
class JigsawEntry : public Engine::Script {
public:
    static void Describe(Engine::TypeBuilder<JigsawEntry>& type) { type.Base<Engine::Script>(); }

protected:
    void Start() override { StartRoutine(Enter()); }

private:
    Engine::Task<> Enter() {
        co_await Engine::Delay(0.1);
        Engine::Log::Info("the jigsaw is entered");
        OrlimGame::Visitor::Flow().Change<FlowJigsawLevelSelect>();
    }
};

} // namespace

void RegisterJigsawTypes(Engine::Application& app) {
    app.Types().Register<JigsawEntry>("JigsawEntry");
}

} // namespace Quarrow::Testing
