#pragma once
// The colour palette of the dress-up screen: a strip that slides in while the preview wears a
// recolourable costume of the type being dressed, and out otherwise.
//
//   {"type": "CostumeChoiceColor", "itemRoot": "@Palette/Strip", "containerRect":
//    "@Palette/RectTransform", "itemTemplate": "screens/dress_up_color", "duration": 0.3,
//    "rectXShow": -90, "rectXHide": 120, "character": "@Panel/Preview/CharacterSkin",
//    "columns": 2, "cellSize": 80}
//
// The strip is put out of sight when the palette is created, so where it sits never depends on
// which first frame runs first; the swatches are made on its first frame or first showing, once
// the catalogue is awake.

#include "engine/core/object.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "game/framework/game_events.h"
#include "game/framework/mono_cached.h"
#include "game/persistence/costume_type.h"

namespace engine {
class FieldReader;
class Node;
class RectTransform;
}  // namespace engine

namespace game {

class CharacterSkin;

class CostumeChoiceColor final : public MonoCached {
public:
    void Show();
    void Hide();
    [[nodiscard]] bool isShown() const { return _shown; }

    static void ReadFields(CostumeChoiceColor& self, const engine::FieldReader& in);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void MakeSwatches();
    void OnItem(const EventCostumeChoiceItem& event);
    void OnItemNone(const EventCostumeChoiceItemNone& event);
    void OnTabItem(const EventCostumeChoiceTabItem& event);
    void MoveTo(float x);
    // Shows exactly when the preview wears a recolourable costume of the current type.
    void FollowPreview();

    engine::Ref<engine::Node> _itemRoot;
    engine::Ref<engine::RectTransform> _containerRect;
    engine::Template _itemTemplate;
    float _duration = 0.3f;
    float _rectXShow = 0;
    float _rectXHide = 200;
    // The swatches sit in rows of this many, one cell apart, from the strip's top left.
    int _columns = 2;
    float _cellSize = 80;
    engine::Ref<CharacterSkin> _character;
    CostumeType _curType = CostumeType::Unset;
    engine::Tween _tween;
    bool _shown = false;
    bool _swatchesMade = false;
};

}  // namespace game
