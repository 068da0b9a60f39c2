#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A program the start-up benchmark starts and watches: its output read a line at a time, its CPU time so far, its
/// end and the most memory it held.
class Child {
public:
    /// Starts `command` (a path and its arguments) with its output in a pipe; returns nullptr and says why on failure.
    static std::unique_ptr<Child> Start(const std::vector<std::string>& command, std::string& error);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t Pid() const { return pid; }
    /// The monotonic clock, in nanoseconds, just before the process was made.
    int64_t Started() const { return started; }
    /// The next line of its output, or nothing once it ends or the time runs out.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);
    /// User and system time of all its threads so far, from /proc; negative once it has gone.
    double CpuSeconds() const;
    void Signal(int number) const;

    struct End {
        bool exited = false;
        int status = 0;
        /// The largest resident set it ever had.
        long peakKiB = 0;
    };
    /// Waits for its end; after `timeout` it is killed and waited for.
    End Wait(std::chrono::milliseconds timeout);

private:
    Child() = default;

    pid_t pid = -1;
    int output = -1;
    int64_t started = 0;
    std::string pending;
    bool reaped = false;
};

int64_t MonotonicNanoseconds();
