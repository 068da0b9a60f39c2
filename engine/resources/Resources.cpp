/*
 * Finds assets in layered folders, loads them through per-type loaders and caches them by type and
 * path. Load does the whole job inside the call; LoadAsync decodes on the worker and finishes when
 * FinishLoads collects the results. Both look in the cache first and put the finished asset into
 * it. Prefetch decodes ahead on the worker, and Keep stores the results on the main thread for
 * Load to take. Prefetch reads the folders and loaders without a lock, so they must be in place
 * before it runs.
 */
#include "engine/resources/Resources.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/ScopeGuard.h"
#include "engine/resources/Pack.h"
#include "engine/resources/Worker.h"

#include <set>

namespace Engine {

Resources::Resources() : worker(std::make_unique<Worker>()) {}

// Defaulted here because the header has just forward declarations of Pack and Worker, and a
// unique_ptr needs the full type to delete.
Resources::~Resources() = default;

void Resources::AddFolder(const std::filesystem::path& folder) {
    packs.push_back(std::make_unique<Pack>(folder));
}

bool Resources::HasFolders() const {
    return !packs.empty();
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view path,
                                                       const std::vector<std::string>& extensions) const {
    const std::string key(path);
    // Folders go from last added to first, before extensions: a newer folder's file of the second
    // extension beats an older folder's file of the first.
    for (auto pack = packs.rbegin(); pack != packs.rend(); ++pack) {
        for (const std::string& extension : extensions) {
            if (auto file = (*pack)->Locate(key, extension)) {
                return file;
            }
        }
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> Resources::List(std::string_view folder) const {
    std::map<std::pair<std::string, std::string>, bool> seen;
    for (const auto& pack : packs) {
        for (auto& entry : pack->Entries()) {
            // The added slash keeps "Doors" from also matching "DoorsOld/Open".
            if (folder.empty() || entry.first.starts_with(std::string(folder) + "/")) {
                seen[entry] = true;
            }
        }
    }
    std::vector<std::pair<std::string, std::string>> result;
    for (auto& [entry, unused] : seen) {
        result.push_back(entry);
    }
    return result;
}

std::shared_ptr<Asset> Resources::Cached(std::type_index type, const std::string& path) const {
    auto found = cache.find({type, path});
    return found == cache.end() ? nullptr : found->second;
}

std::shared_ptr<Asset> Resources::Load(std::type_index type, std::string_view path) {
    const std::string key(path);
    if (auto cached = Cached(type, key)) {
        return cached;
    }
    auto loader = loaders.find(type);
    if (loader == loaders.end()) {
        Log::Error("no loader for the kind of asset asked for at \"{}\"", key);
        return nullptr;
    }
    auto file = Locate(key, loader->second.extensions);
    if (!file) {
        return nullptr;
    }
    // The insert fails when this same load is already on the call stack, as when finish for a
    // template reads an object that uses that template.
    if (!loading.insert({type, key}).second) {
        Log::Error("{}: it needs itself to load", file->string());
        return nullptr;
    }
    ScopeGuard done([&] { loading.erase({type, key}); });
    std::string error;
    std::shared_ptr<void> decoded;
    if (auto early = prefetched.find({type, key}); early != prefetched.end()) {
        // Taken out of the store, since finish consumes it; later loads find the asset in the
        // cache.
        decoded = std::move(early->second);
        prefetched.erase(early);
    } else {
        decoded = loader->second.decode(*file, error);
    }
    if (!decoded) {
        Log::Error("{}: {}", file->string(), error.empty() ? "can't be read" : error);
        return nullptr;
    }
    auto asset = loader->second.finish(std::move(decoded), key);
    // A failed finish isn't cached, so the next call tries again.
    if (asset) {
        asset->SetPath(key);
        cache[{type, key}] = asset;
    }
    return asset;
}

std::shared_ptr<LoadRequest> Resources::LoadAsync(std::type_index type, std::string_view path) {
    auto request = std::make_shared<LoadRequest>();
    const std::string key(path);
    auto loader = loaders.find(type);
    std::optional<std::filesystem::path> file;
    if (loader != loaders.end()) {
        file = Locate(key, loader->second.extensions);
    } else {
        Log::Error("no loader for the kind of asset asked for at \"{}\"", key);
    }
    auto cached = Cached(type, key);
    if (cached || !file) {
        // Done in a later frame all the same: an asynchronous load never completes inside the call.
        worker->Post([] {},
                     [request, cached] {
                         request->asset = cached;
                         request->progress = 1;
                         request->done.SetResult();
                     });
        return request;
    }
    // Shared by both functions: the worker fills them in and the finishing step reads them
    // afterwards.
    auto decoded = std::make_shared<std::shared_ptr<void>>();
    auto error = std::make_shared<std::string>();
    AssetLoader copy = loader->second;
    worker->Post([copy, file = *file, decoded, error] { *decoded = copy.decode(file, *error); },
                 [this, copy, type, key, file = *file, decoded, error, request] {
                     // Two loads of one path give one asset: the first to finish is kept.
                     std::shared_ptr<Asset> asset = Cached(type, key);
                     if (!asset && *decoded) {
                         asset = copy.finish(std::move(*decoded), key);
                         if (asset) {
                             asset->SetPath(key);
                             cache[{type, key}] = asset;
                         }
                     } else if (!asset) {
                         Log::Error("{}: {}", file.string(), error->empty() ? "can't be read" : *error);
                     }
                     // Completion is signalled last, so whoever waits for it finds the asset and
                     // the progress already set.
                     request->asset = asset;
                     request->progress = 1;
                     request->done.SetResult();
                 });
    request->progress = 0.1f;
    return request;
}

void Resources::RunInBackground(std::function<void()> work, std::function<void()> done) {
    worker->Post(std::move(work), std::move(done));
}

void Resources::FinishLoads() {
    worker->Collect();
}

void Resources::WaitForBackground() {
    worker->WaitForWork();
}

Resources::Prefetched Resources::Prefetch(const Node& data) const {
    Prefetched result;
    std::set<std::pair<std::type_index, std::string>> seen;
    std::vector<const Node*> stack{&data};
    while (!stack.empty()) {
        const Node* node = stack.back();
        stack.pop_back();
        for (const Node& item : node->Items()) {
            stack.push_back(&item);
        }
        for (const auto& [key, value] : node->Entries()) {
            stack.push_back(&value);
        }
        // A scalar is a possible path; long text is skipped without a lookup.
        if (!node->IsScalar() || node->Scalar().empty() || node->Scalar().size() > 200) {
            continue;
        }
        for (const auto& [type, loader] : loaders) {
            // Each pair of type and text is tried once: with three loaders, a path written twice
            // costs three lookups, not six.
            if (!seen.insert({type, node->Scalar()}).second) {
                continue;
            }
            if (auto file = Locate(node->Scalar(), loader.extensions)) {
                std::string error;
                // A failed decode leaves no entry and no message here; Load then decodes the file
                // again and logs the reason.
                if (auto decoded = loader.decode(*file, error)) {
                    result.entries.emplace_back(type, node->Scalar(), std::move(decoded));
                }
            }
        }
    }
    return result;
}

void Resources::Keep(Prefetched early) {
    for (auto& [type, path, decoded] : early.entries) {
        prefetched[{type, path}] = std::move(decoded);
    }
}

void Resources::ReleaseUnused() {
    // A count of 1 is the cache's own reference. An asset held by another cached one may need a
    // second call, after its holder has gone.
    std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

} // namespace Engine
