#pragma once
// The grown-up's answer to the ads consent form, kept in the preferences ("ads_consent": 1 given,
// 0 refused) so the form is asked once per device and the answer holds on every later start.

#include <optional>
#include <string_view>

namespace engine {
class Preferences;
}

namespace game::AdsConsent {

inline constexpr std::string_view kPreferenceKey = "ads_consent";

// The stored answer: true given, false refused, nothing when never asked.
[[nodiscard]] std::optional<bool> Stored(const engine::Preferences& preferences);
void Store(engine::Preferences& preferences, bool given);

}  // namespace game::AdsConsent
