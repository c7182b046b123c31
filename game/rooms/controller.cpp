// Controller: lifecycle, the touch state machine, the three drag modes, the camera, the events it
// receives, and the room's music and visit log.

#include "game/rooms/controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_event_system.h"
#include "game/framework/game_variables.h"
#include "game/framework/static_bus.h"
#include "game/rooms/item.h"
#include "game/rooms/item_machine.h"
#include "game/rooms/room_scenes.h"
#include "game/rooms/room_sounds.h"
#include "game/sdk/firebase_manager.h"
#include "game/sdk/vantle_sdk.h"

namespace game {

namespace {

constexpr int kTargetFrameRate = 60;
// Where the camera looks down to while the selection bar is open, and back.
constexpr float kCameraYSelectionBar = -3;
constexpr float kCameraYRoom = 0;
// How far the selection bar moves to either side of the camera's centre.
constexpr float kSelectionBarReach = 20;

// The share of the remaining distance covered in one frame, not one second: with 0.25, something 4
// units from its target moves 1 unit. The clamp prevents overshooting the target.
float Smooth(float smoothDrag) {
    return std::clamp(smoothDrag, 0.0f, 1.0f);
}

}  // namespace

// ---- Lifecycle --------------------------------------------------------------------------------

void Controller::Awake() {
    MonoSingleton::Awake();
    // A second controller stops here, neither registered nor subscribed; OnDestroy makes the same
    // test before undoing this work.
    if (!isInstance()) return;
    RegisterRoom(*this);
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    world().System<engine::InputSystem>().SetMultiTouchEnabled(false);
    // Each subscription below needs its matching Unsubscribe in OnDestroy.
    StaticBus<EventCharacterTabSelection>::Subscribe<&Controller::OnCharacterTabSelection>(*this);
    StaticBus<EventCharacterTabSelectionEnd>::Subscribe<&Controller::OnCharacterTabSelectionEnd>(
        *this);
    StaticBus<EventSoundRadio>::Subscribe<&Controller::OnSoundRadio>(*this);
    StaticBus<EventSaveDataRoom>::Subscribe<&Controller::OnSaveDataRoom>(*this);
    StaticBus<EventSortItem>::Subscribe<&Controller::OnSortItem>(*this);
    StaticBus<EventChangeSelectItem>::Subscribe<&Controller::OnChangeSelectItem>(*this);
}

void Controller::Start() {
    _control = true;
    const engine::Scene* scene = world().activeScene();
    // Set before the calls below: CollectItems picks the saved characters by this name, and the
    // music and visit log find their room by it.
    _sceneName = scene ? scene->name() : std::string();
    CollectItems();
    InitRoomFromData();
    SortItem();
    PlayMusicAndLogVisit();
    if (GameVariables::hasInstance() && scene)
        GameVariables::instance()->LastSceneIndexRate = scene->buildIndex();
}

void Controller::Update() {
    if (_control) OnTouchScreen();
}

void Controller::OnDestroy() {
    // Read before the base call, which may give up the singleton role; asked afterwards, the
    // answer could be false and the cleanup would be skipped.
    const bool registered = isInstance();
    MonoSingleton::OnDestroy();
    if (!registered) return;
    RemoveOldMusic();
    t.Kill();
    StaticBus<EventCharacterTabSelection>::Unsubscribe<&Controller::OnCharacterTabSelection>(*this);
    StaticBus<EventCharacterTabSelectionEnd>::Unsubscribe<&Controller::OnCharacterTabSelectionEnd>(
        *this);
    StaticBus<EventSoundRadio>::Unsubscribe<&Controller::OnSoundRadio>(*this);
    StaticBus<EventSaveDataRoom>::Unsubscribe<&Controller::OnSaveDataRoom>(*this);
    StaticBus<EventSortItem>::Unsubscribe<&Controller::OnSortItem>(*this);
    StaticBus<EventChangeSelectItem>::Unsubscribe<&Controller::OnChangeSelectItem>(*this);
    UnregisterRoom(*this);
}

void Controller::OnApplicationPause(bool paused) {
    // Posted rather than saved here, so every saver of the room (the board, the pots, the market)
    // writes its state as it does when the room is left.
    if (paused && isInstance()) StaticBus<EventSaveDataRoom>::Post();
}

void Controller::OnApplicationQuit() {
    // Read before the base call, as in OnDestroy.
    const bool registered = isInstance();
    MonoSingleton::OnApplicationQuit();
    if (registered) StaticBus<EventSaveDataRoom>::Post();
}

void Controller::CollectItems() {
    _items.clear();
    _itemsDict.clear();
    for (Item* item : world().FindComponents<Item>())
        Register(*item);
    _dataCharacterInRooms = GetListDataCharacterInRoom(_sceneName);
}

void Controller::Register(Item& item) {
    _items.emplace_back(&item);
    // The first item of a name keeps the entry; a later one with the same name is found only in
    // _items.
    _itemsDict.try_emplace(item.node().name(), &item);
}

void Controller::PlayMusicAndLogVisit() {
    RemoveOldMusic();
    const RoomScene* room = RoomScene::Find(_sceneName);
    // A scene without a room entry plays no music and logs no visit.
    if (!room) return;
    _bgm = RoomSounds::PlayLoop(room->music);
    VantleSdk::LogEvent("Room_Click", {"Location", _sceneName});
    if (room->logsToAnalytics) FirebaseManager::LogEvent("Room_Click", "Location", _sceneName);
}

// ---- Touches ----------------------------------------------------------------------------------

bool Controller::IsPointerOverUI() const {
    const auto* ui = world().FindSystem<engine::UiEventSystem>();
    return ui && ui->IsPointerOverUI();
}

engine::Vec3 Controller::TouchWorldPoint() const {
    // Needs a camera: the check at the top of OnTouchScreen covers the drags that call this.
    return _camera->ScreenToWorld(world().System<engine::InputSystem>().pointerPosition());
}

double Controller::Now() const {
    return world().time().time;
}

// Handles a press or a release first, then runs one drag mode: a selected item goes before the
// selection bar, and the bar before the camera.
void Controller::OnTouchScreen() {
    if (!_camera) return;
    const auto& input = world().System<engine::InputSystem>();
    if (input.pointerPressed() && !IsPointerOverUI()) {
        // When Press returns false, no drag runs in this frame.
        if (!Press()) return;
    } else if (input.pointerReleased()) {
        Release();
    }
    // The bar moves only when _posYClick lies at least 0.2 below _minYItem: with -3 there, at -3.2
    // or lower. Above that, the camera moves instead.
    if (_selectItem)
        DragItem();
    else if (_selectTabChar && _posYClick <= _minYItem - 0.2f)
        DragSelectionCharacter();
    else
        DragCamera();
}

void Controller::Release() {
    if (_isChangeScene && Now() - _time <= kDoorTapSeconds &&
        (_sceneName == "House" || _sceneName == "Bedroom"))
        ChangeRoom(nullptr);
    // The cast gives null both for an empty selection and for another kind of item.
    if (auto* machine = dynamic_cast<ItemMachine*>(_itemSelect.get())) machine->OnReleased();
    // Overwritten only after the tap test, which measures from the earlier value; set sooner, the
    // elapsed time would always come out as about zero.
    _time = Now();
    _isChangeScene = false;
}

// ---- Drags ------------------------------------------------------------------------------------

void Controller::DragItem() {
    // _selectItem alone does not prove that the item still exists.
    Item* item = _itemSelect.get();
    if (!item) return;
    const auto& input = world().System<engine::InputSystem>();
    if (input.pointerHeld()) {
        const engine::Vec3 w = TouchWorldPoint();
        const engine::Vec3 position = item->transform().position();
        // The offset keeps the item at its distance from the finger: a touch at x 5 with offset 1
        // aims at 4, then the room's limits apply.
        float x = std::clamp(w.x - _offset.x, _minXItem, _maxXItem);
        float y = w.y - _offset.y;
        // A swipe item slides sideways only, within its own range on top of the room's.
        if (item->swipe) {
            x = std::clamp(x, item->minX, item->maxX);
            y = position.y;
        }
        const engine::Vec3 target{x, y, position.z};
        item->transform().SetPosition(position + (target - position) * Smooth(_smoothDrag));

        // The camera keeps the item within the dead zone of its pick-up distance.
        const engine::Vec3 camera = _camera->transform().position();
        // Read after the item has moved. With the camera at 0 and _disClick 2, an item at 3 pulls
        // the camera to 1, while an item at 1 leaves it alone.
        const float itemX = item->transform().position().x;
        const float dx = itemX - camera.x;
        float cameraX = camera.x;
        if (dx >= _disClick)
            cameraX = itemX - _disClick;
        else if (dx <= -_disClick)
            cameraX = itemX + _disClick;
        // The camera's limits win over the dead zone, so near the end of the room the item may
        // move further from the centre.
        SetCameraPosition(std::clamp(cameraX, _minXCamera, _maxXCamera), camera.y, camera.z);
    }
    if (input.pointerReleased()) {
        if (item->swipe)
            _selectItem = false;  // stays where it was let go
        else
            item->Fall(nullptr, nullptr, false);
    }
}

void Controller::DragSelectionCharacter() {
    engine::Node* bar = _selectionChar.get();
    if (!bar) return;
    const auto& input = world().System<engine::InputSystem>();
    const engine::Vec3 w = TouchWorldPoint();
    const engine::Vec3 position = bar->transform().position();
    // Taken at the press so the bar does not jump to the finger: bar at 2 and touch at 5 give -3,
    // and sliding to 6 aims at 3.
    if (input.pointerPressed()) _offsetChar = position - w;
    if (!input.pointerHeld()) {
        _drag = false;
        return;
    }
    _dif = w - position;
    if (!_drag) {
        _origin = w;
        _drag = true;
    }
    const float cameraX = _camera->transform().position().x;
    // The range travels with the camera: at camera x 10 the bar stays between -10 and 30.
    const engine::Vec3 target{
        std::clamp(w.x + _offsetChar.x, cameraX - kSelectionBarReach, cameraX + kSelectionBarReach),
        position.y, position.z};
    bar->transform().SetPosition(position + (target - position) * Smooth(_smoothDrag));
}

void Controller::DragCamera() {
    if (IsPointerOverUI()) return;
    if (!world().System<engine::InputSystem>().pointerHeld()) {
        _drag = false;
        return;
    }
    const engine::Vec3 w = TouchWorldPoint();
    const engine::Vec3 camera = _camera->transform().position();
    // Relative to the camera. With the camera at 0 and a first touch at x 5, sliding to 3 gives
    // the target 5 - 3 = 2; once the camera is there, the finger is over 5 again.
    _dif = w - camera;
    if (!_drag) {
        _origin = w;
        _drag = true;
    }
    // The world point first touched stays under the finger.
    const engine::Vec3 target{std::clamp(_origin.x - _dif.x, _minXCamera, _maxXCamera), camera.y,
                              _origin.z - _dif.z};
    const engine::Vec3 moved = camera + (target - camera) * Smooth(_smoothDrag);
    SetCameraPosition(moved.x, moved.y, moved.z);
}

void Controller::SetCameraPosition(float x, float y, float z) {
    // IsBlockCamera holds back the item follow and the camera drag; the selection bar's tweens
    // move the node directly and do not pass through here.
    if (IsBlockCamera || !_camera) return;
    _camera->transform().SetPosition({x, y, z});
}

// ---- Events -----------------------------------------------------------------------------------

void Controller::OnCharacterTabSelection(const EventCharacterTabSelection&) {
    engine::Log::Info("SELECT CHAR");
    _selectTabChar = true;
    if (!_camera) return;
    // Refs, because the tween's callback runs later and either node may be gone by then.
    engine::Ref<engine::Node> camera(&_camera->node());
    engine::Ref<engine::Node> bar = _selectionChar;
    if (bar) {
        engine::Vec3 position = bar->transform().position();
        position.x = camera->transform().position().x;
        bar->transform().SetPosition(position);
    }
    // Both camera moves are kept in t, so killing it first stops a move back up from working
    // against this one.
    t.Kill();
    // Once the camera is down, the bar moves with it.
    t = engine::Tweens::MoveY(*camera, kCameraYSelectionBar, kTimeMoveCamSelectChar)
            .SetEase(engine::Ease::Linear)
            .OnComplete([camera, bar] {
                if (camera && bar) bar->SetParent(camera.get(), true);
            });
}

void Controller::OnCharacterTabSelectionEnd(const EventCharacterTabSelectionEnd&) {
    _selectTabChar = false;
    // Detached before the camera rises; otherwise the bar would ride up with it.
    if (engine::Node* bar = _selectionChar.get()) bar->SetParent(nullptr, true);
    t.Kill();
    if (!_camera) return;
    t = engine::Tweens::MoveY(_camera->node(), kCameraYRoom, kTimeMoveCamSelectChar)
            .SetEase(engine::Ease::Linear);
}

void Controller::OnSoundRadio(const EventSoundRadio& event) {
    // The room's own music stops either way: a radio switched on replaces it, and one switched off
    // brings it back only in the rooms named below.
    RemoveOldMusic();
    if (event.IsSoundRadioOn) return;
    // Only these rooms have music of their own under a radio.
    if (_sceneName == "House")
        _bgm = RoomSounds::PlayLoop(&FactorySound::houseBGM);
    else if (_sceneName == "Classroom")
        _bgm = RoomSounds::PlayLoop(&FactorySound::classRoomBGM);
}

void Controller::OnChangeSelectItem(const EventChangeSelectItem& event) {
    // Item and flag are set together, so the next touch update drags this item without a press on
    // it.
    _itemSelect = event.ItemSelected;
    _selectItem = true;
}

// ---- Switching and music ------------------------------------------------------------------------

void Controller::OnOffItem(Item& item) {
    item.CheckOnOff(false);
}

void Controller::InitItemOnOff(Item& item) {
    item.CheckOnOff(true);
}

void Controller::RemoveOldMusic() {
    // Call this before giving _bgm a new loop: the assignment replaces the handle, and the old
    // loop could then no longer be stopped through it.
    RoomSounds::Stop(_bgm);
}

void Controller::ReleaseRacingPlayer() {
    // No racing machine exists yet; once one does, it lets its player go here.
}

// ---- Loading ----------------------------------------------------------------------------------

void ReadControllerFields(Controller& self, const engine::FieldReader& in) {
    in("floor", self._floor);
    in("camera", self._camera);
    in("characterInRoomTemplate", self._characterInRoomTemplate);
    in("sceneChange", self._sceneChange);
    // Goes through Smooth, so values outside 0 to 1 act as the nearer bound.
    in("smoothDrag", self._smoothDrag);
    // Each minimum here must not exceed its maximum, because std::clamp is undefined for a
    // reversed range.
    in("minXCamera", self._minXCamera);
    in("maxXCamera", self._maxXCamera);
    in("minXItem", self._minXItem);
    in("maxXItem", self._maxXItem);
    in("minYItem", self._minYItem);
    in("selectionChar", self._selectionChar);
    in("subCharacters", self._subCharacters);
}

REGISTER_COMPONENT(Controller, &ReadControllerFields);

}  // namespace game
