#include "game/sdk/ads_consent.h"

#include "engine/storage/preferences.h"

namespace game::AdsConsent {

std::optional<bool> Stored(const engine::Preferences& preferences) {
    switch (preferences.GetInt(kPreferenceKey, -1)) {
        case 0:
            return false;
        case 1:
            return true;
        default:
            return std::nullopt;  // never asked, or not an answer
    }
}

void Store(engine::Preferences& preferences, bool given) {
    preferences.SetInt(kPreferenceKey, given ? 1 : 0);
    // Written at once: a grown-up who answered is not asked again after a crash.
    preferences.Save();
}

}  // namespace game::AdsConsent
