#pragma once
// The ice-cream shop's template registry: the drop and the source item of each flavour. Placed
// by the designer in the ice-cream scene; found through Instance().

#include <map>

#include "engine/core/component.h"
#include "engine/scene/template.h"
#include "game/framework/fruit_type.h"

namespace game {

class FactoryIceCreamTemplates : public engine::Component {
public:
    // The first registry created that is still alive; nullptr when there is none.
    [[nodiscard]] static FactoryIceCreamTemplates* Instance() { return s_instance.get(); }

    // Designer field "iceCreamDrop": flavour -> the ice-cream drop item.
    std::map<FruitType, engine::Template> iceCreamDrop;
    // Designer field "iceCreamOriginTemplatesDict": flavour -> the ice-cream source item.
    std::map<FruitType, engine::Template> iceCreamOriginTemplatesDict;

protected:
    void Awake() override;

private:
    static inline engine::Ref<FactoryIceCreamTemplates> s_instance;
};

}  // namespace game
