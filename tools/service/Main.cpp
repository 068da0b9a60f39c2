// quarrow-service: the stand-in for the game's online services on this machine, until Ctrl-C.

#include "tools/service/StandInService.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    CLI::App app("A stand-in for Quarrow's account and compliance services: HTTPS on 127.0.0.1 with an authority "
                 "made at start.",
                 "quarrow-service");
    QuarrowService::ServiceOptions options;
    std::string data;
    std::string clock;
    app.add_option("--authority", options.authorityFile, "where to write the authority's certificate")->required();
    app.add_option("--port", options.port, "the port to listen on (default: any free one)");
    app.add_option("--data", data, "a folder to keep accounts in between runs (default: memory only)");
    app.add_option("--clock", clock,
                   "the local date and time to run on from, as YYYY-MM-DD HH:MM, for the holiday answers (default: "
                   "the wall clock)");
    // Returns from main by itself after --help or a bad argument, so the code below sees parsed
    // options only.
    CLI11_PARSE(app, argc, argv);
    if (!clock.empty()) {
        std::tm local{};
        std::istringstream in(clock);
        in >> std::get_time(&local, "%Y-%m-%d %H:%M");
        if (in.fail()) {
            std::fprintf(stderr, "quarrow-service: --clock wants YYYY-MM-DD HH:MM, not \"%s\"\n", clock.c_str());
            return 2;
        }
        // -1 lets mktime work out whether daylight saving applies on that date; the 0 left by the
        // initialiser would claim that it does not.
        local.tm_isdst = -1;
        const auto start = std::chrono::system_clock::from_time_t(std::mktime(&local));
        // Elapsed time comes from the steady clock, so adjusting the machine's clock does not move
        // the service's. Started with 2026-10-01 20:00, it reads 20:01:30 after 90 seconds.
        const auto began = std::chrono::steady_clock::now();
        options.clock = [start, began] {
            return start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                               std::chrono::steady_clock::now() - began);
        };
    }
    if (!data.empty()) {
        options.dataFolder = data;
    }
    // The codes go where a phone would show them; nothing else of the requests is written out.
    options.onSms = [](const std::string& phone, const std::string& code) {
        std::printf("SMS to %s: %s\n", phone.c_str(), code.c_str());
        std::fflush(stdout);
    };

    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    // Must come before the service starts its threads, because they inherit this mask. With the
    // signals unblocked in one of them, Ctrl-C could end the process by default action and never
    // reach sigwait and Stop.
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    try {
        QuarrowService::StandInService service(options);
        service.Start();
        std::printf("listening on %s\n", service.Root().c_str());
        // Output to a pipe is buffered, so without the flush a parent process waiting for the
        // address would not see it.
        std::fflush(stdout);
        int stop = 0;
        sigwait(&stops, &stop);
        service.Stop();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quarrow-service: %s\n", error.what());
        return 1;
    }
    return 0;
}
