#pragma once
// A configuration asset loaded once by type, from the resource
// "SingletonAssets/{full type name}" (content/resources/SingletonAssets/Game.FactoryConfig.json
// for game::FactoryConfig). T registers itself as an asset type (asset_registry.h):
//
//   class FactoryConfig : public AssetSingleton<FactoryConfig> { ... };
//   REGISTER_ASSET(FactoryConfig, [](FactoryConfig& self, const engine::FieldReader& in) {...});
//
// A missing or broken asset answers nullptr (the resources log why), and the next access tries
// again.

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/resources.h"
#include "game/framework/type_name.h"

namespace game {

template <class T>
class AssetSingleton {
public:
    static constexpr std::string_view s_rootFolderName = "SingletonAssets";

    [[nodiscard]] static T* instance() {
        if (!s_instance) {
            s_instance =
                engine::Resources::Load<T>(std::string(s_rootFolderName) + "/" + FullTypeName<T>());
        }
        return s_instance.get();
    }

private:
    static inline std::shared_ptr<T> s_instance;
};

}  // namespace game
