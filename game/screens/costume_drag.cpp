/*
 * Runs one drag at a time: Begin, then MoveTo as the finger moves, then Release, which judges the
 * drop point. The _isDrag flag guards this order, and without it MoveTo and Release do nothing. A
 * drop on the preview only posts events, leaving the dressing and saving to their listeners.
 */
#include "game/screens/costume_drag.h"

#include "engine/core/node.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/characters/costume.h"
#include "game/framework/game_events.h"
#include "game/framework/static_bus.h"

namespace game {

void CostumeDrag::Awake() {
    s_instance = engine::Ref<CostumeDrag>(this);
    if (_target) _target->node().SetActive(false);
}

void CostumeDrag::OnDestroy() {
    // Another instance may have taken the slot since, so it is cleared only by the one it points
    // to.
    if (s_instance.get() == this) s_instance.Reset();
}

void CostumeDrag::Begin(Costume& costume, engine::Vec2 screenPoint) {
    _costume = engine::Ref<Costume>(costume);
    _isDrag = true;
    if (engine::Image* icon = _target.get()) {
        icon->SetSprite(costume.icon());
        icon->node().transform().SetLocalScale({kIconScale, kIconScale, 1});
        icon->node().SetActive(true);
    }
    // Placed in the same call, so the icon does not stay where the last drag left it.
    MoveTo(screenPoint);
}

void CostumeDrag::MoveTo(engine::Vec2 screenPoint) {
    if (!_isDrag || !_canvas) return;
    auto& rect = engine::RectTransform::Require(node());
    // With both anchors on the parent's (0, 0) corner, the anchored position is measured from that
    // corner.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetAnchoredPosition(_canvas->ScreenToCanvas(screenPoint));
}

bool CostumeDrag::Release(engine::Vec2 screenPoint) {
    if (!_isDrag) return false;
    // Ended before anything is posted, so a listener that asks finds no drag running and a
    // repeated Release answers false.
    _isDrag = false;
    if (_target) _target->node().SetActive(false);
    Costume* costume = _costume.get();
    _costume.Reset();
    if (costume && _characterPos && _characterPos->ContainsScreenPoint(screenPoint)) {
        StaticBus<EventCostumeChoiceItem>::Post({engine::Ref<Costume>(costume), true, false});
        // Saved at once, as a tap on the button would.
        StaticBus<EventCharacterCostumeUpdate>::Post();
    }
    return true;
}

void CostumeDrag::ReadFields(CostumeDrag& self, const engine::FieldReader& in) {
    in("canvas", self._canvas);
    in("characterPos", self._characterPos);
    in("target", self._target);
}

REGISTER_COMPONENT(CostumeDrag, &CostumeDrag::ReadFields);

}  // namespace game
