/*
 * Keeps a reference to one costume until an advertisement result arrives, then unlocks and saves
 * its record before telling the grid's buttons.
 */
#include "game/screens/costume_choice_unlock.h"

#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "game/characters/costume.h"
#include "game/framework/game_events.h"
#include "game/framework/static_bus.h"
#include "game/persistence/unlock_blocks.h"

namespace game {

void CostumeChoiceUnlock::Remember(Costume& costume) {
    _costume = engine::Ref<Costume>(costume);
}

void CostumeChoiceUnlock::Unlock(bool isSuccess) {
    Costume* costume = _costume.get();
    if (!isSuccess || !costume) return;
    costume->data().Unlock();
    DataCostume::Save();
    // Posted after the unlock, so listeners that read the lock again find it open.
    StaticBus<EventCostumeChoiceItemUpdate>::Post();
    engine::Log::Info("Reward: " + costume->skin());
}

REGISTER_COMPONENT(CostumeChoiceUnlock);

}  // namespace game
