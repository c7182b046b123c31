#include "game/sdk/app_utils.h"

#include <chrono>

namespace game {

int64_t AppUtils::CurrentTimeMiliseconds() {
    // system_clock counts from the Unix epoch in UTC (C++20).
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

int64_t AppUtils::CurrentTimeSeconds() {
    return CurrentTimeMiliseconds() / 1000;
}

}  // namespace game
