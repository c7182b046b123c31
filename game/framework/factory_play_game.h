#pragma once
// The play room's template registry: the coin and ticket items and the purchase outcome popups.
// Placed by the designer in the play-room scene; found through Instance().

#include <map>

#include "engine/core/component.h"
#include "engine/scene/template.h"
#include "game/framework/play_game_item_templates.h"
#include "game/framework/purchase_popup_type.h"

namespace game {

class FactoryPlayGame : public engine::Component {
public:
    // The first registry created that is still alive; nullptr when there is none.
    [[nodiscard]] static FactoryPlayGame* Instance() { return s_instance.get(); }

    // The item template of a kind. A kind the designer left out is logged as an error and
    // answers an empty template, which instantiates to nothing.
    [[nodiscard]] engine::Template Get(PlayGameItemTemplates kind) const;
    // The popup template of an outcome; a missing one likewise.
    [[nodiscard]] engine::Template Get(PurchasePopupType kind) const;

    // Designer field "playGameItemTemplates": item kind -> item template.
    std::map<PlayGameItemTemplates, engine::Template> playGameItemTemplates;
    // Designer field "purchasePopupTemplates": outcome -> popup template.
    std::map<PurchasePopupType, engine::Template> purchasePopupTemplates;

protected:
    void Awake() override;

private:
    static inline engine::Ref<FactoryPlayGame> s_instance;
};

}  // namespace game
