#pragma once

#include "engine/core/Task.h"
#include "engine/core/TaskScheduler.h"
#include "framework/core/loading/Loaders.h"

#include <memory>
#include <string>
#include <typeindex>

namespace Engine {
class Asset;
class LoadRequest;
} // namespace Engine

namespace OrlimGame {
class BaseLoaderEngine;
}

namespace Quarrow {

/// Loads one asset by its pack path in the background; completes also when nothing is there, with no asset.
class ResourceLoader : public OrlimGame::BaseLoader {
public:
    ResourceLoader(std::string assetPath, std::type_index kind) : _assetPath(std::move(assetPath)), _kind(kind) {}
    /// The loaded asset; nothing before completion or when nothing was found.
    std::shared_ptr<Engine::Asset> Asset() const;

protected:
    void OnDisposeHandle() override;
    void OnStartImplement() override;

private:
    Engine::Task<> Work();

    std::string _assetPath;
    std::type_index _kind;
    std::shared_ptr<Engine::LoadRequest> _resourceRequest;
    Engine::Routine _co;
};

/// Resource loads through the loader service.
namespace LoaderEngineExt {

/// A loader of an asset of the kind, started.
std::shared_ptr<ResourceLoader> LoadResource(OrlimGame::BaseLoaderEngine& loader, const std::string& assetPath,
                                             std::type_index kind);
/// The asset as a T, or nothing when it is missing or of another kind.
Engine::Task<std::shared_ptr<Engine::Asset>> LoadResourceAsync(OrlimGame::BaseLoaderEngine& loader,
                                                               std::string assetPath, std::type_index kind);
template <typename T>
Engine::Task<std::shared_ptr<T>> LoadResourceAsync(OrlimGame::BaseLoaderEngine& loader, std::string assetPath) {
    co_return std::dynamic_pointer_cast<T>(co_await LoadResourceAsync(loader, std::move(assetPath), typeid(T)));
}

} // namespace LoaderEngineExt

} // namespace Quarrow
