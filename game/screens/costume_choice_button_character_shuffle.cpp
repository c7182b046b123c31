/*
 * Answers a tap on the shuffle button by requesting an interstitial and then posting the shuffle
 * event, which CostumeChoiceCharacter turns into a new outfit.
 */
#include "game/screens/costume_choice_button_character_shuffle.h"

#include "engine/scene/component_registry.h"
#include "game/framework/game_events.h"
#include "game/framework/static_bus.h"
#include "game/sdk/vantle_ads_sdk.h"

namespace game {

void CostumeChoiceButtonCharacterShuffle::Button_OnClick() {
    VantleAdsSdk::ShowInterstitial("CustomChar_Screen_CostumeChoiceRandom", {});
    // No result of the advertisement request is looked at, so the shuffle does not depend on one
    // being shown.
    StaticBus<EventCostumeChoiceCharacterShuffle>::Post();
}

void CostumeChoiceButtonCharacterShuffle::ReadFields(CostumeChoiceButtonCharacterShuffle& self,
                                                     const engine::FieldReader& in) {
    UIButtonBase::ReadFields(self, in);
}

REGISTER_COMPONENT(CostumeChoiceButtonCharacterShuffle,
                   &CostumeChoiceButtonCharacterShuffle::ReadFields);

}  // namespace game
