/*
 * Runs the title screen as a node switched on and off over the map, with map control and music
 * changing sides each time. Start shows it only if the run's loadGameDone flag is not set yet;
 * later an EventHomeStart brings it back. Show takes control from the map, starts the music and
 * the first wave, and Update adds a wave whenever the timer runs out. OnPlayClick undoes this and
 * returns control after a short delay.
 */
#include "game/navigation/home.h"

#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/audio/audio_manager.h"
#include "game/audio/factory_sound.h"
#include "game/framework/static_bus.h"
#include "game/navigation/map_controller.h"
#include "game/persistence/data_master_init.h"

namespace game {

namespace {

// Where each picture of a wave starts (x range, canvas units) and after how many seconds.
struct WaveSlot {
    float minDelay, maxDelay;
    float minX, maxX;
};
// The delay ranges do not overlap, so a wave starts left, middle, right. The last picture starts
// after 2.5 s at the latest, well before the next wave at 5 s.
constexpr WaveSlot kWave[] = {
    {0, 0.5f, -300, -150},
    {1, 1.5f, -50, 50},
    {2, 2.5f, 150, 300},
};

}  // namespace

void Home::Awake() {
    if (_playBtn) {
        // Remembers the button that issued the token, so OnDestroy removes the handler from that
        // same one.
        _playSubscribed = _playBtn;
        _playToken = _playBtn->onClick.Add([this] { OnPlayClick(); });
    }
    StaticBus<EventHomeStart>::Subscribe<&Home::OnHomeStart>(*this);
}

void Home::Start() {
    // OnPlayClick sets this flag, so a map loaded again later in the run skips the title and takes
    // input at once.
    if (DataMasterInit::loadGameDone()) {
        if (_rootTransform) _rootTransform->SetActive(false);
        SetMapControl(true);
        return;
    }
    Show();
}

bool Home::isShown() const {
    return _rootTransform && _rootTransform->activeSelf();
}

void Home::Show() {
    if (_rootTransform) _rootTransform->SetActive(true);
    // The title lies over the map: the map waits for Play.
    _controlDelay.Kill();
    // Comes after the kill: a hand-over still pending from Play would otherwise turn control back
    // on under the title.
    SetMapControl(false);
    StopMusic();
    if (const FactorySound* sounds = FactorySound::instance())
        _bgmStart = AudioManager::Play(sounds->startBGM, true);
    _countTime = 0;
    SpawnWave();
}

void Home::Update() {
    if (!isShown()) return;
    _countTime += world().time().deltaTime;
    // The timer restarts from 0 rather than keeping the surplus, so waves are slightly more than 5
    // s apart.
    if (_countTime <= kWaveSeconds) return;
    _countTime = 0;
    SpawnWave();
}

void Home::SpawnWave() {
    for (const WaveSlot& slot : kWave) {
        engine::Tweens::DelayedCall(engine::Random::Range(slot.minDelay, slot.maxDelay), [this,
                                                                                          slot] {
            SpawnItem(slot.minX, slot.maxX);
        }).SetTarget(*this);
    }
}

void Home::SpawnItem(float minX, float maxX) {
    if (!_rectSpawnItem || !_templateItem.valid() || _itemTxts.empty()) return;
    engine::Node* item = world().System<engine::SceneManager>().Instantiate(
        _templateItem, &_rectSpawnItem->node(), false);
    if (!item) return;
    auto* image = item->GetComponent<engine::Image>();
    auto* rect = item->GetComponent<engine::RectTransform>();
    if (!image || !rect) {
        item->Destroy();
        return;
    }
    // The index relies on Range leaving out its upper bound: three names give 0, 1 or 2. The check
    // for an empty list above keeps this from running with no names.
    const int picture = engine::Random::Range(0, static_cast<int>(_itemTxts.size()));
    image->SetSprite(_itemTxts[static_cast<size_t>(picture)]);
    image->SetNativeSize();
    rect->SetAnchoredPosition({engine::Random::Range(minX, maxX), 0});
    // The picture may be destroyed before its 15 s fall ends, so the callback holds a Ref and
    // tests it.
    engine::Ref<engine::Node> falling(item);
    engine::Tweens::AnchorPosY(*rect, kFallToY, kFallSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([falling] {
            if (engine::Node* done = falling.get()) done->Destroy();
        });
}

void Home::OnPlayClick() {
    // Ignores a second press once the title is hidden, and covers a null _rootTransform for the
    // next line.
    if (!isShown()) return;
    _rootTransform->SetActive(false);
    DataMasterInit::SetLoadGameDone(true);
    StaticBus<EventPlaceStart>::Post();
    StopMusic();
    _controlDelay.Kill();
    _controlDelay = engine::Tweens::DelayedCall(kControlDelay, [this] {
                        SetMapControl(true);
                    }).SetTarget(*this);
}

void Home::OnHomeStart(const EventHomeStart&) {
    Show();
}

void Home::SetMapControl(bool control) {
    if (_mapController) _mapController->SetControl(control);
}

void Home::StopMusic() {
    // Also runs before Show starts a track, so a repeated Show does not leave the old loop playing
    // with its handle lost.
    if (_bgmStart) _bgmStart->Stop();
    _bgmStart = {};
}

void Home::OnDestroy() {
    StaticBus<EventHomeStart>::Unsubscribe<&Home::OnHomeStart>(*this);
    if (engine::Button* play = _playSubscribed.get()) play->onClick.Remove(_playToken);
    _controlDelay.Kill();
    StopMusic();
}

void Home::ReadFields(Home& self, const engine::FieldReader& in) {
    in("rootTransform", self._rootTransform);
    in("playBtn", self._playBtn);
    in("mapController", self._mapController);
    in("rectSpawnItem", self._rectSpawnItem);
    in("templateItem", self._templateItem);
    in("itemTxts", self._itemTxts);
}

REGISTER_COMPONENT(Home, &Home::ReadFields);

}  // namespace game
