#pragma once
// The title screen over the city map: shown until the player presses Play (once a run), with
// its music and pictures drifting down from the top in waves.
//
//   {"type": "Home", "rootTransform": "@Canvas/Home", "playBtn": "@Canvas/Home/Play/Button",
//    "mapController": "@Map/MapController", "rectSpawnItem": "@Canvas/Home/Sky/RectTransform",
//    "templateItem": "navigation/home_item", "itemTxts": ["items/apple", "items/ball"]}
//
// While it shows, the map takes no input; Play hands the input to the map a moment later, and the
// city's back button brings the title screen back.

#include <string>
#include <vector>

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
class Node;
class RectTransform;
}  // namespace engine

namespace game {

class MapController;

class Home final : public MonoCached {
public:
    // Seconds between waves of pictures, and how long one takes to fall out of sight.
    static constexpr float kWaveSeconds = 5;
    static constexpr float kFallSeconds = 15;
    static constexpr float kFallToY = -800;
    // Seconds after Play before the map takes input.
    static constexpr float kControlDelay = 0.1f;

    [[nodiscard]] bool isShown() const;
    // Starts one wave: three pictures, left, middle and right, a moment apart.
    void SpawnWave();
    void OnPlayClick();

    // Reads "rootTransform", "playBtn", "mapController", "rectSpawnItem", "templateItem" and
    // "itemTxts" (sprite names).
    static void ReadFields(Home& self, const engine::FieldReader& in);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnHomeStart(const EventHomeStart&);
    void Show();
    void SpawnItem(float minX, float maxX);
    void SetMapControl(bool control);
    void StopMusic();

    engine::Ref<engine::Node> _rootTransform;
    engine::Ref<engine::Button> _playBtn;
    engine::Ref<MapController> _mapController;
    engine::Ref<engine::RectTransform> _rectSpawnItem;
    engine::Template _templateItem;
    std::vector<std::string> _itemTxts;

    AudioScriptRef _bgmStart;
    float _countTime = 0;
    engine::Tween _controlDelay;
    engine::Ref<engine::Button> _playSubscribed;
    engine::SignalToken _playToken = 0;
};

}  // namespace game
