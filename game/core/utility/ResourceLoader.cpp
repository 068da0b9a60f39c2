/*
 * Loads an asset over several frames, either behind a loader object with progress and completion
 * events or as a plain awaitable. The loader runs its work as a routine on the driver, which
 * disposal stops, and gives out the asset only once it is complete.
 */
#include "game/core/utility/ResourceLoader.h"

#include "engine/core/Application.h"
#include "engine/resources/Resources.h"
#include "framework/core/DriverManager.h"
#include "framework/core/Visitor.h"

namespace Quarrow {

std::shared_ptr<Engine::Asset> ResourceLoader::Asset() const {
    return IsComplete() && _resourceRequest ? _resourceRequest->GetAsset() : nullptr;
}

void ResourceLoader::OnStartImplement() {
    if (auto driver = OrlimGame::Visitor::Driver()) {
        _co = driver->StartOneRoutine(Work());
    }
}

void ResourceLoader::OnDisposeHandle() {
    if (auto driver = OrlimGame::Visitor::Driver(); driver && _co) {
        driver->StopOneRoutine(_co);
    }
}

Engine::Task<> ResourceLoader::Work() {
    auto request = Engine::Service<Engine::Resources>().LoadAsync(_kind, _assetPath);
    while (!request->IsDone()) {
        ProgressCallBack(request->Progress());
        co_await Engine::NextFrame();
    }
    // One more step after the request is done, so that completion never comes in the frame the load did.
    co_await Engine::NextFrame();
    // Stored before completion is announced, because listeners call Asset() from the event and
    // would otherwise get nothing.
    _resourceRequest = request;
    FinishCallBack();
}

std::shared_ptr<ResourceLoader> LoaderEngineExt::LoadResource(OrlimGame::BaseLoaderEngine&,
                                                              const std::string& assetPath, std::type_index kind) {
    auto loader = Engine::Make<ResourceLoader>(assetPath, kind);
    // Work waits at least one frame before it finishes, so a listener added right after this
    // returns still hears the completion.
    loader->Start();
    return loader;
}

Engine::Task<std::shared_ptr<Engine::Asset>>
LoaderEngineExt::LoadResourceAsync(OrlimGame::BaseLoaderEngine&, std::string assetPath, std::type_index kind) {
    // Asks the resource service directly, so no loader object is made and no progress is reported.
    auto request = Engine::Service<Engine::Resources>().LoadAsync(kind, assetPath);
    co_await request->Done();
    co_return request->GetAsset();
}

} // namespace Quarrow
