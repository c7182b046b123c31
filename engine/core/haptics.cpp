/*
 * Passes short vibration requests to an installable hook and records them in one shared state.
 * Both pulse methods go through Pulse, which checks the switch, then records, then calls the hook.
 */
#include "engine/core/haptics.h"

namespace engine {
namespace {

struct HapticsState {
    bool enabled = true;
    HapticPulse last = HapticPulse::None;
    int count = 0;
    Haptics::Platform platform;
};

HapticsState& State() {
    static HapticsState state;
    return state;
}

}  // namespace

bool Haptics::enabled() {
    return State().enabled;
}
void Haptics::SetEnabled(bool enabled) {
    State().enabled = enabled;
}

void Haptics::Short() {
    Pulse(HapticPulse::Short, kShortMilliseconds);
}
void Haptics::Medium() {
    Pulse(HapticPulse::Medium, kMediumMilliseconds);
}

HapticPulse Haptics::lastPulse() {
    return State().last;
}
int Haptics::pulseCount() {
    return State().count;
}

// The switch and the installed hook stay as they are.
void Haptics::ClearRecord() {
    State().last = HapticPulse::None;
    State().count = 0;
}

void Haptics::SetPlatform(Platform platform) {
    State().platform = std::move(platform);
}

void Haptics::Pulse(HapticPulse pulse, int milliseconds) {
    HapticsState& s = State();
    if (!s.enabled) return;
    // Recorded before the hook runs, so a hook that reads the record sees its own pulse.
    s.last = pulse;
    ++s.count;
    if (s.platform) s.platform(pulse, milliseconds);
}

}  // namespace engine
