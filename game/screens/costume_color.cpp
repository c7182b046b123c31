/*
 * Couples one stored colour to the swatch image and to the event a tap posts, so the two agree.
 */
#include "game/screens/costume_color.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/ui/image.h"
#include "game/framework/game_events.h"
#include "game/framework/static_bus.h"
#include "game/sdk/vantle_ads_sdk.h"

namespace game {

void CostumeColor::SetColor(engine::Color color) {
    _color = color;
    if (_border) _border->SetColor(color);
}

void CostumeColor::Button_OnClick() {
    // Posted from the stored colour, so it works without a border image, and before the
    // interstitial is asked for, so it does not depend on it.
    StaticBus<EventCostumeChoiceColor>::Post({_color});
    VantleAdsSdk::ShowInterstitial("Custom_Char_Costume_Choice_Color_Item", {});
}

void CostumeColor::ReadFields(CostumeColor& self, const engine::FieldReader& in) {
    UIButtonBase::ReadFields(self, in);
    in("border", self._border);
}

REGISTER_COMPONENT(CostumeColor, &CostumeColor::ReadFields);

}  // namespace game
