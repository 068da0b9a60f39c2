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
        HandOver(path, logic, loader->Asset(), instantiate, parent);
        return;
    }
    // The loader holds the wait; the wait holds the logic object until its template is there. The manager is
    // looked up again then rather than held.
    std::weak_ptr<SceneObjectLoader> weakLoader = loader;
    EventProcess<>::Create(*loader, EventName::COMPLETE, EventHandle<>([path, logic, weakLoader, instantiate, parent] {
        auto finished = weakLoader.lock();
        if (const auto& manager = Visitor::Logic()) {
            manager->HandOver(path, logic, finished ? finished->Asset() : nullptr, instantiate, parent);
        }
    }),
                           true);
}

void LogicManager::HandOver(const std::string& path, const std::shared_ptr<OrlimLogic>& logic,
                            std::shared_ptr<Engine::Template> templateAsset, bool instantiate,
                            const Engine::Ref<Engine::SceneObject>& parent) {
    if (!templateAsset && !logic->IsDistroyed()) {
        // Reported once, here, where the path is known; the screens then neither copy nor show it.
        Engine::Log::Error("there is no template at \"{}\"", path);
    }
    AssetTemplateLoaded(logic, std::move(templateAsset), instantiate, parent);
}

void LogicManager::AssetTemplateLoaded(const std::shared_ptr<OrlimLogic>& logic,
                                       std::shared_ptr<Engine::Template> templateAsset, bool instantiate,
                                       const Engine::Ref<Engine::SceneObject>& parent) {
    // A logic object destroyed while its template loaded wants nothing more: a copy now would belong to nobody.
    if (logic->IsDistroyed()) {
        return;
    }
    logic->SetTemplate(templateAsset);
    if (instantiate && templateAsset) {
        CreateAsset(logic, templateAsset, parent);
    }
}

void LogicManager::CreateAsset(const std::shared_ptr<OrlimLogic>& logic,
                               const std::shared_ptr<Engine::Template>& templateAsset,
                               const Engine::Ref<Engine::SceneObject>& parent) {
    if (!templateAsset) {
        // A missing template was reported by its load; the logic object stays unbound.
        return;
    }
    logic->SetAsset(Engine::Service<Engine::SceneLoader>().Instantiate(*templateAsset, parent));
}

} // namespace OrlimGame
