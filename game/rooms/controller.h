#pragma once
// The room controller: the one component of a room scene that reads touches. Each frame it turns
// the first touch into a tap on an item, a drag of an item with the camera following, a drag of
// the character selection bar, or a pan of the camera. It also plays the room's music, logs the
// visit, changes rooms through doors and stairs, and restores the room on its first frame and
// saves it when the room is left, when the app is paused and when it quits.
//
//   {"type": "Controller", "floor": "@Floor/Item", "camera": "@Main Camera/Camera",
//    "characterInRoomTemplate": "character_in_room", "sceneChange": "Bedroom",
//    "smoothDrag": 0.5, "minXCamera": -10, "maxXCamera": 10, "minXItem": -22, "maxXItem": 22,
//    "minYItem": -3, "selectionChar": "@SelectionBar", "subCharacters": ["@Kid/ItemCharacter"]}
//
// One per scene (a per-scene single instance, not kept across scene changes); it is the room
// items and drops ask for (ItemRoom). Files:
//   controller.cpp        lifecycle, the touch state machine, drags, camera, events, music
//   controller_press.cpp  what a press on an item does
//   room_change.cpp       doors, stairs and characters walking through doors
//   room_restore.cpp      the room's restore from its save records
//   room_save.cpp         the room's save, and the save keys of items
//
// Main thread only.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "game/audio/audio_script_ref.h"
#include "game/framework/game_events.h"
#include "game/framework/mono_singleton.h"
#include "game/persistence/data_character_in_room.h"
#include "game/rooms/item_room.h"

namespace engine {
class FieldReader;
class Node;
struct RaycastHit2D;
}  // namespace engine

namespace game {

class Item;
class RoomCharacter;
struct DataStatus;

class Controller final : public MonoSingleton<Controller>, public ItemRoom {
public:
    // True while the current room is on its first visit.
    static inline bool openFirstRoom = false;

    // Least horizontal dead zone of the camera follow while an item is dragged.
    static constexpr float kDisMoveCam = 6;
    // Seconds of the camera move when the selection bar opens or closes.
    static constexpr float kTimeMoveCamSelectChar = 0.25f;
    // A door pressed and let go within this many seconds is a tap that leaves the room.
    static constexpr float kDoorTapSeconds = 0.15f;

    // While true, drags do not move the camera.
    bool IsBlockCamera = false;

    // ---- Properties ----
    [[nodiscard]] engine::Camera* Camera() const { return _camera.get(); }
    void SetCamera(engine::Camera* camera) { _camera = camera; }
    [[nodiscard]] const std::string& sceneChange() const { return _sceneChange; }
    void SetSceneChange(std::string scene) { _sceneChange = std::move(scene); }
    [[nodiscard]] float MinXCamera() const { return _minXCamera; }
    [[nodiscard]] float MaxXCamera() const { return _maxXCamera; }
    [[nodiscard]] float MinXItem() const { return _minXItem; }
    [[nodiscard]] float MaxXItem() const { return _maxXItem; }
    [[nodiscard]] const std::vector<engine::Ref<Item>>& items() const { return _items; }
    [[nodiscard]] const std::vector<engine::Ref<Item>>& itemFloors() const { return _itemFloors; }
    // This room's character list in the save block, or nullptr for a scene without one.
    [[nodiscard]] DataCharacterInRoom::List* dataCharacterInRooms() const {
        return _dataCharacterInRooms;
    }
    // The characters restored into the room, in record order.
    [[nodiscard]] const std::vector<engine::Ref<Item>>& characters() const { return _restored; }
    [[nodiscard]] bool selectItem() const { return _selectItem; }
    [[nodiscard]] bool control() const { return _control; }
    void SetControl(bool control) { _control = control; }
    [[nodiscard]] Item* itemSelect() const { return _itemSelect.get(); }

    // ---- ItemRoom ----
    [[nodiscard]] Item* floor() const override { return _floor.get(); }
    [[nodiscard]] float minYItem() const override { return _minYItem; }
    [[nodiscard]] bool selectTabChar() const override { return _selectTabChar; }
    void SetSelectItem(bool selectItem) override { _selectItem = selectItem; }
    void CharacterThroughDoor(Item& character) override;
    void ReleaseRacingPlayer() override;
    // Names it after its template and a number no item of the room has yet.
    void AddItem(Item& item, const engine::Template& madeFrom) override;

    // ---- Touches, drags and the camera ----
    // The per-frame touch state machine: a press, or a release, then the active drag mode.
    void OnTouchScreen();
    void DragItem();
    void DragSelectionCharacter();
    void DragCamera();
    // Moves the camera unless IsBlockCamera.
    void SetCameraPosition(float x, float y, float z);

    // ---- Switching, music and room changes ----
    // A tap switches an item.
    void OnOffItem(Item& item);
    // Shows a switchable item's restored state.
    void InitItemOnOff(Item& item);
    // Leaves for sceneChange, in the House behind the stairs lock; ads is the lock badge to
    // refresh after the reward, or nullptr.
    void ChangeRoom(engine::Node* ads);
    // Saves the room and loads sceneChange.
    void GotoRoomChange();
    // Releases the item waiting in the vending machine once its unlock was watched.
    void UnlockSuccessVending();
    void RemoveOldMusic();

    // ---- Restore (room_restore.cpp) ----
    // This room's character list in the save block, or nullptr.
    [[nodiscard]] static DataCharacterInRoom::List* GetListDataCharacterInRoom(
        const std::string& sceneName);
    void InitRoomFromData();
    void InitItem();
    void InitCharacter();
    void InitDataCamera();
    // Lays out the depth of the whole room (also on EventSortItem).
    void SortItem();

    // ---- Save (room_save.cpp) ----
    // Writes the room (also on EventSaveDataRoom).
    void SaveDataRoom();
    void SaveDataCharacter();
    void SaveDataItem();
    void SaveDataCamera();
    // An item's save key: the scene name followed by its node name; and back.
    [[nodiscard]] std::string ItemNameSave(const std::string& nameItem) const;
    [[nodiscard]] std::string GetItemName(const std::string& nameItem) const;
    // The node name of an item made from a template while the room played: the template's
    // name, the mark and a number ("characters/garment#2"); the restore makes it again from that.
    [[nodiscard]] std::string MadeItemName(const std::string& templateName) const;
    static constexpr char kMadeItemMark = '#';

protected:
    [[nodiscard]] bool _keepAcrossScenes() const override { return false; }
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    friend void ReadControllerFields(Controller& self, const engine::FieldReader& in);

    // ---- Touches ----
    [[nodiscard]] bool IsPointerOverUI() const;
    [[nodiscard]] engine::Vec3 TouchWorldPoint() const;
    [[nodiscard]] double Now() const;
    // The press; false when it ends the frame.
    bool Press();
    // What the press does to the item under the finger; false when it ends the frame.
    bool PressItem(Item& pressed, engine::Node& collider, engine::Vec3 touch);
    // By the pressed item's kind; false when the press ends there.
    bool PressByType(Item& pressed);
    void PressCharacter(Item& character);
    // False when the press ends there (a locked garment).
    bool PressGarment(Item& garment);
    // The item waiting in the vending machine: released unless its lock holds.
    void PressVending(Item& waiting);
    void PickUp(Item& picked, engine::Vec3 touch);
    void Release();
    // The emoji button hides and no character is chosen for it.
    void Deselect();
    // Leaves its seat; the seesaw under the seat re-balances.
    static void LeaveSeat(Item& character);

    // ---- Events ----
    void OnCharacterTabSelection(const EventCharacterTabSelection&);
    void OnCharacterTabSelectionEnd(const EventCharacterTabSelectionEnd&);
    void OnSoundRadio(const EventSoundRadio& event);
    void OnSaveDataRoom(const EventSaveDataRoom&) { SaveDataRoom(); }
    void OnSortItem(const EventSortItem&) { SortItem(); }
    void OnChangeSelectItem(const EventChangeSelectItem& event);

    // ---- First frame ----
    void CollectItems();
    void PlayMusicAndLogVisit();

    // ---- Room change (room_change.cpp) ----
    // The character walked through the door and the room is changing: its record joins the
    // target room.
    void RecordDoorCharacterInTarget();
    // The character leaves through the door after its wait; the room changes a second later.
    void LeaveThroughDoor(Item& character);
    // The room change did not happen: touches come back, the loading cover goes, and a character
    // that walked through the door comes back onto the floor.
    void CancelRoomChange();

    // ---- Restore and save helpers ----
    [[nodiscard]] Item* FindItem(const std::string& key) const;
    // Puts an item into the room's lists of items.
    void Register(Item& item);
    // Makes again, from their templates, the items of this room's records that were made while
    // it played.
    void RemakeItems();
    // Puts an item or character into the room floor's list (its container is gone).
    void RestOnFloor(Item& item);
    // The same, down at the floor's landing height.
    void LandOnFloor(Item& item);
    void RestoreCharacter(const CharacterInRoomData& record);
    // The 1 s step of a restored character: its room size, its facing and what it holds.
    void FinishCharacterRestore(Item& character, bool flip, const std::string& handLeft,
                                const std::string& handRight);
    // Brings the room to rest before a save: the restore's delayed steps run now, an item held
    // by the finger drops, and falls and landings end at their end places.
    void SettleForSave();
    void RememberItemFlags();

    // ---- Designer fields ----
    engine::Ref<Item> _floor;
    engine::Ref<engine::Camera> _camera;
    engine::Template _characterInRoomTemplate;
    std::string _sceneChange;
    float _smoothDrag = 0.5f;
    float _minXCamera = 0;
    float _maxXCamera = 0;
    float _minXItem = 0;
    float _maxXItem = 0;
    float _minYItem = 0;
    engine::Ref<engine::Node> _selectionChar;
    std::vector<engine::Ref<Item>> _subCharacters;

    // ---- Run time ----
    std::string _sceneName;
    std::vector<engine::Ref<Item>> _items;
    std::vector<engine::Ref<Item>> _itemFloors;
    std::map<std::string, engine::Ref<Item>> _itemsDict;
    // The save key and flags of each item of _items, in the same order, kept after it is gone.
    struct ItemFlags {
        std::string key;
        std::shared_ptr<DataStatus> status;
    };
    std::vector<ItemFlags> _itemFlags;
    DataCharacterInRoom::List* _dataCharacterInRooms = nullptr;
    std::vector<engine::Ref<Item>> _restored;
    engine::Vec3 _origin;
    engine::Vec3 _dif;
    engine::Vec3 _offset;
    engine::Vec3 _offsetChar;
    bool _drag = false;
    bool _selectItem = false;
    bool _selectTabChar = false;
    bool _control = false;
    engine::Ref<Item> _itemSelect;
    float _disClick = kDisMoveCam;
    engine::Tween t;  // the camera move of the selection bar
    AudioScriptRef _bgm;
    bool _isChangeScene = false;
    double _time = 0;
    float _posYClick = 0;
    // The restore's delayed steps still to run.
    std::vector<engine::Tween> _pendingRestores;
    // A character gone through a door while the room change waits (on the stairs reward).
    engine::Ref<Item> _characterThroughDoor;
    bool _awaitingStairsReward = false;
    bool _leaving = false;  // the next scene is loading
};

void ReadControllerFields(Controller& self, const engine::FieldReader& in);

}  // namespace game
