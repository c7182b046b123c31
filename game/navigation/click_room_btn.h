#pragma once
// A room button of the guest popup: pressed, it records the place as entered and leaves for the
// place's room (the house and the mall open the room used last there).
//
//   {"type": "ClickRoomBtn", "iconNew": "@New"}
//
// Its place comes from the popup's key for it; its "new" badge wobbles until the place was
// entered once.

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/persistence/data_master_init.h"
#include "game/ui/ui_button_base.h"

namespace game {

class ClickRoomBtn final : public UIButtonBase {
public:
    MapType mapType = MapType::None;
    engine::Ref<engine::Node> iconNew;

    void OnClick();

    // Reads the button's fields and "iconNew".
    static void ReadFields(ClickRoomBtn& self, const engine::FieldReader& in);

protected:
    void Start() override;
    void OnDestroy() override;
    void Button_OnClick() override { OnClick(); }

private:
    engine::Tween _wobble;
};

}  // namespace game
