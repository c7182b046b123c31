#pragma once
// A button that switches the common layer's sound, music and vibration settings (those it is
// flagged for) and shows bodyOn while its setting is on, bodyOff while off. With several flags,
// vibration decides what it shows, then music, then sound.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace engine {
class Button;
class FieldReader;
class Node;
}  // namespace engine

namespace game::VantleCommon {

class BtnOnOffSound final : public engine::Component {
public:
    // Designer fields.
    bool sound = false;
    bool music = false;
    bool vibration = false;
    engine::Ref<engine::Node> bodyOn;
    engine::Ref<engine::Node> bodyOff;

    static void ReadFields(BtnOnOffSound& self, const engine::FieldReader& in);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnClick();
    void ShowState();

    engine::Ref<engine::Button> _button;
    engine::SignalToken _clickToken = 0;
};

}  // namespace game::VantleCommon
