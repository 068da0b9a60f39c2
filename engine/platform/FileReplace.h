#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

/// The outcome of a storage operation: success, or the reason it failed.
class FileResult {
public:
    static FileResult Success() { return FileResult(); }
    /// A failure always carries a reason, so it can never be mistaken for success.
    static FileResult Failure(std::string reason);

    bool Ok() const { return reason.empty(); }
    explicit operator bool() const { return Ok(); }
    /// Empty on success.
    const std::string& Reason() const { return reason; }

private:
    std::string reason;
};

/// The system calls that replacing a file makes, one per step, so a test can make any of them fail. Each behaves as its
/// system call does: it returns -1 and sets errno on failure.
struct FileSteps {
    /// Creates or truncates the file for writing and returns its descriptor.
    std::function<int(const std::filesystem::path& path)> open;
    /// Returns the number of bytes written, which may be fewer than asked.
    std::function<std::ptrdiff_t(int descriptor, const char* data, std::size_t size)> write;
    std::function<int(int descriptor)> sync;
    /// Releases the descriptor even when it fails, as close(2) does on Linux.
    std::function<int(int descriptor)> close;
    std::function<int(const std::filesystem::path& from, const std::filesystem::path& to)> rename;
    /// Makes the folder's list of names durable.
    std::function<int(const std::filesystem::path& folder)> syncFolder;

    /// The real system calls.
    static FileSteps System();
};

/// Replaces the file at path with contents, whole: it is written to a temporary file beside it, synced, and renamed
/// over it. On failure the old file (or no file) stands, the temporary is removed and the reason is returned. A failure
/// to sync the folder after the rename is reported too, though the new file is then already in place.
FileResult ReplaceFile(const std::filesystem::path& path, std::string_view contents,
                       const FileSteps& steps = FileSteps::System());

} // namespace Engine
