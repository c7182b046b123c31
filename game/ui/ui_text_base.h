#pragma once
// The base of components that write a label on their own node (the daily gift's countdowns).

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Text;
}

namespace game {

class UITextBase : public engine::Component {
public:
    // The label on this node, or nullptr.
    [[nodiscard]] engine::Text* text();

protected:
    // Finds the label. Subclasses that override it call it first.
    void Awake() override;

private:
    engine::Ref<engine::Text> _text;
};

}  // namespace game
