/*
 * Lets scene data fill a TestProfile, passing id and skinType through its setters instead of
 * writing fields directly.
 */
#include "engine/scene/component_registry.h"
#include "tests/game/characters/characters_fixture.h"

namespace characters_testing {

REGISTER_COMPONENT(TestProfile, [](TestProfile& self, const engine::FieldReader& in) {
    in("id", [&self](int id) { self.SetId(id); });
    in("skinType", [&self](game::SkinType type) { self.SetSkinType(type); });
});

}  // namespace characters_testing
