#pragma once
// The base skin of every kind of character: the rig skin drawn under its costumes (a mother's
// face, a barber's build). A single-instance component beside the costume catalogue, ending with
// its scene.
//
// Designer fields, one skin name per SkinType: "skinBaseAvatar", "skinBaseMother", ...,
// "skinBaseMarket5" (named after the SkinType members).

#include <array>
#include <string>

#include "game/framework/mono_singleton.h"
#include "game/persistence/skin_type.h"

namespace game {

class SkinManager : public MonoSingleton<SkinManager> {
public:
    static constexpr size_t kSkinTypeCount = 26;

    // The base skin name of the kind, or nullptr for a number that is no SkinType.
    [[nodiscard]] static const std::string* GetSkinBaseString(SkinType skinType);
    [[nodiscard]] static const std::string& skinBaseAvatar();

    void SetSkinBase(SkinType skinType, std::string skin);

protected:
    [[nodiscard]] bool _keepAcrossScenes() const override { return false; }

private:
    friend struct SkinManagerFields;

    std::array<std::string, kSkinTypeCount> _skinBases;  // by SkinType
};

}  // namespace game
