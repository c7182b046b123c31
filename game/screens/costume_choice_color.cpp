/*
 * Slides a palette of colour swatches in when the costume in question can be recoloured and out
 * when it cannot. A tab change or a grid rebuild asks the preview what it wears in _curType, while
 * a player's pick is judged from the event itself. _shown holds the state last asked for, so
 * repeated requests do not restart the slide, and one tween does all the moving.
 */
#include "game/screens/costume_choice_color.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/characters/character_skin.h"
#include "game/characters/costume.h"
#include "game/characters/costume_manager.h"
#include "game/framework/static_bus.h"
#include "game/screens/costume_color.h"

namespace game {

void CostumeChoiceColor::Awake() {
    // Starts at the hidden position to match _shown being false; only x changes, the height from
    // the scene is kept.
    if (_containerRect)
        _containerRect->SetAnchoredPosition({_rectXHide, _containerRect->anchoredPosition().y});
    StaticBus<EventCostumeChoiceItem>::Subscribe<&CostumeChoiceColor::OnItem>(*this);
    StaticBus<EventCostumeChoiceItemNone>::Subscribe<&CostumeChoiceColor::OnItemNone>(*this);
    StaticBus<EventCostumeChoiceTabItem>::Subscribe<&CostumeChoiceColor::OnTabItem>(*this);
}

void CostumeChoiceColor::Start() {
    MakeSwatches();
}

void CostumeChoiceColor::MakeSwatches() {
    // Both Start and Show call this, and whichever comes first with a root and a valid template
    // makes the swatches. If either is missing the flag stays false, so a later Show tries again.
    if (_swatchesMade || !_itemRoot || !_itemTemplate.valid()) return;
    _swatchesMade = true;
    auto& scenes = world().System<engine::SceneManager>();
    // At least one column, because the count is a divisor below.
    const int columns = std::max(1, _columns);
    int placed = 0;
    for (const engine::Color& color : CostumeManager::colors()) {
        engine::Node* made = scenes.Instantiate(_itemTemplate, _itemRoot.get(), false);
        CostumeColor* swatch = made ? made->GetComponent<CostumeColor>() : nullptr;
        // A swatch that could not be made does not advance placed, so the next one takes its cell
        // and the grid has no gap.
        if (!swatch) continue;
        swatch->SetColor(color);
        auto& rect = engine::RectTransform::Require(*made);
        // Anchored to the top left corner, so positions run right and down from there. With a cell
        // size of 100 and 4 columns, the swatch with placed 5 falls in column 1 of row 1, at x 150
        // and y -150; the added half puts it at the middle of the cell.
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({0, 1});
        rect.SetAnchoredPosition({_cellSize * (static_cast<float>(placed % columns) + 0.5f),
                                  -_cellSize * (static_cast<float>(placed / columns) + 0.5f)});
        ++placed;
    }
}

void CostumeChoiceColor::OnDestroy() {
    StaticBus<EventCostumeChoiceItem>::Unsubscribe<&CostumeChoiceColor::OnItem>(*this);
    StaticBus<EventCostumeChoiceItemNone>::Unsubscribe<&CostumeChoiceColor::OnItemNone>(*this);
    StaticBus<EventCostumeChoiceTabItem>::Unsubscribe<&CostumeChoiceColor::OnTabItem>(*this);
    _tween.Kill();
}

void CostumeChoiceColor::Show() {
    if (_shown) return;
    _shown = true;
    MakeSwatches();
    MoveTo(_rectXShow);
}

void CostumeChoiceColor::Hide() {
    if (!_shown) return;
    _shown = false;
    MoveTo(_rectXHide);
}

void CostumeChoiceColor::MoveTo(float x) {
    // Ends a slide still under way, so a Hide soon after a Show turns the panel round from where
    // it is.
    _tween.Kill();
    if (!_containerRect) return;
    _tween = engine::Tweens::AnchorPosX(*_containerRect, x, _duration)
                 .SetEase(engine::Ease::OutQuad)
                 .SetUpdate(true);
}

// Wearing nothing of the current type, or having no preview, counts as not recolourable and hides
// the palette.
void CostumeChoiceColor::FollowPreview() {
    const CharacterSkin* preview = _character.get();
    const Costume* worn = preview ? preview->GetCostume(_curType) : nullptr;
    if (worn && worn->isChangeColor())
        Show();
    else
        Hide();
}

void CostumeChoiceColor::OnItem(const EventCostumeChoiceItem& event) {
    const Costume* costume = event.costume.get();
    if (!costume) return;
    // A player's pick is decided from the event alone, so the result does not depend on whether
    // the preview has handled the same event yet. Taking a costume off hides the palette even if
    // it could be recoloured.
    if (!event.isConstruct) {
        if (event.isEquip && costume->isChangeColor())
            Show();
        else
            Hide();
        return;
    }
    // The grid being built for a new opening: the palette follows the newly dressed preview.
    if (costume->type() == _curType) FollowPreview();
}

void CostumeChoiceColor::OnItemNone(const EventCostumeChoiceItemNone& event) {
    // Clearing some other type leaves the palette as it is.
    if (event.costumeType == _curType) Hide();
}

void CostumeChoiceColor::OnTabItem(const EventCostumeChoiceTabItem& event) {
    // The type has to change first, since FollowPreview looks up the worn costume by it.
    _curType = event.costumeType;
    FollowPreview();
}

void CostumeChoiceColor::ReadFields(CostumeChoiceColor& self, const engine::FieldReader& in) {
    in("itemRoot", self._itemRoot);
    in("containerRect", self._containerRect);
    in("itemTemplate", self._itemTemplate);
    in("duration", self._duration);
    in("rectXShow", self._rectXShow);
    in("rectXHide", self._rectXHide);
    in("character", self._character);
    in("columns", self._columns);
    in("cellSize", self._cellSize);
}

REGISTER_COMPONENT(CostumeChoiceColor, &CostumeChoiceColor::ReadFields);

}  // namespace game
