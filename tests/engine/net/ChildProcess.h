/*
 * Finds a program on PATH and runs one as a child process for a test. The constructor forks and
 * writes the input to a pipe; when output is wanted it also reads to the end and reaps the child,
 * otherwise the child runs on until the destructor stops it. A positive pid means that there is a
 * child still to be reaped.
 */
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Testing {

/// The program's path on PATH, or nothing.
inline std::optional<std::filesystem::path> FindProgram(const std::string& name) {
    const char* path = ::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= folders.size()) {
        // The last folder has no colon after it, so the search result is cut to the length. For
        // "/a:/b" the ends are 2 and 5, and the next start, 6, stops the loop.
        const size_t end = std::min(folders.find(':', start), folders.size());
        std::filesystem::path candidate = std::filesystem::path(folders.substr(start, end - start)) / name;
        if (::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        start = end + 1;
    }
    return std::nullopt;
}

/// A program that a test starts, given `input` on its standard input, and ends with the test.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& arguments, const std::string& input = {},
                          std::string* output = nullptr) {
        int in[2];
        int out[2];
        // Close-on-exec shuts the child's spare pipe ends, while the copies made by dup2 stay
        // open. Otherwise the child would hold the writing end of its own input and never see it
        // finish.
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) {
            return;
        }
        pid = ::fork();
        if (pid == 0) {
            ::dup2(in[0], 0);
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(output ? out[1] : quiet, 1);
            ::dup2(quiet, 2);
            std::vector<char*> argv;
            for (const auto& argument : arguments) {
                argv.push_back(const_cast<char*>(argument.c_str()));
            }
            argv.push_back(nullptr);
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        // A program that does not read its input is no fault of the test's.
        [[maybe_unused]] ::ssize_t written = ::write(in[1], input.data(), input.size());
        ::close(in[1]);
        if (output) {
            char buffer[1024];
            for (::ssize_t count; (count = ::read(out[0], buffer, sizeof buffer)) > 0;) {
                output->append(buffer, static_cast<size_t>(count));
            }
            Wait();
        }
        ::close(out[0]);
    }
    ~ChildProcess() {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            Wait();
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Also false after a run that collected output, because that child has already been reaped.
    bool Started() const { return pid > 0; }

private:
    void Wait() {
        ::waitpid(pid, nullptr, 0);
        // Keeps the destructor from signalling a number that the system may have given to another
        // process.
        pid = -1;
    }

    ::pid_t pid = -1;
};

} // namespace Engine::Testing
