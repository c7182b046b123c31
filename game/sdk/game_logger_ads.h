#pragma once
// What an ads log line is about: the format shown and how the show went. The numbers travel in
// log lines; the names are the log values ("INTERSTITIAL", "SHOW").

#include <string_view>

namespace game {

enum class GameLoggerAdsType { INTERSTITIAL = 0, REWARDED = 1, REWARDED_INTER = 2, OPEN_ADS = 3 };

enum class GameLoggerAdsState { SHOW = 0, COMPLETE = 1, FAIL = 2 };

[[nodiscard]] std::string_view Name(GameLoggerAdsType type);
[[nodiscard]] std::string_view Name(GameLoggerAdsState state);

}  // namespace game
