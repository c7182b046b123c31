#pragma once
// The loading bar a room shows as it opens: its frame and text in the room's colour, the fill
// growing from empty to full, then the bar goes.
//
//   {"type": "LoadingRoom", "loadingFill": "@Bar/Fill/Image", "loadingTxt": "@Text/Text",
//    "timeLoading": 1.2}
//
// The fill is a nine-sliced picture inside its frame, pivoted on its left edge: its width as laid
// out is the full bar, and it grows from nothing to that width, so its round ends keep their
// shape.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/framework/mono_cached.h"

namespace engine {
class FieldReader;
class Image;
class Text;
}  // namespace engine

namespace game {

class LoadingRoom final : public MonoCached {
public:
    // The text while the bar fills.
    static constexpr const char* kLoadingText = "Loading...";
    // Seconds the full bar stays before it goes.
    static constexpr float kHideDelay = 0.2f;

    // Shows the bar in this colour and fills it.
    void Loading(engine::Color colour);
    // Empty again, with its text.
    void ResetLoading();

    [[nodiscard]] float timeLoading() const { return _timeLoading; }
    // How full the bar is, 0 to 1.
    [[nodiscard]] float fillAmount() const { return _fillAmount; }

    // Reads "loadingFill", "loadingTxt" and "timeLoading" (seconds, above 0).
    static void ReadFields(LoadingRoom& self, const engine::FieldReader& in);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetFillAmount(float amount);

    engine::Ref<engine::Image> _loadingFill;
    engine::Ref<engine::Text> _loadingTxt;
    float _timeLoading = 3;
    float _fillAmount = 0;
    float _fullWidth = 0;
    engine::Tween _twLoading;
};

}  // namespace game
