/*
 * Builds the grid's buttons in a task spread over frames, keeps them in two lists and passes bus
 * events on to both. The open type, stored when a tab event arrives, decides which buttons show
 * and get a cell. What is worn reaches the buttons through confirm and unconfirm events. Such
 * events can arrive while the lists are still filling, so Adopt brings each new button up to date
 * from the preview and the stored type. Subscriptions last from Awake to OnDestroy and must stay
 * in matching pairs.
 */
#include "game/screens/costume_choice_item_manager.h"

#include "engine/core/node.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/characters/character_skin.h"
#include "game/characters/costume.h"
#include "game/characters/costume_manager.h"
#include "game/characters/costume_type_helper.h"
#include "game/framework/static_bus.h"
#include "game/screens/costume_choice_item.h"
#include "game/screens/costume_choice_item_none.h"
#include "game/sdk/remote_config.h"
#include "game/sdk/vantle_ads_sdk.h"

namespace game {

void CostumeChoiceItemManager::Awake() {
    StaticBus<EventCostumeChoiceTabItem>::Subscribe<&CostumeChoiceItemManager::OnTabItem>(*this);
    StaticBus<EventCostumeChoiceItemConfirm>::Subscribe<&CostumeChoiceItemManager::OnConfirm>(
        *this);
    StaticBus<EventCostumeChoiceItemUnconfirm>::Subscribe<&CostumeChoiceItemManager::OnUnconfirm>(
        *this);
    StaticBus<EventCostumeChoiceItemUpdate>::Subscribe<&CostumeChoiceItemManager::OnItemUpdate>(
        *this);
    // The handler captures `this`, so the token is kept for OnDestroy to remove it.
    if (btnBack) _backToken = btnBack->onClick.Add([this] { OnBack(); });
}

void CostumeChoiceItemManager::Start() {
    // Does nothing if Construct has already started the work.
    CreateItems();
}

void CostumeChoiceItemManager::OnDestroy() {
    StaticBus<EventCostumeChoiceTabItem>::Unsubscribe<&CostumeChoiceItemManager::OnTabItem>(*this);
    StaticBus<EventCostumeChoiceItemConfirm>::Unsubscribe<&CostumeChoiceItemManager::OnConfirm>(
        *this);
    StaticBus<EventCostumeChoiceItemUnconfirm>::Unsubscribe<&CostumeChoiceItemManager::OnUnconfirm>(
        *this);
    StaticBus<EventCostumeChoiceItemUpdate>::Unsubscribe<&CostumeChoiceItemManager::OnItemUpdate>(
        *this);
    // The back button may be destroyed before the manager, so it is looked up again before its
    // handler is removed.
    if (engine::Button* back = btnBack.get()) back->onClick.Remove(_backToken);
}

void CostumeChoiceItemManager::CreateItems() {
    // The flag is not cleared again, so the buttons are made once. Without a root it stays unset,
    // and a later call can still start the work.
    if (_creating || !_itemRoot) return;
    _creating = true;
    StartTask(MakeButtons());
}

// Makes the "wear nothing" buttons first and the costume buttons after them. The task can pause
// between any two buttons, so each one is complete, listed and adopted before the pause.
engine::FrameTask CostumeChoiceItemManager::MakeButtons() {
    auto& scenes = world().System<engine::SceneManager>();
    int madeThisFrame = 0;
    // A few a frame, so a screen opening on its first frame never stalls on the whole grid.
    auto pace = [&]() -> bool {
        // Counts attempts across both loops and asks for a pause at every sixteenth. With 40
        // buttons the pauses come after 16 and 32, and the last 8 are made in the third frame. The
        // counter lives in the coroutine's frame, so it survives the pauses.
        if (++madeThisFrame < kButtonsPerFrame) return false;
        madeThisFrame = 0;
        return true;
    };
    if (_itemNoneTemplate.valid()) {
        for (CostumeType type : CostumeTypeHelper::types) {
            if (type == CostumeType::Unset || !CostumeTypeHelper::IsNone(type)) continue;
            engine::Node* made = scenes.Instantiate(_itemNoneTemplate, &_itemRoot->node(), false);
            if (auto* none = made ? made->GetComponent<CostumeChoiceItemNone>() : nullptr) {
                none->Construct(type);
                // Switched off before Adopt, which wakes the button again only if its type is
                // open.
                made->SetActive(false);
                _itemsNone.emplace_back(none);
                Adopt(*none);
            }
            if (pace()) co_await engine::NextFrame{};
        }
    }
    // Without a costume template the grid consists of the "wear nothing" buttons alone.
    if (!_itemTemplate.valid()) co_return;
    // The catalogue's list is copied: it may be reordered while the buttons are being made.
    const CostumeManager::Costumes costumes = CostumeManager::costumes();
    for (const engine::Ref<Costume>& costume : costumes) {
        if (!costume) continue;
        engine::Node* made = scenes.Instantiate(_itemTemplate, &_itemRoot->node(), false);
        if (auto* item = made ? made->GetComponent<CostumeChoiceItem>() : nullptr) {
            item->Construct(*costume);
            made->SetActive(false);
            // Listed before Adopt, because the layout run from there walks this list and would
            // otherwise leave out the new button.
            _items.emplace_back(item);
            Adopt(*item);
        }
        if (pace()) co_await engine::NextFrame{};
    }
}

// Needs a constructed item, as its costume is read without a check. The mark is set only if the
// preview wears this very costume. A button of another type stays asleep and costs no layout.
void CostumeChoiceItemManager::Adopt(CostumeChoiceItem& item) {
    const Costume& costume = *item.costume();
    const CharacterSkin* preview = _character.get();
    if (preview && preview->costumeDict().Get(costume.type()) == &costume) item.OnConfirm(costume);
    if (costume.type() != _openType) return;
    item.OnTabItem(_openType);
    LayOut();
}

void CostumeChoiceItemManager::Adopt(CostumeChoiceItemNone& none) {
    const CharacterSkin* preview = _character.get();
    // Marked only if there is a preview and it wears nothing of the type; without a preview the
    // button keeps the unmarked look from its own Construct.
    if (preview && !preview->costumeDict().Get(none.costumeType()))
        none.OnUnconfirm(none.costumeType());
    if (none.costumeType() != _openType) return;
    none.OnTabItem(_openType);
    LayOut();
}

void CostumeChoiceItemManager::Construct() {
    // On the first call this only starts the task, so the loop below reaches the buttons made so
    // far. Later ones read their locks as they are constructed and shown.
    CreateItems();
    for (const engine::Ref<CostumeChoiceItem>& item : _items) {
        if (!item) continue;
        item->SetLockMarkers();
        item->SetInteractable(true);
    }
    const CharacterSkin* preview = _character.get();
    for (CostumeType type : CostumeTypeHelper::types) {
        if (type == CostumeType::Unset) continue;
        // Without a preview each type is announced as bare. These posts do not touch the buttons
        // directly; their marks change with the confirm and unconfirm events.
        Costume* worn = preview ? preview->costumeDict().Get(type) : nullptr;
        if (worn)
            StaticBus<EventCostumeChoiceItem>::Post({engine::Ref<Costume>(worn), true, true});
        else
            StaticBus<EventCostumeChoiceItemNone>::Post({type});
    }
}

void CostumeChoiceItemManager::OnTabItem(const EventCostumeChoiceTabItem& event) {
    // Stored before anything else, since the layout below and any button adopted later go by it.
    _openType = event.costumeType;
    for (const engine::Ref<CostumeChoiceItemNone>& none : _itemsNone)
        if (none) none->OnTabItem(_openType);
    for (const engine::Ref<CostumeChoiceItem>& item : _items)
        if (item) item->OnTabItem(_openType);
    LayOut();
}

// Each button gets the news and filters by type itself. The "wear nothing" button of the type
// loses its mark, and the costume buttons compare themselves with the worn one.
void CostumeChoiceItemManager::OnConfirm(const EventCostumeChoiceItemConfirm& event) {
    const Costume* worn = event.costume.get();
    if (!worn) return;
    for (const engine::Ref<CostumeChoiceItemNone>& none : _itemsNone)
        if (none) none->OnConfirm(worn->type());
    for (const engine::Ref<CostumeChoiceItem>& item : _items)
        if (item) item->OnConfirm(*worn);
}

void CostumeChoiceItemManager::OnUnconfirm(const EventCostumeChoiceItemUnconfirm& event) {
    // The "wear nothing" buttons go first. A default costume in the second loop asks to be put on
    // again, and if a confirmation comes straight back, it clears their mark rather than being
    // overwritten by it.
    for (const engine::Ref<CostumeChoiceItemNone>& none : _itemsNone)
        if (none) none->OnUnconfirm(event.costumeType);
    for (const engine::Ref<CostumeChoiceItem>& item : _items)
        if (item) item->OnUnconfirm(event.costumeType);
}

void CostumeChoiceItemManager::OnItemUpdate(const EventCostumeChoiceItemUpdate&) {
    for (const engine::Ref<CostumeChoiceItem>& item : _items)
        if (item) item->SetLockMarkers();
}

void CostumeChoiceItemManager::LayOut() {
    engine::RectTransform* content = _itemRoot.get();
    // Fewer than one column would make the divisions below meaningless, or divide by zero, so the
    // grid is then left as it is.
    if (!content || _columns < 1) return;
    int placed = 0;
    auto place = [&](engine::Node& button) {
        auto& rect = engine::RectTransform::Require(button);
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({0, 1});
        rect.SetSizeDelta({_cellSize, _cellSize});
        const int column = placed % _columns;
        const int row = placed / _columns;
        // Measured from the top left corner, with y falling downwards and the half cell leading to
        // the cell's middle. With 3 columns, cells of 150 and padding of 12, the fifth button has
        // placed = 4, so column 1 and row 1, and lands at (237, -237).
        rect.SetAnchoredPosition({_padding + _cellSize * (static_cast<float>(column) + 0.5f),
                                  -_padding - _cellSize * (static_cast<float>(row) + 0.5f)});
        ++placed;
    };
    // Both loops share the counter, so a "wear nothing" button takes the first cell and the
    // costumes follow in list order without gaps.
    for (const engine::Ref<CostumeChoiceItemNone>& none : _itemsNone)
        if (none && none->costumeType() == _openType) place(none->node());
    for (const engine::Ref<CostumeChoiceItem>& item : _items)
        if (item && item->costume() && item->costume()->type() == _openType) place(item->node());
    // Rounds up, so a part-filled row counts in full: 7 buttons in 3 columns give 9 / 3 = 3 rows,
    // a height of 24 + 450 = 474 at the default sizes. With no buttons the rows are 0 and only the
    // padding of 24 is left.
    const int rows = (placed + _columns - 1) / _columns;
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                       _padding * 2 + _cellSize * static_cast<float>(rows));
}

// Only adds an advertisement to the press, and only while the remote setting allows it; leaving
// the screen is not done here.
void CostumeChoiceItemManager::OnBack() {
    if (RemoteConfig::CONFIG.adsInterConfig.isShowBtnBackCustomChar)
        VantleAdsSdk::ShowInterstitial("Btn_Back_Custom_Char_Screen", {});
}

void CostumeChoiceItemManager::ReadFields(CostumeChoiceItemManager& self,
                                          const engine::FieldReader& in) {
    in("itemRoot", self._itemRoot);
    in("character", self._character);
    in("itemTemplate", self._itemTemplate);
    in("itemNoneTemplate", self._itemNoneTemplate);
    in("btnBack", self.btnBack);
    in("columns", self._columns);
    in("cellSize", self._cellSize);
    in("padding", self._padding);
}

REGISTER_COMPONENT(CostumeChoiceItemManager, &CostumeChoiceItemManager::ReadFields);

}  // namespace game
