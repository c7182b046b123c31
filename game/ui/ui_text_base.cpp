/*
 * Keeps the text component of its own node, and text() looks again while none is held.
 */
#include "game/ui/ui_text_base.h"

#include "engine/core/node.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/text.h"

namespace game {

engine::Text* UITextBase::text() {
    if (!_text) _text = GetComponent<engine::Text>();
    return _text.get();
}

void UITextBase::Awake() {
    _text = GetComponent<engine::Text>();
}

REGISTER_COMPONENT(UITextBase);

}  // namespace game
