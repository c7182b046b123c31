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
    if (btnBack) _backToken = btnBack->onClick.Add([this] { OnBack(); });
}

void CostumeChoiceItemManager::Start() {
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
    if (engine::Button* back = btnBack.get()) back->onClick.Remove(_backToken);
}

void CostumeChoiceItemManager::CreateItems() {
    if (!_items.empty() || !_itemsNone.empty() || !_itemRoot) return;
    auto& scenes = world().System<engine::SceneManager>();
    engine::Node* root = &_itemRoot->node();
    if (_itemNoneTemplate.valid()) {
        for (CostumeType type : CostumeTypeHelper::types) {
            if (type == CostumeType::Unset || !CostumeTypeHelper::IsNone(type)) continue;
            engine::Node* made = scenes.Instantiate(_itemNoneTemplate, root, false);
            auto* none = made ? made->GetComponent<CostumeChoiceItemNone>() : nullptr;
            if (!none) continue;
            none->Construct(type);
            made->SetActive(false);
            _itemsNone.emplace_back(none);
        }
    }
    if (_itemTemplate.valid()) {
        for (const engine::Ref<Costume>& costume : CostumeManager::costumes()) {
            if (!costume) continue;
            engine::Node* made = scenes.Instantiate(_itemTemplate, root, false);
            auto* item = made ? made->GetComponent<CostumeChoiceItem>() : nullptr;
            if (!item) continue;
            item->Construct(*costume);
            made->SetActive(false);
            _items.emplace_back(item);
        }
    }
    // A tab chosen before the buttons existed: its buttons come up now.
    if (_openType != CostumeType::Unset) OnTabItem({_openType});
}

void CostumeChoiceItemManager::Construct() {
    CreateItems();
    for (const engine::Ref<CostumeChoiceItem>& item : _items) {
        if (!item) continue;
        item->SetLockMarkers();
        item->SetInteractable(true);
    }
    const CharacterSkin* preview = _character.get();
    for (CostumeType type : CostumeTypeHelper::types) {
        Costume* worn = preview ? preview->GetCostume(type) : nullptr;
        if (worn)
            StaticBus<EventCostumeChoiceItem>::Post({engine::Ref<Costume>(worn), true, true});
        else
            StaticBus<EventCostumeChoiceItemNone>::Post({type});
    }
}

void CostumeChoiceItemManager::OnTabItem(const EventCostumeChoiceTabItem& event) {
    _openType = event.costumeType;
    for (const engine::Ref<CostumeChoiceItemNone>& none : _itemsNone)
        if (none) none->OnTabItem(_openType);
    for (const engine::Ref<CostumeChoiceItem>& item : _items)
        if (item) item->OnTabItem(_openType);
    LayOut();
}

void CostumeChoiceItemManager::OnConfirm(const EventCostumeChoiceItemConfirm& event) {
    const Costume* worn = event.costume.get();
    if (!worn) return;
    for (const engine::Ref<CostumeChoiceItemNone>& none : _itemsNone)
        if (none) none->OnConfirm(worn->type());
    for (const engine::Ref<CostumeChoiceItem>& item : _items)
        if (item) item->OnConfirm(*worn);
}

void CostumeChoiceItemManager::OnUnconfirm(const EventCostumeChoiceItemUnconfirm& event) {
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
    if (!content || _columns < 1) return;
    int placed = 0;
    auto place = [&](engine::Node& button) {
        auto& rect = engine::RectTransform::Require(button);
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({0, 1});
        rect.SetSizeDelta({_cellSize, _cellSize});
        const int column = placed % _columns;
        const int row = placed / _columns;
        rect.SetAnchoredPosition({_padding + _cellSize * (static_cast<float>(column) + 0.5f),
                                  -_padding - _cellSize * (static_cast<float>(row) + 0.5f)});
        ++placed;
    };
    for (const engine::Ref<CostumeChoiceItemNone>& none : _itemsNone)
        if (none && none->costumeType() == _openType) place(none->node());
    for (const engine::Ref<CostumeChoiceItem>& item : _items)
        if (item && item->costume() && item->costume()->type() == _openType) place(item->node());
    const int rows = (placed + _columns - 1) / _columns;
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                       _padding * 2 + _cellSize * static_cast<float>(rows));
}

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
