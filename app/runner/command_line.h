#pragma once
// The executable's options:
//   playtown [--headless] [--data-dir DIR] [--scene NAME] [--frames N] [--input FILE]
//            [--screenshot FILE --at-frame N] [--seed N] [--log-service URL] [--ads-fail]

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace playtown {

struct CommandLine {
    bool headless = false;
    std::string dataDir;  // empty: the default data directory
    std::string scene;    // empty: the first scene of the build list
    // Stop after this many frames; -1 runs until the window closes (or, with a screenshot, until
    // it is taken).
    int64_t frames = -1;
    std::string inputFile;   // a script of touches and keys to replay
    std::string screenshot;  // where to write a screenshot, taken at frame `atFrame`
    int64_t atFrame = -1;
    std::optional<uint64_t> seed;
    bool adsFail = false;  // every advertisement load fails, to try the failure paths
    // The publisher's log service (an https URL ending in "/log/v1"), over the one in
    // "sdk_settings.json" of the data directory.
    std::optional<std::string> logServiceUrl;
};

// The options, or a message saying what is wrong with them.
[[nodiscard]] std::variant<CommandLine, std::string> ParseCommandLine(
    const std::vector<std::string>& args);

[[nodiscard]] const char* Usage();

}  // namespace playtown
