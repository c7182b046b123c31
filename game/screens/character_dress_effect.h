#pragma once
// The sparkles a character gives off as a costume goes on: a small burst for a face part, a big
// one for the body and clothes. Each burst takes a free view from its pool and frees it when its
// animation ends; with every view busy a burst is skipped. Nothing plays in the first half
// second, while the screen is still putting the character's outfit on.
//
//   {"type": "CharacterDressEffect", "smallEffects": ["@Effects/Small1/SkeletonGraphic", ...],
//    "bigEffects": ["@Effects/Big1/SkeletonGraphic"], "animSmall": "small", "animBig": "big"}

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/framework/mono_cached.h"

namespace engine {
class FieldReader;
class SkeletonGraphic;
}  // namespace engine

namespace game {

class CharacterDressEffect final : public MonoCached {
public:
    static constexpr float kQuietSeconds = 0.5f;

    void PlaySmallEffect();
    void PlayBigEffect();

    static void ReadFields(CharacterDressEffect& self, const engine::FieldReader& in);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Pool = std::vector<engine::Ref<engine::SkeletonGraphic>>;
    void Play(const Pool& pool, const std::string& animation);

    Pool smallEffects;
    Pool bigEffects;
    std::string animSmall = "small";
    std::string animBig = "big";
    bool _isShowEffect = false;
    engine::Tween _enable;
};

}  // namespace game
