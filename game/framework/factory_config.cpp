/*
 * Reads the two layer masks from the asset's fields and registers that reader for the
 * FactoryConfig type.
 */
#include "game/framework/factory_config.h"

#include "engine/scene/asset_registry.h"

namespace game {

void ReadFactoryConfig(FactoryConfig& self, const engine::FieldReader& in) {
    in("layerMaskInteract", self._layerMaskInteract);
    in("layerMaskHand", self._layerMaskHand);
}

REGISTER_ASSET(FactoryConfig, &ReadFactoryConfig);

}  // namespace game
