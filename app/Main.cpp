#include "Options.h"
#include "Run.h"

#include <chrono>
#include <cstdio>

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
    auto last = std::chrono::steady_clock::now();
    while (!run.Finished()) {
        auto now = std::chrono::steady_clock::now();
        run.Frame(std::chrono::duration<float>(now - last).count());
        last = now;
    }
    run.Close();
    return 0;
}
