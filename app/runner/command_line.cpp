/*
 * Walks the arguments left to right, filling a CommandLine that starts from its defaults, and
 * returns a message at the first fault. Flags that take a value share one path: the name is
 * checked, the next argument taken, then converted. The check across two options waits until all
 * are read, so their order does not matter.
 */
#include "app/runner/command_line.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace playtown {

namespace {

// The whole text must be the number: from_chars stops at the first character that does not fit, so
// "12x" leaves ptr short of end and fails, as does a value too large for Int.
template <class Int>
bool ParseNumber(const std::string& text, Int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

const char* Usage() {
    return "usage: playtown [--headless] [--data-dir DIR] [--scene NAME] [--frames N]\n"
           "                [--input FILE] [--screenshot FILE --at-frame N] [--seed N]\n"
           "                [--log-service URL] [--ads-fail]\n";
}

std::variant<CommandLine, std::string> ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine out;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--headless") {
            out.headless = true;
            continue;
        }
        if (flag == "--ads-fail") {
            out.adsFail = true;
            continue;
        }
        static constexpr std::string_view kValued[] = {"--data-dir",   "--scene",      "--input",
                                                       "--screenshot", "--frames",     "--at-frame",
                                                       "--seed",       "--log-service"};
        if (std::find(std::begin(kValued), std::end(kValued), flag) == std::end(kValued))
            return "unknown option " + flag;
        if (i + 1 >= args.size() || args[i + 1].empty()) return flag + " needs a value";
        // The next argument is taken whatever it looks like: "--scene --headless" names a scene
        // "--headless".
        const std::string& value = args[++i];
        bool ok = true;
        if (flag == "--data-dir") {
            out.dataDir = value;
        } else if (flag == "--scene") {
            out.scene = value;
        } else if (flag == "--input") {
            out.inputFile = value;
        } else if (flag == "--log-service") {
            out.logServiceUrl = value;
        } else if (flag == "--screenshot") {
            out.screenshot = value;
        } else if (flag == "--frames") {
            ok = ParseNumber(value, out.frames) && out.frames >= 0;
        } else if (flag == "--at-frame") {
            ok = ParseNumber(value, out.atFrame) && out.atFrame >= 0;
        } else {  // --seed
            // A name added to kValued without its own branch would land here. Being unsigned, the
            // seed refuses "-1".
            uint64_t seed = 0;
            ok = ParseNumber(value, seed);
            out.seed = seed;
        }
        if (!ok) return flag + " needs a whole number, not '" + value + "'";
    }
    // Empty values were refused above, so an empty screenshot or a negative atFrame means the flag
    // was not given.
    if (out.screenshot.empty() != (out.atFrame < 0))
        return "--screenshot and --at-frame go together";
    return out;
}

}  // namespace playtown
