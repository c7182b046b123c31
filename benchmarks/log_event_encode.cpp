// Building the request URL of one log-service event with 8 parameters of mixed types: the work
// every VantleSdk::LogEvent does on the main thread before the request goes out. Goal: under 5
// microseconds.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/sdk/log_url.h"
#include "game/sdk/log_value.h"

namespace {

void BM_LogEventEncode(benchmark::State& state) {
    const game::LogParameters parameters = {
        "Location",  "City Map",
        "slot",      3,
        "volume",    0.75f,
        "firstOpen", int64_t{1718000000},
        "price",     1.99,
        "ads",       true,
        "visits",    std::vector<int32_t>{1, 2, 3},
        "eventName", "CustomChar_Click",
    };
    for (auto _ : state) {
        std::string url = game::BuildLogUrl(
            "https://logs.example.com/log/v1",
            game::LogPath({"log", "yolk", "abcdefghijklmnopqrstuvwx", "log_evt"}), parameters);
        benchmark::DoNotOptimize(url);
    }
}
BENCHMARK(BM_LogEventEncode);

}  // namespace
