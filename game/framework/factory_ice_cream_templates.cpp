#include "game/framework/factory_ice_cream_templates.h"

#include "engine/scene/component_registry.h"

namespace game {

void FactoryIceCreamTemplates::Awake() {
    // A later copy leaves the registered one in place; a destroyed one reads as empty.
    if (!s_instance) s_instance = this;
}

REGISTER_COMPONENT(FactoryIceCreamTemplates,
                   [](FactoryIceCreamTemplates& self, const engine::FieldReader& in) {
                       in("iceCreamDrop", self.iceCreamDrop);
                       in("iceCreamOriginTemplatesDict", self.iceCreamOriginTemplatesDict);
                   });

}  // namespace game
