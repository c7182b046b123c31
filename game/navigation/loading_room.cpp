/*
 * Drives a loading bar by time alone: no real progress is read. Loading activates the node, resets
 * the bar, then runs one sequence that widens the fill, waits and hides the node again.
 * SetFillAmount turns each fraction into a width, using the full width that Awake measured.
 */
#include "game/navigation/loading_room.h"

#include "engine/core/node.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game {

void LoadingRoom::Loading(engine::Color colour) {
    node().SetActive(true);
    ResetLoading();
    if (_loadingTxt) _loadingTxt->SetColor(colour);
    if (!_loadingFill) return;
    if (engine::Node* frame = _loadingFill->node().parent())
        if (auto* frameImage = frame->GetComponent<engine::Image>()) frameImage->SetColor(colour);
    // A repeated call drops the earlier sequence, whose last step would hide the bar in the middle
    // of the new fill.
    _twLoading.Kill();
    _twLoading = engine::Tweens::CreateSequence()
                     .Append(engine::Tweens::Virtual(0, 1, _timeLoading,
                                                     [this](float f) { SetFillAmount(f); })
                                 .SetEase(engine::Ease::InOutCubic))
                     .AppendInterval(kHideDelay)
                     .AppendCallback([this] { node().SetActive(false); })
                     .SetUpdate(true)
                     .SetTarget(*this);
}

// Measures the fill as laid out, before SetFillAmount shrinks it; a later reading would take a
// partial width as full.
void LoadingRoom::Awake() {
    if (!_loadingFill) return;
    if (auto* rect = _loadingFill->GetComponent<engine::RectTransform>())
        _fullWidth = rect->sizeDelta().x;
}

void LoadingRoom::SetFillAmount(float amount) {
    _fillAmount = amount;
    if (!_loadingFill) return;
    // With a full width of 400, an amount of 0.25 gives 100; the height stays.
    if (auto* rect = _loadingFill->GetComponent<engine::RectTransform>())
        rect->SetSizeDelta({amount * _fullWidth, rect->sizeDelta().y});
}

void LoadingRoom::ResetLoading() {
    SetFillAmount(0);
    if (_loadingTxt) _loadingTxt->SetText(kLoadingText);
}

void LoadingRoom::OnDestroy() {
    _twLoading.Kill();
}

void LoadingRoom::ReadFields(LoadingRoom& self, const engine::FieldReader& in) {
    in("loadingFill", self._loadingFill);
    in("loadingTxt", self._loadingTxt);
    in("timeLoading", self._timeLoading);
    // Written as a negated comparison so that NaN is refused too.
    if (!(self._timeLoading > 0)) in.Fail("timeLoading", "timeLoading must be above 0");
}

REGISTER_COMPONENT(LoadingRoom, &LoadingRoom::ReadFields);

}  // namespace game
