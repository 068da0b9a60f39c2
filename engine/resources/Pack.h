#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// The index of one folder of resources: each file by its path without extension, with the extensions it has.
/// Paths that come from data are looked up here, never joined onto the folder.
class Pack {
public:
    explicit Pack(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return folder; }
    std::optional<std::filesystem::path> Locate(const std::string& path, const std::string& extension) const;
    /// Every entry as (path without extension, extension).
    std::vector<std::pair<std::string, std::string>> Entries() const;

private:
    std::filesystem::path folder;
    std::map<std::string, std::map<std::string, std::filesystem::path>, std::less<>> files;
};

} // namespace Engine
