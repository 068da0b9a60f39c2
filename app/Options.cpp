/*
 * Turns the command line into Options, taking some values straight into the struct and others
 * through locals that are checked after the parse. An empty result lets the run go on; a number is
 * the status to exit with, and when it is 2 the options may already be partly filled.
 */
#include "Options.h"

#include "engine/render/Window.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>
#include <cstdio>

namespace Quarrow {
std::optional<int> ParseOptions(int argc, char** argv, Options& options, const std::string& program,
                                std::vector<std::string>* rest) {
    CLI::App cli(program == "quarrow" ? "Quarrow, a painted puzzle adventure." : "Drives Quarrow from a script.",
                 program);
    std::string dataDir;
    std::vector<std::string> resources;
    std::string size;
    int64_t frames = -1;
    cli.add_option("--data-dir", dataDir, "Folder for saves and preferences (default: the user's data folder)");
    cli.add_option("--resources", resources, "A resource folder laid over the shipped pack (repeatable)");
    cli.add_option("--scene", options.scene, "The scene to start in");
    cli.add_option("--size", size, "The window's size, as WIDTHxHEIGHT");
    cli.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    cli.add_option("--frames", frames, "Quit after this many frames");
    cli.add_flag("--verbose", options.verbose, "Log information lines too");
    cli.add_flag("--report-first-frame", options.reportFirstFrame,
                 "Print \"first-frame NANOSECONDS\", the monotonic clock, once the first frame is shown");
    cli.set_version_flag("--version", std::string("quarrow 1.0.0"));
    // Arguments that no option claims are handed back in rest when the caller gives one; otherwise
    // they are a parse error and end in 2.
    if (rest) {
        cli.allow_extras();
    }
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // Help and version are kinds of ParseError too, so they are caught ahead of it; after it
        // they would print as mistakes and give 2.
        std::fputs(cli.help().c_str(), stdout);
        return 0;
    } catch (const CLI::CallForVersion&) {
        std::puts("quarrow 1.0.0");
        return 0;
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "%s: %s (see --help)\n", program.c_str(), error.what());
        return 2;
    }
    // Only text that was given and can't be read is refused; a size left out is no complaint.
    if (auto parsed = Engine::WindowOptions::ParseSize(size)) {
        options.width = parsed->x;
        options.height = parsed->y;
    } else if (!size.empty()) {
        std::fprintf(stderr, "%s: --size wants WIDTHxHEIGHT, like 1280x720, not \"%s\"\n", program.c_str(),
                     size.c_str());
        return 2;
    }
    // The count tells a given -1 from the -1 that frames starts with: --frames -1 is refused,
    // while leaving it out sets no limit.
    if (cli.count("--frames") && frames < 0) {
        std::fprintf(stderr, "%s: --frames wants a count of 0 or more\n", program.c_str());
        return 2;
    }
    if (frames >= 0) {
        options.frames = frames;
    }
    if (cli.count("--data-dir") && dataDir.empty()) {
        std::fprintf(stderr, "%s: --data-dir wants a folder\n", program.c_str());
        return 2;
    }
    if (!dataDir.empty()) {
        options.dataDir = dataDir;
    }
    for (auto& folder : resources) {
        options.resources.emplace_back(folder);
    }
    if (rest) {
        *rest = cli.remaining();
    }
    return std::nullopt;
}

} // namespace Quarrow
