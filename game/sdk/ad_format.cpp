/*
 * Turns an ad format into its fixed log word; a value outside the enumerators passes the switch
 * and comes back as "banner".
 */
#include "game/sdk/ad_format.h"

namespace game {

std::string_view Name(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::AppOpen:
            return "app-open";
        case AdFormat::Native:
            return "native";
    }
    return "banner";
}

}  // namespace game
