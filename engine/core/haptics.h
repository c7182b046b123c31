#pragma once
// Short vibrations for touch feedback, behind one on/off switch (the game's vibration setting).
//
//   Haptics::SetEnabled(settings.vibration);
//   Haptics::Short();   // a tap answered
//
// A phone vibrates through the hook its backend installs (SetPlatform). The desktop has none, so
// there a pulse only goes into the record: lastPulse() and pulseCount() show tests what a phone
// would have done. While switched off, pulses are dropped before the record. Main thread only.

#include <functional>

namespace engine {

enum class HapticPulse { None, Short, Medium };

class Haptics {
public:
    // How long the platform is asked to vibrate for each pulse.
    static constexpr int kShortMilliseconds = 15;
    static constexpr int kMediumMilliseconds = 40;

    // On by default.
    [[nodiscard]] static bool enabled();
    static void SetEnabled(bool enabled);

    static void Short();
    static void Medium();

    // The last pulse given while enabled (None before any), and how many there were.
    [[nodiscard]] static HapticPulse lastPulse();
    [[nodiscard]] static int pulseCount();
    static void ClearRecord();

    // What makes the device vibrate: called with each pulse and its length while enabled.
    // An empty function removes it (the desktop's state).
    using Platform = std::function<void(HapticPulse pulse, int milliseconds)>;
    static void SetPlatform(Platform platform);

private:
    static void Pulse(HapticPulse pulse, int milliseconds);
};

}  // namespace engine
