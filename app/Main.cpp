/*
 * Steps one run of the game, made from the command line, until it says that it has finished. A
 * frame is told the time between the starts of the last two turns of the loop, so time spent
 * asleep counts too.
 */
#include "Options.h"
#include "Run.h"
#include "engine/core/Application.h"
#include "engine/render/FramePace.h"

#include <chrono>
#include <cstdio>
#include <thread>

int main(int argc, char** argv) {
    Quarrow::Options options;
    if (auto status = Quarrow::ParseOptions(argc, argv, options, "quarrow")) {
        return *status;
    }
    Quarrow::Run run(options);
    if (std::string error = run.Open(); !error.empty()) {
        std::fprintf(stderr, "quarrow: %s\n", error.c_str());
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!run.Finished()) {
        const auto start = Clock::now();
        const auto* pace = run.App().FindService<Engine::FramePace>();
        // Whole microseconds: 60 frames a second give 16666, and the sleep below makes that 99996
        // while paused.
        const auto frame = std::chrono::microseconds(1'000'000 / (pace ? pace->FrameRate() : 60));
        run.Frame(std::chrono::duration<float>(start - last).count());
        last = start;
        // A minimised game sleeps; otherwise frames keep their pace, and a frame with nothing to draw costs little.
        std::this_thread::sleep_until(start + (run.App().Paused() ? frame * 6 : frame));
    }
    run.Close();
    return 0;
}
