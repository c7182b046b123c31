#pragma once
// The city map's own interface: the city music, a back button to the title screen, the
// add-character button, and the cover that fades in while the camera zooms into a place.
//
//   {"type": "PlaceSelection", "rootTransform": "@Canvas/City", "btnBack":
//   "@Canvas/City/Back/Button",
//    "imageFade": "@Canvas/Fade/Image", "btnAddCharacter": "@Canvas/City/AddCharacter/Button",
//    "dressScene": "Dress", "mapController": "@Map/MapController"}
//
// The add-character button shows only when the dress scene can open, and hides the banner
// advertisement as it leaves. Once a place is chosen the buttons do nothing: the zoom ends in that
// place's room.

#include <string>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "game/audio/audio_script_ref.h"
#include "game/framework/game_events.h"
#include "game/framework/mono_cached.h"

namespace engine {
class Button;
class FieldReader;
class Image;
class Node;
}  // namespace engine

namespace game {

class MapController;

class PlaceSelection final : public MonoCached {
public:
    // The cover waits this long after a place is chosen, then fades in over kFadeSeconds.
    static constexpr float kFadeDelay = 0.3f;
    static constexpr float kFadeSeconds = 0.6f;

    // Opens the rating popup.
    void SpawnPopup();
    // Back to the title screen.
    void ButtonBack_OnClick();
    // Off to the dress-up screen to make a new character.
    void AddChar();

    // Reads "rootTransform", "btnBack", "imageFade", "btnAddCharacter", "popup", "dressScene" and
    // "mapController".
    static void ReadFields(PlaceSelection& self, const engine::FieldReader& in);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnPlaceStart(const EventPlaceStart&);
    void OnPlaceShow(const EventPlaceShow& event);
    void PlayCityMusic();
    void StopCityMusic();
    void OfferRating();
    // The city's buttons answer: no place is being entered and the scene is not being left.
    [[nodiscard]] bool isAnswering() const { return !_placeChosen && !_leaving; }

    engine::Ref<engine::Node> _rootTransform;
    engine::Ref<engine::Button> _btnBack;
    engine::Ref<engine::Image> _imageFade;
    engine::Ref<engine::Button> btnAddCharacter;
    engine::Template _popup;
    std::string _dressScene = "Dress";
    engine::Ref<MapController> _mapController;

    AudioScriptRef _bgmCity;
    engine::Tween _tween;
    bool _placeChosen = false;
    bool _leaving = false;
    engine::Ref<engine::Button> _backSubscribed;
    engine::Ref<engine::Button> _addSubscribed;
    engine::SignalToken _backToken = 0;
    engine::SignalToken _addToken = 0;
};

}  // namespace game
