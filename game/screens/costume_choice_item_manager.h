#pragma once
// The grid of the dress-up screen: one button per catalogue costume and one "wear nothing"
// button per type that allows it, made once per scene (a few a frame, from the first
// construction or first frame on) and reused. It lays out the buttons of the
// open type in rows and hands every button what the preview wears, which tab is open and when
// locks changed: buttons sleep while hidden, the manager stays awake on the screen's root.
//
//   {"type": "CostumeChoiceItemManager", "itemRoot": "@Grid/Viewport/Content/RectTransform",
//    "character": "@Panel/Preview/CharacterSkin", "itemTemplate": "screens/dress_up_item",
//    "itemNoneTemplate": "screens/dress_up_item_none", "btnBack": "@Panel/Back/Button",
//    "columns": 3, "cellSize": 150, "padding": 12}

#include <vector>

#include "engine/core/frame_task.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/scene/template.h"
#include "game/framework/game_events.h"
#include "game/framework/mono_cached.h"
#include "game/persistence/costume_type.h"

namespace engine {
class Button;
class FieldReader;
class RectTransform;
}  // namespace engine

namespace game {

class CharacterSkin;
class CostumeChoiceItem;
class CostumeChoiceItemNone;

class CostumeChoiceItemManager final : public MonoCached {
public:
    static constexpr int kButtonsPerFrame = 16;

    // Makes the buttons the first time, refreshes their locks, and tells every type's buttons
    // what the preview wears (or that it wears nothing of the type).
    void Construct();

    [[nodiscard]] const std::vector<engine::Ref<CostumeChoiceItem>>& items() const {
        return _items;
    }
    [[nodiscard]] const std::vector<engine::Ref<CostumeChoiceItemNone>>& itemsNone() const {
        return _itemsNone;
    }

    static void ReadFields(CostumeChoiceItemManager& self, const engine::FieldReader& in);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Starts making the buttons, a few each frame, once.
    void CreateItems();
    engine::FrameTask MakeButtons();
    // A button just made takes the preview's look and the open tab at once.
    void Adopt(CostumeChoiceItem& item);
    void Adopt(CostumeChoiceItemNone& none);
    void OnTabItem(const EventCostumeChoiceTabItem& event);
    void OnConfirm(const EventCostumeChoiceItemConfirm& event);
    void OnUnconfirm(const EventCostumeChoiceItemUnconfirm& event);
    void OnItemUpdate(const EventCostumeChoiceItemUpdate&);
    void OnBack();
    // Places the open type's buttons in rows from the top of the grid and sizes it to them.
    void LayOut();

    engine::Ref<engine::RectTransform> _itemRoot;
    engine::Ref<CharacterSkin> _character;
    engine::Template _itemTemplate;
    engine::Template _itemNoneTemplate;
    engine::Ref<engine::Button> btnBack;
    int _columns = 3;
    float _cellSize = 150;
    float _padding = 12;

    std::vector<engine::Ref<CostumeChoiceItem>> _items;
    std::vector<engine::Ref<CostumeChoiceItemNone>> _itemsNone;
    CostumeType _openType = CostumeType::Unset;
    bool _creating = false;
    engine::SignalToken _backToken = 0;
};

}  // namespace game
