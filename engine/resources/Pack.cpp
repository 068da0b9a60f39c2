/*
 * Walks a resource folder once and indexes its regular files by path without extension, then by
 * extension. Lookups and listings answer from that index, so files added to the folder later are
 * not seen. A folder that can't be opened is logged and gives an empty index.
 */
#include "engine/resources/Pack.h"

#include "engine/core/Log.h"

namespace Engine {

Pack::Pack(std::filesystem::path root) : folder(std::move(root)) {
    std::error_code error;
    std::filesystem::recursive_directory_iterator it(folder, error), end;
    if (error) {
        Log::Error("can't read the resource folder {}: {}", folder.string(), error.message());
        return;
    }
    for (; it != end; it.increment(error)) {
        if (error) {
            Log::Error("can't read the resource folder {}: {}", folder.string(), error.message());
            break;
        }
        if (!it->is_regular_file()) {
            continue;
        }
        std::filesystem::path relative = it->path().lexically_relative(folder);
        std::string name = relative.generic_string();
        // Names that begin with a dot are left out at any depth: ".cache/a.png" by the first test,
        // "Doors/.old/a.png" by the second.
        if (name.starts_with(".") || name.find("/.") != std::string::npos) {
            continue;
        }
        // "Doors/Open.png" and "Doors/Open.sound.yaml" are both "Doors/Open": the extension is what follows the
        // first dot of the file name.
        std::string fileName = relative.filename().string();
        size_t dot = fileName.find('.');
        std::string extension = dot == std::string::npos ? "" : fileName.substr(dot);
        // For "Doors/Open.sound.yaml" the extension is the 11 characters ".sound.yaml", which
        // leaves the first 10 of 21 as the key. A file name without a dot has an empty extension
        // and keeps its whole name.
        std::string key = name.substr(0, name.size() - extension.size());
        files[key][extension] = it->path();
    }
}

std::optional<std::filesystem::path> Pack::Locate(const std::string& path, const std::string& extension) const {
    auto found = files.find(path);
    if (found == files.end()) {
        return std::nullopt;
    }
    auto file = found->second.find(extension);
    if (file == found->second.end()) {
        return std::nullopt;
    }
    return file->second;
}

std::vector<std::pair<std::string, std::string>> Pack::Entries() const {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& [path, extensions] : files) {
        for (const auto& [extension, file] : extensions) {
            entries.emplace_back(path, extension);
        }
    }
    return entries;
}

} // namespace Engine
