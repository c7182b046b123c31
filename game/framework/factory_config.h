#pragma once
// Designer-set layer masks, read from the configuration asset
// content/resources/SingletonAssets/Game.FactoryConfig.json:
//
//   {"layerMaskInteract": ["Interact"], "layerMaskHand": ["Hand"]}
//
//   const FactoryConfig* config = FactoryConfig::instance();   // nullptr when the file is missing

#include "engine/scene/layers.h"
#include "game/framework/asset_singleton.h"

namespace engine {
class FieldReader;
}

namespace game {

class FactoryConfig : public AssetSingleton<FactoryConfig> {
public:
    // The layers that touch ray casts, falling items and machine ray casts hit.
    [[nodiscard]] engine::LayerMask layerMaskInteract() const { return _layerMaskInteract; }
    // Kept with the asset; nothing reads it.
    [[nodiscard]] engine::LayerMask layerMaskHand() const { return _layerMaskHand; }

private:
    friend void ReadFactoryConfig(FactoryConfig& self, const engine::FieldReader& in);

    engine::LayerMask _layerMaskInteract;
    engine::LayerMask _layerMaskHand;
};

}  // namespace game
