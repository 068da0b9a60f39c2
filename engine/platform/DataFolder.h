#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Engine {

struct DataFolderResult;

/// The folder that holds the player's data, locked against other copies of the game for as long as this object lives.
class DataFolder {
public:
    /// Reads one environment variable, or nothing when it is unset.
    using Environment = std::function<std::optional<std::string>(const char* name)>;
    static std::optional<std::string> ProcessEnvironment(const char* name);

    /// The lock file inside the folder. It stays there between runs: removing it could let two copies lock different
    /// files under the same name.
    static constexpr const char* LockFileName = "instance.lock";

    /// The folder given (by --data-dir), else $XDG_DATA_HOME/quarrow, else $HOME/.local/share/quarrow. A relative
    /// XDG_DATA_HOME is ignored, as the desktop base-directory rules ask. Nothing when no folder can be found.
    static std::optional<std::filesystem::path> Resolve(const std::optional<std::filesystem::path>& given,
                                                        const Environment& environment);

    /// Resolves the folder, creates it if needed, checks that it is writable and locks it. On failure the error is one
    /// line for the player, and no folder or file made on the way is left behind.
    static DataFolderResult Open(const std::optional<std::filesystem::path>& given,
                                 const Environment& environment = ProcessEnvironment);

    DataFolder(DataFolder&& other) noexcept;
    DataFolder& operator=(DataFolder&& other) noexcept;
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    /// Releases the lock.
    ~DataFolder();

    /// Absolute.
    const std::filesystem::path& Path() const { return path; }

private:
    DataFolder(std::filesystem::path path, int lockDescriptor);

    std::filesystem::path path;
    int lockDescriptor = -1;
};

/// A locked data folder, or the reason there is none.
struct DataFolderResult {
    std::optional<DataFolder> folder;
    std::string error;
};

} // namespace Engine
