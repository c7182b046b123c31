#pragma once
// A countdown on one or two labels: whole seconds from `from` down to `to` on the game's clock,
// then the finishing callback, once.
//
//   countDown->StartCountDown(10, 0, [this] { OpenGift(); });
//
// The labels show the time left without its fraction (9.7 shows 9), so the last second shows
// `to`. Designer fields: "textTarget" and "textMeshTarget" (either may be left out).

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class FieldReader;
class Text;
}  // namespace engine

namespace game::VantleCommon {

class TextCountDown final : public engine::Component {
public:
    void StartCountDown(int from, int to, std::function<void()> actionFinish);

    [[nodiscard]] bool running() const { return _running; }
    [[nodiscard]] float time() const { return _time; }

    static void ReadFields(TextCountDown& self, const engine::FieldReader& in);

protected:
    void Update() override;

private:
    void ShowTime();

    engine::Ref<engine::Text> _textTarget;
    engine::Ref<engine::Text> _textMeshTarget;
    std::function<void()> _actionFinish;
    float _time = 0;
    int _from = 0;
    int _to = 0;
    bool _running = false;
};

}  // namespace game::VantleCommon
