/*
 * Runs the city map's interface by reacting to two bus events and two buttons. Awake subscribes to
 * them and OnDestroy undoes it; Start shows the city at once when loadGameDone() already holds,
 * otherwise EventPlaceStart does so later. EventPlaceShow either hides the city and schedules the
 * cover or brings the city back. _placeChosen and _leaving together decide whether the buttons
 * answer, and _tween holds either the cover's delay or its fade.
 */
#include "game/navigation/place_selection.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "game/audio/audio_manager.h"
#include "game/audio/factory_sound.h"
#include "game/framework/game_variables.h"
#include "game/framework/static_bus.h"
#include "game/navigation/map_controller.h"
#include "game/navigation/place_scenes.h"
#include "game/persistence/data_master_init.h"
#include "game/sdk/firebase_manager.h"
#include "game/sdk/remote_config.h"
#include "game/sdk/vantle_ads_sdk.h"
#include "game/sdk/vantle_sdk.h"
#include "game/ui/ui_popup_helper.h"

namespace game {

namespace {
// The rating popup is offered while the player has closed it at most this often.
constexpr int kRatingOffers = 2;
}  // namespace

void PlaceSelection::Awake() {
    if (_btnBack) {
        // The button subscribed to is kept beside its token, so OnDestroy removes the handler from
        // that same button whatever _btnBack refers to by then.
        _backSubscribed = _btnBack;
        _backToken = _btnBack->onClick.Add([this] { ButtonBack_OnClick(); });
    }
    if (btnAddCharacter) {
        _addSubscribed = btnAddCharacter;
        _addToken = btnAddCharacter->onClick.Add([this] { AddChar(); });
    }
    StaticBus<EventPlaceStart>::Subscribe<&PlaceSelection::OnPlaceStart>(*this);
    StaticBus<EventPlaceShow>::Subscribe<&PlaceSelection::OnPlaceShow>(*this);
}

void PlaceSelection::Start() {
    if (_imageFade) _imageFade->node().SetActive(false);
    if (btnAddCharacter) btnAddCharacter->node().SetActive(PlaceScenes::IsOpenable(_dressScene));
    // While loading is not done, the city stays hidden and silent until OnPlaceStart shows it and
    // starts the music.
    const bool shown = DataMasterInit::loadGameDone();
    if (_rootTransform) _rootTransform->SetActive(shown);
    if (shown) PlayCityMusic();
    OfferRating();
}

void PlaceSelection::OfferRating() {
    GameVariables* variables = GameVariables::instance();
    if (!_popup.valid() || !variables) return;
    // Counts 0, 1 and 2 still pass and 3 does not. A LastSceneIndexRate of -1 or a set
    // isCantShowRate also holds the popup back.
    if (DataMasterInit::RatingCount() > kRatingOffers || variables->LastSceneIndexRate == -1 ||
        variables->isCantShowRate)
        return;
    variables->StartShowRate();
    SpawnPopup();
}

void PlaceSelection::SpawnPopup() {
    UIPopupHelper::Create(_popup);
}

void PlaceSelection::OnPlaceStart(const EventPlaceStart&) {
    if (_rootTransform) _rootTransform->SetActive(true);
    PlayCityMusic();
}

void PlaceSelection::OnPlaceShow(const EventPlaceShow& event) {
    // Drops a cover still waiting or fading from an earlier event, so it cannot come up over a map
    // that has just returned.
    _tween.Kill();
    _placeChosen = !event.isShow;
    if (_rootTransform) _rootTransform->SetActive(event.isShow);
    if (!_imageFade) return;
    engine::Image& cover = *_imageFade;
    if (event.isShow) {
        // The map is back (its room did not open): no cover left over it.
        cover.node().SetActive(false);
        return;
    }
    // The cover is full 0.9 seconds after the event: 0.3 of waiting, then 0.6 of fading. _tween
    // first holds the delay, and its callback replaces that with the fade, so one Kill stops
    // whichever is running.
    _tween = engine::Tweens::DelayedCall(
                 kFadeDelay,
                 [this] {
                     engine::Image& fade = *_imageFade;
                     fade.SetAlpha(0);
                     fade.node().SetActive(true);
                     _tween = engine::Tweens::Fade(fade, 1, kFadeSeconds)
                                  .SetEase(engine::Ease::Linear)
                                  .SetUpdate(true);
                 },
                 true)
                 .SetTarget(cover);
}

void PlaceSelection::ButtonBack_OnClick() {
    if (!isAnswering()) return;
    if (_rootTransform) _rootTransform->SetActive(false);
    StaticBus<EventHomeStart>::Post();
    StopCityMusic();
    if (RemoteConfig::CONFIG.adsInterConfig.isShowBtnBackCityScreen)
        VantleAdsSdk::ShowInterstitial("Btn_Back_CityScreen", {});
}

void PlaceSelection::AddChar() {
    if (!isAnswering() || !PlaceScenes::IsOpenable(_dressScene)) return;
    // Both buttons stay blocked until the load ends, so a second tap cannot start another one.
    _leaving = true;
    if (_mapController) _mapController->SetControl(false);
    VantleAdsSdk::HideBanner();
    VantleSdk::LogEvent("CustomChar_Click", {"Location", "City Map"});
    FirebaseManager::LogEvent("CustomChar_Click", "Location", "City Map");
    if (GameVariables* variables = GameVariables::instance()) variables->CharacterIndex = 0;
    // The load may end after this component is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    engine::Ref<PlaceSelection> self(this);
    world()
        .System<engine::SceneManager>()
        .LoadSceneAsync(_dressScene)
        ->OnCompleted([self](const engine::SceneLoadOperation& load) {
            PlaceSelection* city = self.get();
            if (load.succeeded() || !city) return;
            // Still here: the city answers again.
            city->_leaving = false;
            if (city->_mapController) city->_mapController->SetControl(true);
        });
}

void PlaceSelection::PlayCityMusic() {
    // Start and OnPlaceStart can both ask for the music; stopping first keeps a second track from
    // playing over one whose handle is lost.
    StopCityMusic();
    if (const FactorySound* sounds = FactorySound::instance())
        _bgmCity = AudioManager::Play(sounds->cityBGM, true);
}

void PlaceSelection::StopCityMusic() {
    if (_bgmCity) _bgmCity->Stop();
    _bgmCity = {};
}

void PlaceSelection::OnDestroy() {
    StaticBus<EventPlaceStart>::Unsubscribe<&PlaceSelection::OnPlaceStart>(*this);
    StaticBus<EventPlaceShow>::Unsubscribe<&PlaceSelection::OnPlaceShow>(*this);
    if (engine::Button* back = _backSubscribed.get()) back->onClick.Remove(_backToken);
    if (engine::Button* add = _addSubscribed.get()) add->onClick.Remove(_addToken);
    // The delay's callback uses this component and its cover, so it must not outlive them.
    _tween.Kill();
    StopCityMusic();
}

void PlaceSelection::ReadFields(PlaceSelection& self, const engine::FieldReader& in) {
    in("rootTransform", self._rootTransform);
    in("btnBack", self._btnBack);
    in("imageFade", self._imageFade);
    in("btnAddCharacter", self.btnAddCharacter);
    in("popup", self._popup);
    in("dressScene", self._dressScene);
    in("mapController", self._mapController);
}

REGISTER_COMPONENT(PlaceSelection, &PlaceSelection::ReadFields);

}  // namespace game
