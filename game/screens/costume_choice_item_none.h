#pragma once
// The grid button for wearing nothing of one costume type: marked while the preview wears
// nothing of it, and a tap takes the type off.
//
//   {"type": "CostumeChoiceItemNone", "objRender": "@Render", "objBGNormal": "@Render/Normal",
//    "objBGSelected": "@Render/Selected", "imgIcon": "@Render/Icon/Image",
//    "deactiveColor": "#d8d0ec", "easeShow": "OutBack"}
//
// The item manager hands it what the preview wears and which tab is open.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_handlers.h"
#include "game/framework/mono_cached.h"
#include "game/persistence/costume_type.h"

namespace engine {
class FieldReader;
class Image;
class Node;
}  // namespace engine

namespace game {

class CostumeChoiceItemNone final : public MonoCached, public engine::PointerClickHandler {
public:
    static constexpr float kShowSeconds = 0.5f;
    static constexpr float kHideSeconds = 0.2f;

    void Construct(CostumeType type);
    [[nodiscard]] CostumeType costumeType() const { return _costumeType; }
    [[nodiscard]] bool isMarked() const;
    void Show();
    void Hide();
    // The preview now wears a costume of this type (marks off), or nothing of it (marks on).
    void OnConfirm(CostumeType type);
    void OnUnconfirm(CostumeType type);
    void OnTabItem(CostumeType type);

    void OnPointerClick(const engine::PointerEventData& data) override;

    static void ReadFields(CostumeChoiceItemNone& self, const engine::FieldReader& in);

protected:
    void OnDestroy() override;

private:
    void SetMarked(bool marked);

    CostumeType _costumeType = CostumeType::Unset;
    engine::Ref<engine::Node> _objRender;
    engine::Ref<engine::Node> _objBGNormal;
    engine::Ref<engine::Node> _objBGSelected;
    engine::Ref<engine::Image> _imgIcon;
    engine::Color _deactiveColor{0.85f, 0.82f, 0.93f, 1};
    engine::Ease _easeShow = engine::Ease::OutBack;
    engine::Tween _tween;
};

}  // namespace game
