#pragma once

#include "app/Options.h"

#include <glm/glm.hpp>

#include <chrono>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Application;
class Input;
} // namespace Engine

namespace Quarrow {

class Run;

/// Runs the real game without a window, at a fixed 1/60 s step and as fast as it can, acting only through the input
/// path a player uses, from a script of one command a line. Tests use it as a library.
class Driver {
public:
    explicit Driver(Options options, uint64_t seed = 1);
    /// Types that a test's scenes name, described after the game's own at every start.
    void SetExtraTypes(std::function<void(Engine::Application&)> registration) { extraTypes = std::move(registration); }
    ~Driver();

    /// Runs the script; returns 0, or 1 with `Failure()` naming the line and what went wrong.
    int Execute(std::istream& script, const std::string& name);
    int ExecuteText(const std::string& text);
    const std::string& Failure() const { return failure; }
    Run& GetRun() { return *run; }

private:
    struct Line {
        std::string file;
        int number = 0;
        std::vector<std::string> words;
        std::string text;
    };

    bool Start();
    bool Step(const Line& line);
    bool RunLines(std::istream& script, const std::string& name, int depth);
    void Frame();
    /// Runs a frame that begins with this input, brought where the platform's events come in.
    void Frame(std::function<void(Engine::Input&)> input);
    bool Press(const std::vector<glm::vec2>& points);
    /// Where a tap on the named object lands; empty when it can be tapped, else why not.
    std::string Aim(const std::string& name, glm::vec2& point) const;
    std::string List() const;
    bool Until(const Line& line, const std::function<bool()>& condition, const std::string& what);
    bool Fail(const Line& line, const std::string& why);
    std::string Tree() const;
    /// Sets the game's local clock to run on from `at`; kept across restarts.
    void SetClock(std::chrono::system_clock::time_point at);

    Options options;
    std::function<void(Engine::Application&)> extraTypes;
    uint64_t seed;
    std::unique_ptr<Run> run;
    std::vector<std::function<void(Engine::Input&)>> queued;
    std::vector<std::string> allowed;
    std::vector<std::string> logLines;
    size_t logSeen = 0;
    std::vector<std::string> unexpectedErrors;
    std::string failure;
    /// The local time set by `clock`, and the run's unscaled time when it was that.
    std::optional<std::chrono::system_clock::time_point> clockStart;
    double clockSetAt = 0;
};

} // namespace Quarrow
