#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Quarrow {

/// How a run was asked for on the command line.
struct Options {
    std::optional<std::filesystem::path> dataDir;
    std::vector<std::filesystem::path> resources;
    std::string scene = "Start";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::optional<int64_t> frames;
    bool verbose = false;
    /// Prints the monotonic clock at the first frame shown, for the start-up benchmark.
    bool reportFirstFrame = false;
    /// No window: the driver draws off screen.
    bool headless = false;
};

/// Reads the options shared by the game and the driver. Returns an exit status when the run should end at once
/// (after --help, --version, or a bad option, which prints one line and gives 2).
std::optional<int> ParseOptions(int argc, char** argv, Options& options, const std::string& program,
                                std::vector<std::string>* rest = nullptr);

} // namespace Quarrow
