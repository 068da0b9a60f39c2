// The start-up benchmark: in one run, the release game and a bare window that opens the same window, each started
// several times, set against each other. It prints the time from process start to the first frame shown, the peak
// memory, and the CPU a still screen and a minimised window take, each against its bound with PASS or FAIL. It is a
// measure, not a test: it ends with 0 whatever the figures, and with 1 only when the programs could not be run.
// The starts are made in `--scene`; memory and idle CPU are measured in one long run in `--room` (by default the
// same scene), from its start.
//
// quarrow-startup --game PATH --bare PATH [--scene NAME] [--room NAME] [--runs N] [--idle SECONDS] [--settle SECONDS]

#include "Child.h"
#include "Minimise.h"

#include <signal.h>
#include <stdlib.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr double startupBound = 1.3;
constexpr double memoryBoundMiB = 100;
constexpr double idleBoundPercent = 2;

struct Settings {
    std::string game, bare, scene = "Start", room;
    int runs = 5;
    double idle = 10, settle = 3;
};

/// What one program gave over all its runs.
struct Figures {
    std::vector<double> startMs;
    long peakKiB = 0;
    double stillPercent = -1, minimisedPercent = -1;
};

/// A data folder of its own for each run of the game, so that no run finds what another saved.
class Scratch {
public:
    Scratch() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarrow-startup-XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            path = pattern;
        }
    }
    ~Scratch() {
        std::error_code ignored;
        if (!path.empty()) {
            std::filesystem::remove_all(path, ignored);
        }
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    std::string path;
};

/// Waits for the program's "first-frame NANOSECONDS" line; the milliseconds since it was started, or nothing.
std::optional<double> FirstFrame(Child& child) {
    const auto end = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < end) {
        auto line = child.ReadLine(
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()));
        if (!line) {
            return std::nullopt;
        }
        if (line->starts_with("first-frame ")) {
            long long stamp = 0;
            const char* digits = line->data() + 12;
            if (std::from_chars(digits, line->data() + line->size(), stamp).ec == std::errc()) {
                return static_cast<double>(stamp - child.Started()) / 1e6;
            }
        }
    }
    return std::nullopt;
}

/// The share of one core the program used over `seconds` from now.
double CpuPercent(const Child& child, double seconds) {
    const double before = child.CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const double after = child.CpuSeconds();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return before < 0 || after < 0 ? -1 : (after - before) / wall * 100;
}

std::vector<std::string> Command(const Settings& settings, bool game, const std::string& dataDir, double seconds,
                                 const std::string& scene) {
    if (!game) {
        return {settings.bare, "--idle", std::to_string(seconds)};
    }
    // --frames bounds the run should the benchmark lose it: at most 60 frames a second, so never sooner than asked.
    const long frames = std::max(1L, static_cast<long>(seconds * 60));
    return {settings.game,          "--data-dir",          dataDir, "--scene", scene, "--frames",
            std::to_string(frames), "--report-first-frame"};
}

/// One start: to the first frame, then on for a while in the scene, until it ends by itself.
bool Startup(const Settings& settings, bool game, Figures& figures) {
    Scratch scratch;
    std::string error;
    auto child = Child::Start(Command(settings, game, scratch.path, 2, settings.scene), error);
    if (!child) {
        std::fprintf(stderr, "quarrow-startup: can't start %s: %s\n", game ? "the game" : "the bare window",
                     error.c_str());
        return false;
    }
    const auto start = FirstFrame(*child);
    const Child::End end = child->Wait(60s);
    if (!start || !end.exited || end.status != 0) {
        std::fprintf(stderr, "quarrow-startup: %s showed no frame or failed (status %d)\n",
                     game ? "the game" : "the bare window", end.status);
        return false;
    }
    figures.startMs.push_back(*start);
    return true;
}

/// One long run in the room: a still screen measured once the first frame has settled, then the same minimised; and
/// the most memory the run held.
bool Idle(const Settings& settings, bool game, Figures& figures) {
    Scratch scratch;
    std::string error;
    const double seconds = settings.settle + 2 * settings.idle + 30;
    auto child = Child::Start(Command(settings, game, scratch.path, seconds, settings.room), error);
    if (!child || !FirstFrame(*child)) {
        std::fprintf(stderr, "quarrow-startup: %s showed no frame %s\n", game ? "the game" : "the bare window",
                     error.c_str());
        return false;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(settings.settle));
    figures.stillPercent = CpuPercent(*child, settings.idle);
    if (MinimiseWindowsOf(child->Pid(), error) == 0) {
        std::fprintf(stderr, "quarrow-startup: can't minimise: %s\n", error.c_str());
    } else {
        // The unmapping reaches the program at its next look at its events.
        std::this_thread::sleep_for(1s);
        figures.minimisedPercent = CpuPercent(*child, settings.idle);
    }
    child->Signal(SIGTERM);
    const Child::End end = child->Wait(30s);
    figures.peakKiB = end.peakKiB;
    return true;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

const char* Verdict(bool pass) {
    return pass ? "PASS" : "FAIL";
}

void Report(const Settings& settings, const Figures& bare, const Figures& game) {
    std::printf("Start-up (scene %s), memory and idle CPU (scene %s): the game against a bare window, %d starts each\n",
                settings.scene.c_str(), settings.room.c_str(), settings.runs);
    const double bareStart = Median(bare.startMs), gameStart = Median(game.startMs);
    const double ratio = gameStart / bareStart;
    std::printf("  start to first frame, median  bare %7.1f ms   game %7.1f ms   ratio %.2f, at most %.2f     %s\n",
                bareStart, gameStart, ratio, startupBound, Verdict(ratio <= startupBound));
    const double bareMiB = static_cast<double>(bare.peakKiB) / 1024, gameMiB = static_cast<double>(game.peakKiB) / 1024;
    std::printf("  peak memory                   bare %7.1f MiB  game %7.1f MiB  %.1f MiB more, at most %.0f  %s\n",
                bareMiB, gameMiB, gameMiB - bareMiB, memoryBoundMiB, Verdict(gameMiB - bareMiB <= memoryBoundMiB));
    auto idleLine = [&](const char* what, double bareValue, double gameValue) {
        if (gameValue < 0) {
            std::printf("  %-29s not measured                                                FAIL\n", what);
            return;
        }
        std::printf("  %-29s bare %7.2f %%    game %7.2f %%    of one core, under %.0f %%       %s\n", what, bareValue,
                    gameValue, idleBoundPercent, Verdict(gameValue < idleBoundPercent));
    };
    char still[64], minimised[64];
    std::snprintf(still, sizeof still, "still screen, %.0f s", settings.idle);
    std::snprintf(minimised, sizeof minimised, "minimised window, %.0f s", settings.idle);
    idleLine(still, bare.stillPercent, game.stillPercent);
    idleLine(minimised, bare.minimisedPercent, game.minimisedPercent);
    std::printf("  starts, ms: bare");
    for (double value : bare.startMs) {
        std::printf(" %.1f", value);
    }
    std::printf("; game");
    for (double value : game.startMs) {
        std::printf(" %.1f", value);
    }
    std::printf("\n");
}

int Usage() {
    std::fputs("usage: quarrow-startup --game PATH --bare PATH [--scene NAME] [--room NAME] [--runs N] "
               "[--idle SECONDS] [--settle SECONDS]\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    Settings settings;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        const std::string value = argv[i + 1];
        try {
            if (option == "--game") {
                settings.game = value;
            } else if (option == "--bare") {
                settings.bare = value;
            } else if (option == "--scene") {
                settings.scene = value;
            } else if (option == "--room") {
                settings.room = value;
            } else if (option == "--runs") {
                settings.runs = std::stoi(value);
            } else if (option == "--idle") {
                settings.idle = std::stod(value);
            } else if (option == "--settle") {
                settings.settle = std::stod(value);
            } else {
                return Usage();
            }
        } catch (const std::exception&) {
            return Usage();
        }
    }
    if (argc % 2 == 0 || settings.game.empty() || settings.bare.empty() || settings.runs < 1 || settings.idle <= 0 ||
        settings.settle < 0) {
        return Usage();
    }
    if (settings.room.empty()) {
        settings.room = settings.scene;
    }
    Figures bare, game;
    // A start of each first, not counted, so that neither finds its libraries or the shader cache colder than the
    // other; then starts in turns, so that a machine that grows busier or quieter weighs on both alike.
    Figures warmBare, warmGame;
    if (!Startup(settings, false, warmBare) || !Startup(settings, true, warmGame)) {
        return 1;
    }
    for (int run = 0; run < settings.runs; ++run) {
        if (!Startup(settings, false, bare) || !Startup(settings, true, game)) {
            return 1;
        }
    }
    if (!Idle(settings, false, bare) || !Idle(settings, true, game)) {
        return 1;
    }
    Report(settings, bare, game);
    return 0;
}
