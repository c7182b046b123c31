#pragma once
// One costume button of the dress-up grid: its icon (the costume's "icon" picture, fitted
// inside "root"), a normal and a selected frame, the
// recolorable marker and the advertisement lock badge. A tap puts the costume on or takes it off
// (a locked one first asks for a rewarded advertisement); holding it starts dragging its icon
// onto the preview. Made by CostumeChoiceItemManager from its template:
//
//   {"type": "CostumeChoiceItem", "root": "@Render/Icon", "objBGNormal": "@Render/Normal",
//    "objBGSelected": "@Render/Selected", "objUnlockAd": "@Render/Lock",
//    "objRender": "@Render", "objColor": "@Render/Palette", "easeShow": "OutBack"}
//
// The item manager hands it what the preview wears and which tab is open (buttons sleep while
// hidden, so they subscribe to nothing themselves). Drags that are not a costume drag go on to
// the grid's scroll view, so the grid scrolls from a button too.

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
class ScrollRect;
}  // namespace engine

namespace game {

class Costume;

class CostumeChoiceItem final : public MonoCached,
                                public engine::PointerClickHandler,
                                public engine::PointerDownHandler,
                                public engine::PointerUpHandler,
                                public engine::BeginDragHandler,
                                public engine::DragHandler,
                                public engine::EndDragHandler {
public:
    static constexpr engine::Color s_iconBodySelectedColor{0.6784f, 0.6392f, 0.9254f, 1};
    static constexpr float kHoldSeconds = 0.2f;
    static constexpr float kShowSeconds = 0.3f;
    static constexpr float kHideSeconds = 0.2f;

    void Construct(Costume& costume);
    [[nodiscard]] Costume* costume() const { return _costume.get(); }
    [[nodiscard]] bool isSelected() const;
    // Shows the recolorable marker and the lock badge as the costume's record says.
    void SetLockMarkers();
    void SetInteractable(bool interactable) { _interactable = interactable; }
    void Show();
    void Hide();
    // The preview now wears `worn` of its type (another type's costume changes nothing).
    void OnConfirm(const Costume& worn);
    // The preview now wears nothing of the type; a default costume of it goes back on.
    void OnUnconfirm(CostumeType type);
    // Shows for its own type's tab, hides for any other.
    void OnTabItem(CostumeType type);

    void OnPointerClick(const engine::PointerEventData& data) override;
    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void OnBeginDrag(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnEndDrag(const engine::PointerEventData& data) override;

    static void ReadFields(CostumeChoiceItem& self, const engine::FieldReader& in);

protected:
    void OnDestroy() override;

private:
    void SetSelected(bool selected);
    // Puts the costume on or takes it off as a tap does, and has the character saved.
    void UpdateItem();
    void AskToUnlock();
    [[nodiscard]] bool isLockShown() const;
    [[nodiscard]] bool ownsDrag() const;
    [[nodiscard]] engine::ScrollRect* scrollView() const;
    void MakeIcon();

    engine::Ref<Costume> _costume;
    engine::Ref<engine::Node> _root;
    engine::Ref<engine::Node> _objBGNormal;
    engine::Ref<engine::Node> _objBGSelected;
    engine::Ref<engine::Node> _objUnlockAd;
    engine::Ref<engine::Node> _objRender;
    engine::Ref<engine::Node> _objColor;
    engine::Ease _easeShow = engine::Ease::OutBack;
    engine::Ref<engine::Image> _costumeObj;
    engine::Tween _tween;
    engine::Tween _hold;
    engine::Vec2 _pointer;
    bool _interactable = true;
    bool _waitingForAd = false;
    // A hold that became a drag ends with the finger's lift, not with a tap.
    bool _swallowClick = false;
};

}  // namespace game
