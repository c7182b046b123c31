/*
 * Starts one endless yoyo tween on the node's local y, between where it stands at Start and height
 * above that, and logs each finished leg.
 */
#include "app/runner/demo/demo_bouncer.h"

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/transform.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/tweens.h"

namespace playtown {

using namespace engine;

void DemoBouncer::Start() {
    const float top = transform().localPosition().y + height;
    Tweens::LocalMoveY(node(), top, period)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .OnStepComplete([this] {
            // The first leg goes up, so odd counts are at the top: 1 top, 2 bottom.
            ++_turns;
            Log::Info("demo: " + node().name() + " turned " + std::to_string(_turns) +
                      (_turns % 2 ? " at the top" : " at the bottom"));
        });
}

REGISTER_COMPONENT(DemoBouncer, [](DemoBouncer& self, const FieldReader& in) {
    in("height", self.height);
    in("period", self.period);
});

}  // namespace playtown
