/*
 * Shows the badge for the button's place and, on a press, turns that place into a build index for
 * RoomUI to leave to. mapType must be set before Start, which picks the badge by it.
 */
#include "game/navigation/click_room_btn.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/project.h"
#include "game/navigation/new_badge.h"
#include "game/navigation/place_scenes.h"
#include "game/navigation/room_ui.h"

namespace game {

void ClickRoomBtn::Start() {
    _wobble = NewBadge::Show(iconNew.get(), mapType);
}

void ClickRoomBtn::OnClick() {
    if (!RoomUI::hasInstance()) return;
    const int sceneIndex = engine::Project::Get().BuildIndexOf(PlaceScenes::SceneOf(mapType));
    if (sceneIndex < 0) return;
    // The place is recorded only when LeaveRoom returns true, so a refused departure keeps the
    // earlier one.
    if (RoomUI::instance()->LeaveRoom(sceneIndex)) DataMasterInit::SetPlace(mapType);
}

void ClickRoomBtn::OnDestroy() {
    UIButtonBase::OnDestroy();
    _wobble.Kill();
}

void ClickRoomBtn::ReadFields(ClickRoomBtn& self, const engine::FieldReader& in) {
    UIButtonBase::ReadFields(self, in);
    in("iconNew", self.iconNew);
}

REGISTER_COMPONENT(ClickRoomBtn, &ClickRoomBtn::ReadFields);

}  // namespace game
