#pragma once
// The guest popup: buttons to four other rooms, chosen at random, never the room the player is
// in, and a close button. Sits on the popup's root beside its UIPopupBehaviour.
//
//   {"type": "GuestChangeRoomPopup", "btnClose": "@Close/Button",
//    "btnSceneObjects": {"House": "@Rooms/House/ClickRoomBtn", ..., "Mall":
//    "@Rooms/Mall/ClickRoomBtn"}}
//
// A room whose scene cannot open is not offered; the offered buttons stand in one row, evenly
// spaced ("spacing", canvas units). However the popup closes (its close button, the back key, a
// tap beside it), the room saves.

#include <map>
#include <optional>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "game/framework/mono_cached.h"
#include "game/navigation/scene_name.h"
#include "game/persistence/data_master_init.h"

namespace engine {
class Button;
class FieldReader;
}  // namespace engine

namespace game {

class ClickRoomBtn;
class UIPopupBehaviour;

class GuestChangeRoomPopup final : public MonoCached {
public:
    // How many rooms the popup offers at most.
    static constexpr int kRoomsOffered = 4;

    void Close();
    // The popup key of the place a scene belongs to: the house's rooms are the House, the mall's
    // the Mall; none for a scene of no key (the play room).
    [[nodiscard]] static std::optional<SceneName> ConvertSceneName(std::string_view scene);
    [[nodiscard]] static MapType ConvertSceneNameToMapType(SceneName name);

    [[nodiscard]] const std::map<SceneName, engine::Ref<ClickRoomBtn>>& btnSceneObjects() const {
        return _btnSceneObjects;
    }

    // Reads "btnClose", "btnSceneObjects" and "spacing".
    static void ReadFields(GuestChangeRoomPopup& self, const engine::FieldReader& in);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Hides buttons at random until at most kRoomsOffered show.
    void HideAtRandom();
    // The shown buttons in one row, centred.
    void LayOutOffered();
    void OnClosing();

    engine::Ref<engine::Button> _btnClose;
    std::map<SceneName, engine::Ref<ClickRoomBtn>> _btnSceneObjects;
    float _spacing = 200;
    engine::Ref<UIPopupBehaviour> _popupBehaviour;
    engine::SignalToken _closingToken = 0;
    engine::Ref<engine::Button> _closeSubscribed;
    engine::SignalToken _closeToken = 0;
};

}  // namespace game
