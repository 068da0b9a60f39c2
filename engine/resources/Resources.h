#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Completion.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

class Node;
class Pack;
class Worker;

/// How one kind of asset is made from a file: decoded on a worker thread, then finished on the main thread.
struct AssetLoader {
    /// File extensions that hold this kind, with the dot, in order of preference.
    std::vector<std::string> extensions;
    /// Reads and decodes; runs off the main thread and touches nothing shared. Returns null with `error` set.
    std::function<std::shared_ptr<void>(const std::filesystem::path& file, std::string& error)> decode;
    /// Makes the asset from what `decode` returned; runs on the main thread.
    std::function<std::shared_ptr<Asset>(std::shared_ptr<void> decoded, const std::string& path)> finish;
};

/// A load in progress: its progress from 0 to 1, and the asset (or nothing) once done. Awaitable.
class LoadRequest {
public:
    bool IsDone() const { return done.IsDone(); }
    float Progress() const { return progress; }
    const std::shared_ptr<Asset>& GetAsset() const { return asset; }
    template <typename T>
    std::shared_ptr<T> Get() const {
        return std::dynamic_pointer_cast<T>(asset);
    }
    Completion<>& Done() { return done; }

private:
    friend class Resources;
    std::shared_ptr<Asset> asset;
    float progress = 0;
    Completion<> done;
};

/// The assets of the pack, loaded by path without extension, at once or in the background. One path gives one
/// asset of a kind for as long as anybody holds it. A missing asset is "done, with nothing".
class Resources {
public:
    Resources();
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    /// Lays a folder over those added before: its files hide theirs.
    void AddFolder(const std::filesystem::path& folder);
    bool HasFolders() const;
    /// The file behind `path` for one of `extensions`, looked up in the index; nothing when there is none.
    std::optional<std::filesystem::path> Locate(std::string_view path,
                                                const std::vector<std::string>& extensions) const;
    /// Every indexed path (without extension) under `folder`, with its extension.
    std::vector<std::pair<std::string, std::string>> List(std::string_view folder = {}) const;

    template <typename T>
    void RegisterLoader(AssetLoader loader) {
        RegisterLoaderFor(typeid(T), std::move(loader));
    }
    void RegisterLoaderFor(std::type_index type, AssetLoader loader) { loaders[type] = std::move(loader); }

    std::shared_ptr<Asset> Load(std::type_index type, std::string_view path);
    template <typename T>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(Load(typeid(T), path));
    }
    /// Never completes inside the call; decodes off the main thread.
    std::shared_ptr<LoadRequest> LoadAsync(std::type_index type, std::string_view path);
    template <typename T>
    std::shared_ptr<LoadRequest> LoadAsync(std::string_view path) {
        return LoadAsync(typeid(T), path);
    }
    /// Forgets assets that nobody else holds, so their memory goes.
    void ReleaseUnused();
    /// Finishes decoded loads; the application calls it at the start of each frame.
    void FinishLoads();

    /// Runs `work` on the worker thread and `done` on the main thread in a later frame: for other background loads.
    void RunInBackground(std::function<void()> work, std::function<void()> done);
    /// Blocks until the background work asked for so far is done, so that it finishes in the next frame.
    void WaitForBackground();

    /// Decoded files, made off the main thread for data that will soon ask for them.
    struct Prefetched {
        std::vector<std::tuple<std::type_index, std::string, std::shared_ptr<void>>> entries;
    };
    /// On the worker: decodes every asset that a text of `data` names in the index. Reads only the index and the
    /// loaders, which do not change once the run has started; never the cache, which is the main thread's.
    Prefetched Prefetch(const Node& data) const;
    /// On the main thread: keeps the decoded files for the loads that follow, until DropPrefetched.
    void Keep(Prefetched prefetched);
    void DropPrefetched() { prefetched.clear(); }

private:
    std::shared_ptr<Asset> Cached(std::type_index type, const std::string& path) const;

    std::vector<std::unique_ptr<Pack>> packs;
    std::unordered_map<std::type_index, AssetLoader> loaders;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> cache;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> prefetched;
    /// Loads under way at once, so that an asset that needs itself (a template that uses itself) is refused.
    std::set<std::pair<std::type_index, std::string>> loading;
    std::unique_ptr<Worker> worker;
};

} // namespace Engine
