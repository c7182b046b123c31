#pragma once
// What every ad request says about privacy: the consent answer a grown-up gave and whether the
// game is made for children. Ads are personalised only with consent and never for children.

#include <string>

namespace game {

struct PrivacySignals {
    bool consentGiven = false;
    bool childDirected = true;

    [[nodiscard]] bool personalised() const { return consentGiven && !childDirected; }
    // "consent given, child-directed, not personalised": how a log line reads them.
    [[nodiscard]] std::string Describe() const;
};

}  // namespace game
