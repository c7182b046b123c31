#include "game/ui/text_count_down.h"

#include <string>

#include "engine/core/world.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/ui/text.h"

namespace game::VantleCommon {

void TextCountDown::StartCountDown(int from, int to, std::function<void()> actionFinish) {
    _actionFinish = std::move(actionFinish);
    _time = static_cast<float>(from);
    _from = from;
    _to = to;
    _running = true;
    // Shown at once, so the label never shows what it held before.
    ShowTime();
}

void TextCountDown::Update() {
    if (!_running) return;
    _time -= world().time().deltaTime;
    if (_time < static_cast<float>(_to)) {
        _time = static_cast<float>(_to);
        // Stopped before the callback, so a callback that starts a new countdown keeps it.
        _running = false;
        if (_actionFinish) _actionFinish();
    }
    ShowTime();
}

void TextCountDown::ShowTime() {
    const std::string shown = std::to_string(static_cast<int>(_time));
    if (_textTarget) _textTarget->SetText(shown);
    if (_textMeshTarget) _textMeshTarget->SetText(shown);
}

void TextCountDown::ReadFields(TextCountDown& self, const engine::FieldReader& in) {
    in("textTarget", self._textTarget);
    in("textMeshTarget", self._textMeshTarget);
}

REGISTER_COMPONENT(TextCountDown, &TextCountDown::ReadFields);

}  // namespace game::VantleCommon
