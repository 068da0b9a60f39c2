/*
 * Finds the player's data folder, makes it where missing and holds an exclusive lock on a file
 * inside it. Opening runs in a fixed order: resolve the path, create folders, check access, open
 * the lock file, lock it. Each step after folder creation starts relies on a record of what was
 * made, so a failure can undo it. On success the lock's descriptor moves into the returned object,
 * and closing that descriptor releases the lock.
 */
#include "engine/platform/DataFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

namespace Engine {
namespace {

constexpr const char* FolderName = "quarrow";

std::string Message(int error) {
    return std::generic_category().message(error);
}

DataFolderResult Failure(std::string error) {
    return DataFolderResult{std::nullopt, std::move(error)};
}

/// What a failed opening made on the way, removed again so that a failure leaves nothing behind.
struct Leftovers {
    std::vector<std::filesystem::path> folders;
    std::optional<std::filesystem::path> lockFile;

    void Remove() const {
        std::error_code ignored;
        if (lockFile) {
            std::filesystem::remove(*lockFile, ignored);
        }
        // Deepest folder first, since a folder can be removed only when empty. One that something
        // else has put files into therefore stays.
        for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
            std::filesystem::remove(*folder, ignored);
        }
    }
};

// Creates each missing level itself, to know which ones to remove again.
std::error_code MakeFolders(const std::filesystem::path& path, Leftovers& leftovers) {
    std::vector<std::filesystem::path> missing;
    // Climbs from the folder to the first level that exists. For /a/b/c with only /a present,
    // missing holds /a/b/c and /a/b, and the loop below creates them in reverse.
    for (std::filesystem::path level = path; !level.empty(); level = level.parent_path()) {
        std::error_code ignored;
        if (std::filesystem::exists(level, ignored)) {
            break;
        }
        missing.push_back(level);
        // A root is its own parent, so without this check the climb would not end.
        if (level == level.parent_path()) {
            break;
        }
    }
    for (auto level = missing.rbegin(); level != missing.rend(); ++level) {
        std::error_code error;
        // False without an error means the folder appeared in the meantime. It was not made here,
        // so it is not recorded for removal.
        if (std::filesystem::create_directory(*level, error)) {
            leftovers.folders.push_back(*level);
        } else if (error) {
            return error;
        }
    }
    return {};
}

// Tries an exclusive creation first, because that alone tells whether this call made the file.
// O_NOFOLLOW refuses a symbolic link in its place. O_CLOEXEC keeps the descriptor out of programs
// the game starts, which could otherwise hold the lock after the game has ended.
int OpenLockFile(const std::filesystem::path& file, bool& created) {
    int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    created = descriptor != -1;
    if (descriptor == -1 && errno == EEXIST) {
        descriptor = ::open(file.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    }
    return descriptor;
}

} // namespace

std::optional<std::string> DataFolder::ProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string(value);
}

std::optional<std::filesystem::path> DataFolder::Resolve(const std::optional<std::filesystem::path>& given,
                                                         const Environment& environment) {
    if (given) {
        return *given;
    }
    // An empty value is not an absolute path either, so it falls through to HOME as if unset.
    if (auto data = environment("XDG_DATA_HOME"); data && std::filesystem::path(*data).is_absolute()) {
        return std::filesystem::path(*data) / FolderName;
    }
    if (auto home = environment("HOME"); home && !home->empty()) {
        return std::filesystem::path(*home) / ".local" / "share" / FolderName;
    }
    return std::nullopt;
}

DataFolderResult DataFolder::Open(const std::optional<std::filesystem::path>& given, const Environment& environment) {
    // Refused here because Resolve returns a given path as it stands, even an empty one.
    if (given && given->empty()) {
        return Failure("the data folder given is an empty path");
    }
    std::optional<std::filesystem::path> resolved = Resolve(given, environment);
    if (!resolved) {
        return Failure("cannot find the user data folder: HOME is not set (give one with --data-dir)");
    }
    std::error_code error;
    // Fixes the path now, so that a later change of working directory cannot make it point
    // elsewhere.
    std::filesystem::path path = std::filesystem::absolute(*resolved, error);
    if (error) {
        return Failure(fmt::format("cannot find the data folder {}: {}", resolved->string(), error.message()));
    }
    // A trailing slash leaves an empty last part: /data/game/ becomes /data/game, so the climb
    // through the levels does not meet the same folder twice.
    if (!path.has_filename()) {
        path = path.parent_path();
    }

    Leftovers leftovers;
    if (std::error_code made = MakeFolders(path, leftovers)) {
        leftovers.Remove();
        return Failure(fmt::format("cannot create the data folder {}: {}", path.string(), made.message()));
    }
    // MakeFolders stops at anything that exists, so a plain file at this path is noticed only
    // here.
    if (!std::filesystem::is_directory(path, error)) {
        leftovers.Remove();
        return Failure(fmt::format("the data folder {} is not a folder", path.string()));
    }
    // AT_EACCESS asks for the effective user, the one file operations run as. Creating files in a
    // folder takes both write and search permission.
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK | X_OK, AT_EACCESS) == -1) {
        // Saved before the cleanup, whose own system calls may overwrite errno.
        int reason = errno;
        leftovers.Remove();
        return Failure(fmt::format("the data folder {} is not writable: {}", path.string(), Message(reason)));
    }

    std::filesystem::path lockFile = path / LockFileName;
    bool created = false;
    int descriptor = OpenLockFile(lockFile, created);
    if (descriptor == -1) {
        int reason = errno;
        leftovers.Remove();
        return Failure(fmt::format("cannot open the lock file {}: {}", lockFile.string(), Message(reason)));
    }
    if (created) {
        leftovers.lockFile = lockFile;
    }
    int locked = 0;
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting for the other
    // copy to quit. A signal may interrupt the call, which is then repeated.
    do {
        locked = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (locked == -1 && errno == EINTR);
    if (locked == -1) {
        int reason = errno;
        ::close(descriptor);
        leftovers.Remove();
        if (reason == EWOULDBLOCK) {
            return Failure(
                fmt::format("another copy of the game is already running with the data folder {}", path.string()));
        }
        return Failure(fmt::format("cannot lock the data folder {}: {}", path.string(), Message(reason)));
    }
    // Leftovers has no destructor that cleans up, so on success the folders and the lock file
    // stay.
    return DataFolderResult{DataFolder(std::move(path), descriptor), {}};
}

DataFolder::DataFolder(std::filesystem::path path, int lockDescriptor)
    : path(std::move(path)), lockDescriptor(lockDescriptor) {}

// The source is left with -1, so its destructor does not close the descriptor that now belongs
// here.
DataFolder::DataFolder(DataFolder&& other) noexcept
    : path(std::move(other.path)), lockDescriptor(std::exchange(other.lockDescriptor, -1)) {}

DataFolder& DataFolder::operator=(DataFolder&& other) noexcept {
    // Without this check, moving an object onto itself would close its own descriptor and lose the
    // lock.
    if (this != &other) {
        if (lockDescriptor != -1) {
            ::close(lockDescriptor);
        }
        path = std::move(other.path);
        lockDescriptor = std::exchange(other.lockDescriptor, -1);
    }
    return *this;
}

DataFolder::~DataFolder() {
    if (lockDescriptor != -1) {
        ::close(lockDescriptor);
    }
}

} // namespace Engine
