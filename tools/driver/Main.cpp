/*
 * Runs one driver script, from a file or standard input, and turns its outcome into the exit
 * status: 2 for a wrong argument, 1 for a script that can't be opened, else what the driver
 * returns.
 */
#include "Driver.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    Quarrow::Options options;
    std::vector<std::string> rest;
    // Tests whether there is a status at all, so a status of 0 ends the program too.
    if (auto status = Quarrow::ParseOptions(argc, argv, options, "quarrow-drive", &rest)) {
        return *status;
    }
    uint64_t seed = 1;
    std::string script;
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == "--seed" && i + 1 < rest.size()) {
            const std::string& text = rest[++i];
            // The whole text must be used up: "12x" stops at the x and "-1" doesn't parse, so both
            // are refused, as is a number over 64 bits.
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
            if (error != std::errc() || end != text.data() + text.size()) {
                std::fprintf(stderr, "quarrow-drive: --seed wants a whole number, not \"%s\"\n", text.c_str());
                return 2;
            }
        } else if (rest[i].starts_with("--") || !script.empty()) {
            std::fprintf(stderr, "quarrow-drive: unexpected argument \"%s\" (see --help)\n", rest[i].c_str());
            return 2;
        } else {
            // A lone "-" gets here, as it lacks the second dash.
            script = rest[i];
        }
    }
    if (script.empty()) {
        std::fputs("quarrow-drive: give a script file, or - for standard input (see --help)\n", stderr);
        return 2;
    }
    Quarrow::Driver driver(options, seed);
    int status = 0;
    if (script == "-") {
        status = driver.Execute(std::cin, "(stdin)");
    } else {
        std::ifstream file(script);
        if (!file) {
            std::fprintf(stderr, "quarrow-drive: can't open %s\n", script.c_str());
            return 1;
        }
        status = driver.Execute(file, script);
    }
    if (status != 0) {
        std::fprintf(stderr, "quarrow-drive: %s\n", driver.Failure().c_str());
    }
    return status;
}
