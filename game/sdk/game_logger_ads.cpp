/*
 * Maps the ads log enums to the words used in log lines. A number outside the enumerators falls
 * back to the first name: 7 gives "INTERSTITIAL" as a type and "SHOW" as a state.
 */
#include "game/sdk/game_logger_ads.h"

namespace game {

std::string_view Name(GameLoggerAdsType type) {
    switch (type) {
        case GameLoggerAdsType::INTERSTITIAL:
            return "INTERSTITIAL";
        case GameLoggerAdsType::REWARDED:
            return "REWARDED";
        case GameLoggerAdsType::REWARDED_INTER:
            return "REWARDED_INTER";
        case GameLoggerAdsType::OPEN_ADS:
            return "OPEN_ADS";
    }
    return "INTERSTITIAL";
}

std::string_view Name(GameLoggerAdsState state) {
    switch (state) {
        case GameLoggerAdsState::SHOW:
            return "SHOW";
        case GameLoggerAdsState::COMPLETE:
            return "COMPLETE";
        case GameLoggerAdsState::FAIL:
            return "FAIL";
    }
    return "SHOW";
}

}  // namespace game
