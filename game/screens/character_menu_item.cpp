/*
 * Keeps a group of tabs in step without any tab knowing the others. A press posts two events, one
 * that names the row to show and one that carries the tab's index. Each started tab hears the
 * second, the pressed one included, and grows or shrinks by comparing that index with its own.
 * CharacterMenu posts the same event to choose a tab without a press.
 */
#include "game/screens/character_menu_item.h"

#include "engine/core/node.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/framework/static_bus.h"

namespace game {

void CharacterMenuItem::Awake() {
    if (engine::Button* button = _button.get()) {
        // The button is remembered apart from _button so that the token is removed from the one it
        // came from.
        _subscribed = button;
        _clickToken = button->onClick.Add([this] { OnItemClick(); });
    }
}

void CharacterMenuItem::Start() {
    // The width is taken once, before any growth, and Resize always multiplies this value. A tab
    // 100 wide goes to 120 and back to 100, however often it is chosen.
    if (_rectTransform) _firstSizeDeltaX = _rectTransform->sizeDelta().x;
    if (objectTrans) originalTexture = objectTrans->sprite();
    _started = true;
    StaticBus<EventCharacterMenuItemClick>::Subscribe<&CharacterMenuItem::OnMenuItemClick>(*this);
}

void CharacterMenuItem::OnDestroy() {
    // A tab destroyed before Start never subscribed to the bus, so there is nothing to undo.
    if (_started)
        StaticBus<EventCharacterMenuItemClick>::Unsubscribe<&CharacterMenuItem::OnMenuItemClick>(
            *this);
    if (engine::Button* button = _subscribed.get()) button->onClick.Remove(_clickToken);
    _tweenWidth.Kill();
    _tweenIcon.Kill();
}

void CharacterMenuItem::OnItemClick() {
    // Tab 3 posts {2, true} and tab 2 posts {2, false}, so only the flag tells the two apart.
    const bool user = _index == kUserCharacters;
    // The player's own row is filed under the adult size.
    StaticBus<EventCharacterTabSelection>::Post({user ? 2 : _index, user});
    StaticBus<EventCharacterMenuItemClick>::Post({_index});
}

void CharacterMenuItem::OnMenuItemClick(const EventCharacterMenuItemClick& event) {
    if (event.Index == _index) {
        _isClicked = true;
        Resize(kGrowth);
        if (objectTrans && !textureChange.empty()) objectTrans->SetSprite(textureChange);
    } else if (_isClicked) {
        // Only the tab chosen before gets here, so the others start no needless tween.
        _isClicked = false;
        Resize(1);
        if (objectTrans) objectTrans->SetSprite(originalTexture);
    }
}

void CharacterMenuItem::Resize(float growth) {
    // A shrink may begin while the growth still runs, and two tweens must not drive the same size.
    _tweenWidth.Kill();
    _tweenIcon.Kill();
    if (_rectTransform)
        _tweenWidth =
            engine::Tweens::SizeDeltaX(*_rectTransform, _firstSizeDeltaX * growth, kGrowSeconds)
                .SetUpdate(true);
    if (objectTrans)
        _tweenIcon =
            engine::Tweens::Scale(objectTrans->node(), growth, kGrowSeconds).SetUpdate(true);
}

void CharacterMenuItem::ReadFields(CharacterMenuItem& self, const engine::FieldReader& in) {
    in("rectTransform", self._rectTransform);
    in("objectTrans", self.objectTrans);
    in("textureChange", self.textureChange);
    in("button", self._button);
    in("index", self._index);
}

REGISTER_COMPONENT(CharacterMenuItem, &CharacterMenuItem::ReadFields);

}  // namespace game
