#include "framework/core/logic/LogicManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/SceneLoader.h"
#include "engine/resources/Template.h"
#include "framework/core/EventName.h"
#include "framework/core/EventProcess.h"
#include "framework/core/Visitor.h"
#include "framework/core/loading/LoaderEngine.h"

namespace OrlimGame {

void LogicManager::LoadAsset(const std::string& path, const std::shared_ptr<OrlimLogic>& logic, bool instantiate,
                             const Engine::Ref<Engine::SceneObject>& parent) {
    std::shared_ptr<SceneObjectLoader> loader = Visitor::Loader()->LoadUI(path);
    if (loader->IsComplete()) {
        AssetTemplateLoaded(logic, loader->Asset(), instantiate, parent);
        return;
    }
    // The loader holds the wait; the wait holds the logic object until its template is there.
    std::weak_ptr<SceneObjectLoader> weakLoader = loader;
    EventProcess<>::Create(*loader, EventName::COMPLETE, EventHandle<>([this, logic, weakLoader, instantiate, parent] {
        auto finished = weakLoader.lock();
        AssetTemplateLoaded(logic, finished ? finished->Asset() : nullptr, instantiate, parent);
    }),
                           true);
}

void LogicManager::AssetTemplateLoaded(const std::shared_ptr<OrlimLogic>& logic,
                                       std::shared_ptr<Engine::Template> templateAsset, bool instantiate,
                                       const Engine::Ref<Engine::SceneObject>& parent) {
    logic->SetTemplate(templateAsset);
    if (instantiate) {
        CreateAsset(logic, templateAsset, parent);
    }
}

void LogicManager::CreateAsset(const std::shared_ptr<OrlimLogic>& logic,
                               const std::shared_ptr<Engine::Template>& templateAsset,
                               const Engine::Ref<Engine::SceneObject>& parent) {
    if (!templateAsset) {
        // A path that names no template has nothing to copy: the logic object stays unbound.
        Engine::Log::Error("no template to copy for a logic object");
        return;
    }
    logic->SetAsset(Engine::Service<Engine::SceneLoader>().Instantiate(*templateAsset, parent));
}

} // namespace OrlimGame
