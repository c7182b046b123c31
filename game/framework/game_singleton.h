#pragma once
// The game's own launch-to-quit settings: the frame rate it asks for, the app's version string
// and the development screenshot key (Space writes "screenshot0.png", "screenshot1.png", ...
// into the data directory). One instance survives every scene change.

#include <string>

#include "game/framework/mono_singleton.h"

namespace game {

class GameSingleton : public MonoSingleton<GameSingleton> {
public:
    // The frame rate the game asks for when its instance registers.
    static constexpr int kTargetFrameRate = 60;

    // The app's version string, captured on the instance's first frame; "" before that, and
    // while there is no instance.
    [[nodiscard]] static std::string IsNewVersion();
    static void SetIsNewVersion(std::string version);

    // The number the next screenshot's file name carries.
    [[nodiscard]] int indexScreenShot() const { return _indexScreenShot; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    std::string _isNewVersion;
    int _indexScreenShot = 0;
};

}  // namespace game
