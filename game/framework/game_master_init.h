#pragma once
// Start-up work that runs once, after the first scene has loaded (its components awake, none
// started): the frame-rate policy, then the stored sound, music and vibration settings pushed
// into the audio manager and the haptics facility and kept in step with them; a second hook
// prepares the fading scene loader (SceneLoaderHelper::LazyInit).

namespace game {

class GameMasterInit {
public:
    GameMasterInit() = delete;  // only static members

    // The frame rate a mobile device is held to at most, in frames per second.
    static constexpr int kMaxMobileFrameRate = 60;

    // The start-up hook: ApplyFrameRatePolicy for this platform and screen, then InitSettings.
    static void Runtime1Initialize();
    // On a mobile platform: target the screen's refresh rate, at most kMaxMobileFrameRate, with
    // vertical sync off; a refresh rate that is unknown (0 or less) counts as 60 Hz. Elsewhere
    // nothing changes. Takes the platform facts so tests can choose them.
    static void ApplyFrameRatePolicy(bool isMobile, int refreshRate);
    // Pushes the stored settings into audio and haptics and follows their changes until quit.
    static void InitSettings();
    // Sets the haptics facility's global on/off flag.
    static void SettingsVibrationValue_EventValueChanged(bool isOn);
};

}  // namespace game
