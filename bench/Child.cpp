/*
 * Starts a program with its output on a pipe, then reads, measures and ends it. ReadLine and Wait
 * share the pipe and the pending text, and reaped records that the process has been collected,
 * after which its pid must not be used. Lines that matter have to be read before Wait, which drops
 * what it drains.
 */
#include "Child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <thread>

int64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

std::unique_ptr<Child> Child::Start(const std::vector<std::string>& command, std::string& error) {
    int pipeEnds[2];
    // Both ends close themselves on exec; only the copy that dup2 puts on standard output stays
    // open in the new program.
    if (command.empty() || pipe2(pipeEnds, O_CLOEXEC) != 0) {
        error = command.empty() ? "nothing to run" : std::strerror(errno);
        return nullptr;
    }
    // Built before the fork, since allocating in the child isn't allowed there. The pointers
    // borrow from command, and execv needs the null at the end.
    std::vector<char*> arguments;
    for (const auto& argument : command) {
        arguments.push_back(const_cast<char*>(argument.c_str()));
    }
    arguments.push_back(nullptr);
    std::unique_ptr<Child> child(new Child());
    child->started = MonotonicNanoseconds();
    child->pid = fork();
    if (child->pid == 0) {
        // Only calls that are safe between fork and exec.
        dup2(pipeEnds[1], STDOUT_FILENO);
        const int nothing = open("/dev/null", O_RDONLY);
        dup2(nothing, STDIN_FILENO);
        // No search of PATH is made. If the program can't be run, Start has already succeeded, and
        // the failure shows later as exit status 127.
        execv(arguments[0], arguments.data());
        _exit(127);
    }
    // The parent must drop its write end, or reading would never come to the end of the output.
    close(pipeEnds[1]);
    if (child->pid < 0) {
        close(pipeEnds[0]);
        error = std::strerror(errno);
        return nullptr;
    }
    child->output = pipeEnds[0];
    return child;
}

Child::~Child() {
    if (!reaped) {
        // With no time to wait, a child still running is killed, and one that has ended is
        // collected rather than left a zombie.
        Wait(std::chrono::milliseconds(0));
    }
    if (output >= 0) {
        close(output);
    }
}

std::optional<std::string> Child::ReadLine(std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Text already held is looked at before the clock or the pipe, so a buffered line is
        // returned even with a timeout of 0. From "ab\ncd\n" the first call gives "ab" and the
        // next "cd".
        if (size_t newline = pending.find('\n'); newline != std::string::npos) {
            std::string line = pending.substr(0, newline);
            pending.erase(0, newline + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (output < 0 || left.count() <= 0) {
            return std::nullopt;
        }
        pollfd watched{output, POLLIN, 0};
        if (poll(&watched, 1, static_cast<int>(left.count())) <= 0) {
            continue;
        }
        char buffer[4096];
        const ssize_t got = read(output, buffer, sizeof buffer);
        if (got <= 0) {
            close(output);
            output = -1;
            continue;
        }
        pending.append(buffer, static_cast<size_t>(got));
    }
}

double Child::CpuSeconds() const {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The fields are counted from after the command name, which may hold spaces: utime and stime are 14 and 15.
    const size_t close = text.rfind(')');
    if (close == std::string::npos) {
        return -1;
    }
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    // Eleven fields, 3 to 13, are skipped, which leaves the stream at utime. With 100 ticks a
    // second, 150 user and 50 system ticks make 2 seconds.
    for (int index = 3; index < 14 && fields >> field; ++index) {
    }
    long long user = 0, system = 0;
    if (!(fields >> user >> system)) {
        return -1;
    }
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void Child::Signal(int number) const {
    // Once collected, the pid may belong to another process.
    if (!reaped) {
        kill(pid, number);
    }
}

Child::End Child::Wait(std::chrono::milliseconds timeout) {
    End end;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    rusage usage{};
    for (;;) {
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        // WNOHANG makes wait4 return 0 while the child still runs; an interrupted call is simply
        // tried again.
        if (done == pid || (done < 0 && errno != EINTR)) {
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            break;
        }
        // Its output is drained meanwhile, so a chatty program never blocks on a full pipe.
        ReadLine(std::chrono::milliseconds(20));
    }
    reaped = true;
    end.exited = WIFEXITED(status);
    // An exit gives its own code, a signal its number: a child ended by SIGKILL has exited false
    // and status 9.
    end.status = WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status);
    // Linux gives ru_maxrss in KiB already.
    end.peakKiB = usage.ru_maxrss;
    return end;
}
