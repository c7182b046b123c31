#pragma once
// The common layer's own sound set-up, independent of the audio manager and of the stored
// settings: named sounds (Sound components below its node) and three on/off switches kept in the
// integer preferences "onSound", "onMusic" and "onVibration" (1 on, 0 off).
//
//   SoundManager::Play("Click");
//   SoundManager::OnMusic(false);   // every registered music sound goes quiet
//
// Its creation makes it the instance (the newest wins) and keeps its node across scene changes.
// Main thread only.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game::VantleCommon {

class Sound;

class SoundManager final : public engine::Component {
public:
    // The switches, all on before any manager has read the preferences.
    static inline bool onVibration = true;
    static inline bool onSound = true;
    static inline bool onMusic = true;

    // The newest live manager, or nullptr.
    [[nodiscard]] static SoundManager* INSTANCE() { return s_instance.get(); }

    // Plays or stops the sound registered under name; nothing without a manager or such a name.
    static void Play(std::string_view name);
    static void Stop(std::string_view name);

    // Switch a setting and store it.
    static void OnSound(bool on);
    static void OnVibration(bool on);
    // Also sets every registered music sound to its start volume when on, or to 0.
    static void OnMusic(bool on);

    // A short or a medium haptic pulse, only while onVibration.
    static void Vibrate();
    static void VibrateMedium();

    // The registered sounds by node name, and the music among them.
    std::map<std::string, engine::Ref<Sound>, std::less<>> dicSound;
    std::vector<engine::Ref<Sound>> listMusic;

protected:
    void Awake() override;

private:
    // The sound registered under name on the live manager, or nullptr.
    static Sound* Find(std::string_view name);
    // Stores a switch as the integer preference key.
    static void Store(std::string_view key, bool on);

    static inline engine::Ref<SoundManager> s_instance;
};

}  // namespace game::VantleCommon
