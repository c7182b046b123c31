/*
 * Turns the program's arguments into options and runs the game with them; a parse error prints its
 * message and the usage, then exits with 2.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/runner/app_runner.h"
#include "app/runner/command_line.h"

int main(int argc, char** argv) {
    auto parsed = playtown::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "%s\n%s", error->c_str(), playtown::Usage());
        return 2;
    }
    return playtown::RunApp(std::get<playtown::CommandLine>(parsed));
}
