#pragma once
// Brings the costume grid back to its top whenever another costume type's tab opens.
//
//   {"type": "CostumeChoiceScrollRect", "itemScrollRect": "@Grid/ScrollRect"}

#include "engine/core/object.h"
#include "game/framework/game_events.h"
#include "game/framework/mono_cached.h"

namespace engine {
class FieldReader;
class ScrollRect;
}  // namespace engine

namespace game {

class CostumeChoiceScrollRect final : public MonoCached {
public:
    static void ReadFields(CostumeChoiceScrollRect& self, const engine::FieldReader& in);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTabItem(const EventCostumeChoiceTabItem&);

    engine::Ref<engine::ScrollRect> _itemScrollRect;
};

}  // namespace game
