// The least a program can do to show the game's window: the floor the game's start-up, memory and idle cost are
// measured against. It opens a window of the game's size and flags, with the renderer the game would choose, shows
// one cleared frame, and then idles as the game does on a still screen, presenting nothing new.
//
// bare-window [--size WIDTHxHEIGHT] [--idle SECONDS] [--minimise]
//
// It prints, each on a line of its own:
//   first-frame NANOSECONDS   the monotonic clock just after the first present, for a driver that knows when it
//                             started the process
//   started-to-first-frame MS the same from the process's own start time, which the system keeps in clock ticks
//   peak-rss KIB              the most memory it ever held, at its end
// A quit event (a closed window, SIGTERM or SIGINT) ends the idling early.

#include <SDL.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

namespace {

int DriverIndex(std::string_view name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && name == info.name) {
            return i;
        }
    }
    return -1;
}

int64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

/// Milliseconds since the process started, by the start time the kernel keeps (boot-based, in clock ticks).
double SinceProcessStart() {
    std::ifstream file("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The command name may hold spaces and parentheses; the fields after it are counted from its last ')'.
    const size_t close = text.rfind(')');
    if (close == std::string::npos) {
        return -1;
    }
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    // starttime is field 22 of the line; the state, field 3, is the first after the name.
    for (int index = 3; index <= 22 && fields >> field; ++index) {
    }
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return (static_cast<double>(boot.tv_sec) + static_cast<double>(boot.tv_nsec) / 1e9 - started) * 1000;
}

long PeakResidentKiB() {
    std::ifstream file("/proc/self/status");
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

bool ParseSize(std::string_view text, int& width, int& height) {
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos) {
        return false;
    }
    auto number = [](std::string_view part, int& value) {
        auto [stop, failure] = std::from_chars(part.data(), part.data() + part.size(), value);
        return !part.empty() && failure == std::errc() && stop == part.data() + part.size() && value >= 1 &&
               value <= 16384;
    };
    return number(text.substr(0, cross), width) && number(text.substr(cross + 1), height);
}

int Usage(const char* complaint) {
    std::fprintf(stderr, "bare-window: %s\nusage: bare-window [--size WIDTHxHEIGHT] [--idle SECONDS] [--minimise]\n",
                 complaint);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // The game's own window size when it is given none.
    int width = 1280, height = 720;
    double idle = 0;
    bool minimise = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--size" && i + 1 < argc) {
            if (!ParseSize(argv[++i], width, height)) {
                return Usage("--size wants WIDTHxHEIGHT");
            }
        } else if (arg == "--idle" && i + 1 < argc) {
            const std::string_view value = argv[++i];
            auto [stop, failure] = std::from_chars(value.data(), value.data() + value.size(), idle);
            if (failure != std::errc() || stop != value.data() + value.size() || idle < 0) {
                return Usage("--idle wants a number of seconds");
            }
        } else if (arg == "--minimise") {
            minimise = true;
        } else {
            return Usage("unknown option");
        }
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare-window: no display: %s\n", SDL_GetError());
        return 1;
    }
    // The game's window and renderer, as it makes them.
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    if (!window) {
        std::fprintf(stderr, "bare-window: can't open the window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Renderer* renderer = nullptr;
    if (int opengl = DriverIndex("opengl"); opengl >= 0) {
        renderer = SDL_CreateRenderer(
            window, opengl, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer) {
        renderer =
            SDL_CreateRenderer(window, DriverIndex("software"), SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer) {
        std::fprintf(stderr, "bare-window: can't draw into the window: %s\n", SDL_GetError());
        return 1;
    }
    auto present = [renderer] {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    };
    present();
    const int64_t firstFrame = MonotonicNanoseconds();
    std::printf("first-frame %lld\nstarted-to-first-frame %.1f\n", static_cast<long long>(firstFrame),
                SinceProcessStart());
    std::fflush(stdout);
    if (minimise) {
        SDL_MinimizeWindow(window);
    }

    // The game's pace: a frame each 1/60 s, six times longer while minimised; a frame shows again only when the
    // window asks to be drawn.
    using Clock = std::chrono::steady_clock;
    constexpr auto frame = std::chrono::microseconds(16667);
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(idle));
    bool minimised = false, quit = false;
    while (!quit && Clock::now() < end) {
        const auto start = Clock::now();
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) {
                quit = true;
            } else if (event.type == SDL_WINDOWEVENT) {
                switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED: minimised = true; break;
                case SDL_WINDOWEVENT_RESTORED: minimised = false; break;
                case SDL_WINDOWEVENT_EXPOSED:
                    if (!minimised) {
                        present();
                    }
                    break;
                default: break;
                }
            }
        }
        std::this_thread::sleep_until(start + (minimised ? frame * 6 : frame));
    }
    std::printf("peak-rss %ld\n", PeakResidentKiB());
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
