/*
 * Owns a building's two tweens, the badge's wobble and the squash of a refused tap, and kills both
 * on destroy.
 */
#include "game/navigation/place.h"

#include "engine/core/node.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/tween/tweens.h"
#include "game/navigation/new_badge.h"

namespace game {

namespace {
constexpr engine::Vec2 kSquash{1.06f, 0.94f};
constexpr float kSquashSeconds = 0.12f;
}  // namespace

void Place::Start() {
    _wobble = NewBadge::Show(iconNew.get(), type);
}

void Place::Refuse() {
    // A tap during the squash would read the squashed scale as the resting one and leave the
    // building misshapen.
    if (_refuse.IsActive()) return;
    engine::Node& building = node();
    const engine::Vec3 rest = building.transform().localScale();
    // From scale 1, it goes to 1.06 wide and 0.94 high, then back, in 0.24 s.
    _refuse =
        engine::Tweens::ScaleXY(building, {rest.x * kSquash.x, rest.y * kSquash.y}, kSquashSeconds)
            .SetEase(engine::Ease::OutQuad)
            .SetLoops(2, engine::LoopType::Yoyo);
}

void Place::OnDestroy() {
    _wobble.Kill();
    _refuse.Kill();
}

void Place::ReadFields(Place& self, const engine::FieldReader& in) {
    in("mapType", self.type);
    in("iconNew", self.iconNew);
}

REGISTER_COMPONENT(Place, &Place::ReadFields);

}  // namespace game
