#pragma once
// The kinds of advertisement a back end loads, each from its own ad unit.

#include <string_view>

namespace game {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen, Native };

// "banner", "interstitial", "rewarded", "app-open", "native": how logs name a format.
[[nodiscard]] std::string_view Name(AdFormat format);

}  // namespace game
