/*
 * Offers the player a random handful of other rooms to go to. Awake gives each button its place
 * and hooks up closing; Start then hides the current room and those that can't be opened, thins
 * out the rest and centres what remains. The buttons' own active flags carry the selection from
 * one step to the next. Closing the popup posts the room save event and may show an interstitial.
 */
#include "game/navigation/guest_change_room_popup.h"

#include <vector>

#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/game_events.h"
#include "game/framework/static_bus.h"
#include "game/navigation/click_room_btn.h"
#include "game/navigation/place_scenes.h"
#include "game/sdk/remote_config.h"
#include "game/sdk/vantle_ads_sdk.h"
#include "game/ui/ui_popup_behaviour.h"

namespace game {

namespace {

std::string ActiveSceneName(const engine::World& world) {
    const engine::Scene* scene = world.activeScene();
    return scene ? scene->name() : std::string();
}

}  // namespace

// Two scenes can share one entry: "House" and "Bedroom" both give House, "Market" and "TechRoom"
// both give Mall. From the bedroom, the house button therefore counts as the current place. Other
// names give no value.
std::optional<SceneName> GuestChangeRoomPopup::ConvertSceneName(std::string_view scene) {
    if (scene == "House" || scene == "Bedroom") return SceneName::House;
    if (scene == "ClothesShop") return SceneName::ClothesShop;
    if (scene == "BaberShop") return SceneName::BaberShop;
    if (scene == "Classroom") return SceneName::Classroom;
    if (scene == "Hotdog") return SceneName::Hotdog;
    if (scene == "IceCreamShop") return SceneName::IceCreamShop;
    if (scene == "Market" || scene == "TechRoom") return SceneName::Mall;
    return std::nullopt;
}

MapType GuestChangeRoomPopup::ConvertSceneNameToMapType(SceneName name) {
    switch (name) {
        case SceneName::House:
            return MapType::House;
        case SceneName::ClothesShop:
            return MapType::ClothesShop;
        case SceneName::BaberShop:
            return MapType::Barber;
        case SceneName::Classroom:
            return MapType::Classroom;
        case SceneName::Hotdog:
            return MapType::Hotdog;
        case SceneName::IceCreamShop:
            return MapType::IceCream;
        case SceneName::Mall:
            return MapType::Mall;
    }
    // Reached only for a value outside the listed enumerators.
    return MapType::None;
}

void GuestChangeRoomPopup::Awake() {
    _popupBehaviour = GetComponent<UIPopupBehaviour>();
    if (_popupBehaviour) _closingToken = _popupBehaviour->onClose.Add([this] { OnClosing(); });
    if (_btnClose) {
        // Remembers the button that was actually subscribed, so OnDestroy removes the token from
        // that same one.
        _closeSubscribed = _btnClose;
        _closeToken = _btnClose->onClick.Add([this] { Close(); });
    }
    // Done in Awake because ClickRoomBtn::Start already reads mapType for its badge.
    for (auto& [name, button] : _btnSceneObjects)
        if (button) button->mapType = ConvertSceneNameToMapType(name);
}

void GuestChangeRoomPopup::Start() {
    const std::optional<SceneName> here = ConvertSceneName(ActiveSceneName(world()));
    for (auto& [name, button] : _btnSceneObjects) {
        if (!button) continue;
        // When the active scene has no entry, here is empty and differs from every name, so no
        // room is left out as the current one.
        const bool offered =
            name != here && PlaceScenes::IsOpenable(PlaceScenes::SceneOf(button->mapType));
        button->node().SetActive(offered);
    }
    // Hiding must come before the layout, which gives places only to buttons still active.
    HideAtRandom();
    LayOutOffered();
}

void GuestChangeRoomPopup::HideAtRandom() {
    std::vector<ClickRoomBtn*> shown;
    for (auto& [name, button] : _btnSceneObjects)
        if (button && button->node().activeSelf()) shown.push_back(button.get());
    while (static_cast<int>(shown.size()) > kRoomsOffered) {
        // pick serves as an index, so this relies on Range excluding its upper bound. Each pass
        // hides one button and drops it from the list, so none is picked twice; with kRoomsOffered
        // or fewer, nothing is hidden.
        const int pick = engine::Random::Range(0, static_cast<int>(shown.size()));
        shown[static_cast<size_t>(pick)]->node().SetActive(false);
        shown.erase(shown.begin() + pick);
    }
}

void GuestChangeRoomPopup::LayOutOffered() {
    std::vector<engine::RectTransform*> row;
    for (auto& [name, button] : _btnSceneObjects)
        if (button && button->node().activeSelf())
            if (auto* rect = button->GetComponent<engine::RectTransform>()) row.push_back(rect);
    // Centres the row on x = 0. With a spacing of 200, three buttons sit at -200, 0 and 200, and
    // two at -100 and 100. For an empty row the loop doesn't run and first goes unused.
    const float first = -_spacing * static_cast<float>(row.size() - 1) / 2;
    for (size_t i = 0; i < row.size(); ++i)
        row[i]->SetAnchoredPosition(
            {first + _spacing * static_cast<float>(i), row[i]->anchoredPosition().y});
}

// Only asks the behaviour to close; the saving and the ad hang on its onClose, not on this button.
void GuestChangeRoomPopup::Close() {
    if (_popupBehaviour) _popupBehaviour->Close();
}

void GuestChangeRoomPopup::OnClosing() {
    // The save event is posted before the ad is requested, and regardless of the ad setting.
    StaticBus<EventSaveDataRoom>::Post();
    if (RemoteConfig::CONFIG.adsInterConfig.isShowBtnBackGameplayScreen)
        VantleAdsSdk::ShowInterstitial("Btn_Back_Gameplay_Screen",
                                       {"Scene", ActiveSceneName(world())});
}

// Both handlers capture this, so they must be removed before the popup is gone. The null checks
// cover a button or behaviour that was never found or no longer exists.
void GuestChangeRoomPopup::OnDestroy() {
    if (engine::Button* close = _closeSubscribed.get()) close->onClick.Remove(_closeToken);
    if (UIPopupBehaviour* popup = _popupBehaviour.get()) popup->onClose.Remove(_closingToken);
}

void GuestChangeRoomPopup::ReadFields(GuestChangeRoomPopup& self, const engine::FieldReader& in) {
    in("btnClose", self._btnClose);
    in("btnSceneObjects", self._btnSceneObjects);
    in("spacing", self._spacing);
}

REGISTER_COMPONENT(GuestChangeRoomPopup, &GuestChangeRoomPopup::ReadFields);

}  // namespace game
