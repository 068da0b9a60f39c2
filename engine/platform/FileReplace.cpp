/*
 * Puts new contents in place of a file by way of a temporary file in the same folder, so that the
 * rename stays within one file system and swaps the old file for the new in one step. ReplaceFile
 * drives the order: create, write, sync, close, rename, sync the folder. The system calls of those
 * steps go through FileSteps and report failure by -1 and errno, so errno has to be read before
 * anything else can change it.
 */
#include "engine/platform/FileReplace.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace Engine {
namespace {

std::string Describe(std::string_view action, const std::filesystem::path& path, int error) {
    return fmt::format("cannot {} {}: {}", action, path.string(), std::generic_category().message(error));
}

// Only for calls that may be repeated from the start. WriteAll handles EINTR itself because it has
// to keep its position, and close is not repeated at all.
int RetryInterrupted(const std::function<int()>& call) {
    int result = 0;
    do {
        result = call();
    } while (result == -1 && errno == EINTR);
    return result;
}

// Unique within the folder for this process; the game writes from its main thread only.
std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
    return path.parent_path() / fmt::format(".{}.{}.tmp", path.filename().string(), ::getpid());
}

FileResult WriteAll(const FileSteps& steps, int descriptor, std::string_view contents,
                    const std::filesystem::path& temporary) {
    // Counts the bytes already accepted: if 4 of 10 are written, the next call starts at byte 4
    // and asks for 6. Empty contents skip the loop and succeed, which leaves an empty file.
    std::size_t done = 0;
    while (done < contents.size()) {
        std::ptrdiff_t written = steps.write(descriptor, contents.data() + done, contents.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return FileResult::Failure(Describe("write", temporary, errno));
        }
        // A write that makes no progress would otherwise loop for ever.
        if (written == 0) {
            // A return of 0 does not set errno, so the reason is supplied here.
            return FileResult::Failure(Describe("write", temporary, ENOSPC));
        }
        done += static_cast<std::size_t>(written);
    }
    return FileResult::Success();
}

} // namespace

FileResult FileResult::Failure(std::string reason) {
    FileResult result;
    result.reason = reason.empty() ? std::string("unknown error") : std::move(reason);
    return result;
}

FileSteps FileSteps::System() {
    FileSteps steps;
    steps.open = [](const std::filesystem::path& path) {
        // O_TRUNC lets a leftover temporary of the same name be reused, and O_NOFOLLOW makes the
        // open fail if that name is a symbolic link.
        return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    };
    steps.write = [](int descriptor, const char* data, std::size_t size) -> std::ptrdiff_t {
        return ::write(descriptor, data, size);
    };
    steps.sync = [](int descriptor) { return ::fsync(descriptor); };
    steps.close = [](int descriptor) { return ::close(descriptor); };
    steps.rename = [](const std::filesystem::path& from, const std::filesystem::path& to) {
        return std::rename(from.c_str(), to.c_str());
    };
    steps.syncFolder = [](const std::filesystem::path& folder) {
        int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor == -1) {
            return -1;
        }
        int result = ::fsync(descriptor);
        // The close below may change errno, while the caller still needs the one from fsync.
        int error = errno;
        ::close(descriptor);
        errno = error;
        return result;
    };
    return steps;
}

FileResult ReplaceFile(const std::filesystem::path& path, std::string_view contents, const FileSteps& steps) {
    if (path.empty() || !path.has_filename()) {
        return FileResult::Failure(fmt::format("cannot replace '{}': not a file name", path.string()));
    }
    // A bare "a.json" has an empty parent, which cannot be opened as a folder.
    std::filesystem::path folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    std::filesystem::path temporary = TemporaryBeside(path);

    int descriptor = RetryInterrupted([&] { return steps.open(temporary); });
    if (descriptor == -1) {
        return FileResult::Failure(Describe("create", temporary, errno));
    }
    // The failure is built, with its errno, before the removal runs. An error in the removal is
    // dropped so that the first cause is the one returned.
    auto discard = [&](FileResult failure) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return failure;
    };

    FileResult written = WriteAll(steps, descriptor, contents, temporary);
    // The data must be on disk before the rename, or a crash could leave the new name on
    // incomplete contents.
    if (written && RetryInterrupted([&] { return steps.sync(descriptor); }) == -1) {
        written = FileResult::Failure(Describe("sync", temporary, errno));
    }
    if (!written) {
        steps.close(descriptor);
        return discard(written);
    }
    // Retrying close after EINTR could close a descriptor opened meanwhile; Linux has released it either way.
    if (steps.close(descriptor) == -1) {
        return discard(FileResult::Failure(Describe("close", temporary, errno)));
    }
    if (steps.rename(temporary, path) == -1) {
        int error = errno;
        return discard(FileResult::Failure(fmt::format("cannot rename {} to {}: {}", temporary.string(), path.string(),
                                                       std::generic_category().message(error))));
    }
    if (RetryInterrupted([&] { return steps.syncFolder(folder); }) == -1) {
        // Nothing to discard here: the temporary has already become the file at path.
        return FileResult::Failure(Describe("sync the folder", folder, errno));
    }
    return FileResult::Success();
}

} // namespace Engine
