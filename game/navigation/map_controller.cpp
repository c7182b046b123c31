/*
 * Turns one pointer into either a camera pan or a tap on a building, and carries the tap through
 * to a scene load. Each frame under control, DragCamera runs first and settles _select, which
 * SelectPlace then reads, so their order matters. A tap passes through ClickPlace to JoinPlace,
 * which gives up control, zooms and loads the scene when the move ends. If the load fails,
 * ZoomBackOut restores the camera and input. _joining stays set from the choice until that return
 * is complete.
 */
#include "game/navigation/map_controller.h"

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_event_system.h"
#include "game/audio/audio_manager.h"
#include "game/audio/factory_sound.h"
#include "game/framework/game_events.h"
#include "game/framework/game_variables.h"
#include "game/framework/static_bus.h"
#include "game/navigation/place.h"
#include "game/navigation/place_scenes.h"
#include "game/persistence/data_master_init.h"
#include "game/sdk/remote_config.h"
#include "game/sdk/vantle_ads_sdk.h"

namespace game {

namespace {

// The tap's ray: a point test at the finger.
constexpr engine::Vec2 kRayUp{0, 1};
constexpr float kRayLength = 0.01f;

// The tween reads and writes the camera through a reference, so the camera must outlive it.
engine::Tween ZoomCamera(engine::Camera& camera, float size, float seconds) {
    return engine::Tweens::To(
               camera, [&camera] { return camera.orthographicSize(); },
               [&camera](float s) { camera.SetOrthographicSize(s); }, size, seconds)
        .SetEase(engine::Ease::Linear);
}

}  // namespace

void MapController::Awake() {
    StaticBus<EventHomeStart>::Subscribe<&MapController::OnHomeStart>(*this);
    StaticBus<EventPlaceStart>::Subscribe<&MapController::OnPlaceStart>(*this);
}

void MapController::Start() {
    const GameVariables* variables = GameVariables::instance();
    if (!variables || variables->LastSceneIndexRate <= 0) return;  // a fresh start of the city
    FlipTimeOfDay();
    _showsBanner = true;
    ShowBanner();
}

void MapController::ShowBanner() {
    VantleAdsSdk::ShowBanner(AdsViewPosition::BottomCenter);
}

void MapController::OnHomeStart(const EventHomeStart&) {
    VantleAdsSdk::HideBanner();
}

void MapController::OnPlaceStart(const EventPlaceStart&) {
    // Stays false on a fresh start of the city, so the first Play brings up no banner.
    if (_showsBanner) ShowBanner();
}

void MapController::FlipTimeOfDay() {
    const TimeOfDay next =
        DataMasterInit::TimeDay() == TimeOfDay::Day ? TimeOfDay::Night : TimeOfDay::Day;
    // Listeners should take the new time from the event: the stored value changes only after the
    // post.
    StaticBus<EventChangeTimeOfDay>::Post({next});
    DataMasterInit::SetTimeDay(next);
}

// Leaves _select set, so no tap counts until a new press on the map clears it in DragCamera.
void MapController::SetControl(bool control) {
    _control = control;
    // A touch under way when input comes or goes is nobody's tap.
    _select = true;
    _touchOnMap = false;
    _drag = false;
}

void MapController::Update() {
    if (!_control || !_camera) return;
    DragCamera();
    SelectPlace();
}

bool MapController::IsPointerOverUI() const {
    const auto* ui = world().FindSystem<engine::UiEventSystem>();
    return ui && ui->IsPointerOverUI();
}

// Pans by keeping the world point first grabbed under the finger, rather than by adding up pointer
// steps.
void MapController::DragCamera() {
    const auto& input = world().System<engine::InputSystem>();
    const engine::Vec2 pointer = input.pointerPosition();
    if (input.pointerPressed()) {
        _posClick = pointer;
        _delta = {};
        // A touch that begins on a button is the button's.
        _touchOnMap = !IsPointerOverUI();
        _select = !_touchOnMap;
    } else if (input.pointerHeld()) {
        // Measures one frame's step, not the distance from the press. A slow drag of 9 pixels a
        // frame still ends as a tap however far it goes, while a single step of 6 by 8 pixels has
        // length 10 and rules the tap out.
        _delta = pointer - _posClick;
        _posClick = pointer;
    } else if (input.pointerReleased()) {
        _delta = {};
    }
    if (_delta.Length() >= kTapSlopPixels) _select = true;

    // Passing over a button ends the grab; back on the map, a new origin is taken, so the camera
    // does not jump.
    if (!input.pointerHeld() || !_touchOnMap || IsPointerOverUI()) {
        _drag = false;
        return;
    }
    const engine::Vec3 w = _camera->ScreenToWorld(pointer);
    const engine::Vec3 position = _camera->transform().position();
    _dif = w - position;
    if (!_drag) {
        _drag = true;
        _origin = w;
    }
    // The grabbed point minus the finger's offset from the camera is where the camera must stand.
    // With the camera at x 0 and a grab at 2, a finger now over 1.5 gives a target of 0.5; a
    // _smoothDrag of 0.5 moves the camera to 0.25 this frame.
    const engine::Vec3 target{engine::math::Clamp(_origin.x - _dif.x, _minX, _maxX), position.y,
                              _origin.z - _dif.z};
    _camera->transform().SetPosition(position +
                                     (target - position) * engine::math::Clamp01(_smoothDrag));
}

void MapController::SelectPlace() {
    const engine::Touch* touch = world().System<engine::InputSystem>().firstTouch();
    if (_select || !touch || touch->phase != engine::TouchPhase::Ended) return;
    // Uses up the touch, so the same ended touch cannot choose twice.
    _select = true;
    ClickPlace(touch->position);
}

void MapController::ClickPlace(engine::Vec2 screenPosition) {
    if (!_camera) return;
    const engine::Vec3 w = _camera->ScreenToWorld(screenPosition);
    const engine::RaycastHit2D hit =
        world().System<engine::Physics2D>().Raycast({w.x, w.y}, kRayUp, kRayLength, _layerMask);
    engine::Node* collider = hit.node();
    if (!collider || !collider->CompareTag(Place::kTag)) return;
    Place* place = collider->GetComponentInParent<Place>();
    if (!place) return;
    // Tested before the advertisement and the zoom, so a refused tap leads to neither.
    if (!PlaceScenes::IsOpenable(PlaceScenes::SceneOf(place->type))) {
        place->Refuse();
        return;
    }
    if (RemoteConfig::CONFIG.adsInterConfig.isShowBtnHouseIcon)
        VantleAdsSdk::ShowInterstitial("house_icon", {"House", PlaceScenes::Name(place->type)});
    JoinPlace(*place);
    if (const FactorySound* sounds = FactorySound::instance())
        AudioManager::Play(sounds->buildingEnterSound, false);
}

void MapController::JoinPlace(Place& place) {
    if (_joining || !_camera) return;
    _joining = true;
    // Stops DragCamera from moving the camera against the zoom.
    SetControl(false);
    StaticBus<EventPlaceShow>::Post({false});
    DataMasterInit::SetPlace(place.type);

    engine::Camera& camera = *_camera;
    // Kept for ZoomBackOut, so both values must be read before the tweens start.
    _sizeBeforeZoom = camera.orthographicSize();
    _positionBeforeZoom = camera.transform().position();
    const engine::Vec3 at = place.transform().position();
    // Fixed now and captured by value, so the load a second later needs neither the Place nor
    // another lookup.
    const std::string scene = PlaceScenes::SceneOf(place.type);
    t.Kill();
    _move.Kill();
    t = ZoomCamera(camera, kZoomSize, kZoomSeconds);
    // Keeps the camera's own z, so only x and y travel to the building.
    _move = engine::Tweens::Move(camera.node(), {at.x, at.y, _positionBeforeZoom.z}, kZoomSeconds)
                .SetEase(engine::Ease::Linear)
                .OnComplete([this, scene] {
                    VantleAdsSdk::HideBanner();
                    LoadPlaceScene(scene);
                });
}

void MapController::LoadPlaceScene(const std::string& scene) {
    // The load can outlast this map, so the callback holds a Ref and does nothing if the map is
    // gone.
    engine::Ref<MapController> self(this);
    world().System<engine::SceneManager>().LoadSceneAsync(scene)->OnCompleted(
        [self](const engine::SceneLoadOperation& load) {
            if (load.succeeded()) return;
            if (MapController* map = self.get()) map->ZoomBackOut();
        });
}

void MapController::ZoomBackOut() {
    engine::Log::Warning("MapController: the room did not open; back to the map");
    t.Kill();
    _move.Kill();
    StaticBus<EventPlaceShow>::Post({true});
    if (_showsBanner) ShowBanner();
    t = ZoomCamera(*_camera, _sizeBeforeZoom, kZoomBackSeconds);
    _move = engine::Tweens::Move(_camera->node(), _positionBeforeZoom, kZoomBackSeconds)
                .SetEase(engine::Ease::OutQuad)
                .OnComplete([this] {
                    // Cleared only once the camera is back, so no place can be chosen during the
                    // 0.4 s return.
                    _joining = false;
                    SetControl(true);
                });
}

void MapController::OnDestroy() {
    StaticBus<EventHomeStart>::Unsubscribe<&MapController::OnHomeStart>(*this);
    StaticBus<EventPlaceStart>::Unsubscribe<&MapController::OnPlaceStart>(*this);
    // The callbacks of _move capture this, so it must not run on after the map.
    t.Kill();
    _move.Kill();
}

void MapController::ReadFields(MapController& self, const engine::FieldReader& in) {
    in("camera", self._camera);
    in("layerMask", self._layerMask);
    in("smoothDrag", self._smoothDrag);
    in("minX", self._minX);
    in("maxX", self._maxX);
    // Equal limits are allowed and hold the pan at a single x.
    if (self._minX > self._maxX) in.Fail("maxX", "maxX must not be below minX");
}

REGISTER_COMPONENT(MapController, &MapController::ReadFields);

}  // namespace game
