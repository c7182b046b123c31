/*
 * Builds the tweens that show and hide a grid button and hands them back for the caller to keep.
 */
#include "game/screens/grid_button_pop.h"

#include "engine/core/object.h"
#include "engine/tween/tweens.h"

namespace game {

engine::Tween PopIn(engine::Node& render, float seconds, engine::Ease ease) {
    render.SetActive(true);
    // Set to zero outright, so the growth starts from nothing whatever scale an earlier tween
    // left.
    render.transform().SetLocalScale({0, 0, 1});
    return engine::Tweens::Scale(render, 1, seconds).SetEase(ease).SetUpdate(true);
}

engine::Tween PopOut(engine::Node& render, engine::Node& button, float seconds) {
    return engine::Tweens::Scale(render, 0, seconds)
        .SetEase(engine::Ease::InOutQuad)
        .SetUpdate(true)
        .OnComplete([render = engine::Ref<engine::Node>(&render),
                     button = engine::Ref<engine::Node>(&button)] {
            // Either node may be destroyed while the tween runs, so both are held as Refs and
            // checked.
            if (render) render->SetActive(false);
            if (button) button->SetActive(false);
        });
}

}  // namespace game
