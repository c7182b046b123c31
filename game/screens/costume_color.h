#pragma once
// One palette button of the dress-up screen: its swatch shows the colour, and a tap recolours
// the costume type last touched.
//
//   {"type": "CostumeColor", "border": "@Swatch/Image"}   // beside a Button; the colour is set
//                                                         // by the palette that makes it

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/ui/ui_button_base.h"

namespace engine {
class FieldReader;
class Image;
}  // namespace engine

namespace game {

class CostumeColor final : public UIButtonBase {
public:
    [[nodiscard]] engine::Color color() const { return _color; }
    void SetColor(engine::Color color);

    static void ReadFields(CostumeColor& self, const engine::FieldReader& in);

protected:
    void Button_OnClick() override;

private:
    engine::Color _color = engine::Color::White();
    engine::Ref<engine::Image> _border;
};

}  // namespace game
