/*
 * Turns the two privacy flags and the decision drawn from them into one log line.
 */
#include "game/sdk/privacy_signals.h"

namespace game {

std::string PrivacySignals::Describe() const {
    std::string text = consentGiven ? "consent given" : "no consent";
    if (childDirected) text += ", child-directed";
    text += personalised() ? ", personalised" : ", not personalised";
    return text;
}

}  // namespace game
