#include "game/navigation/v_factory.h"

#include <cmath>
#include <string_view>

#include "engine/scene/asset_registry.h"

namespace game {

namespace {

// The asset as loaded, or one with the defaults when there is none.
const VFactory& Current() {
    static const VFactory s_defaults;
    const VFactory* loaded = VFactory::instance();
    return loaded ? *loaded : s_defaults;
}

// A duration in seconds: finite, and above 0 unless zero is allowed. A fade of no length has no
// playback speed, and an endless one would keep the cover up.
void ReadSeconds(const engine::FieldReader& in, std::string_view key, float& out,
                 bool zeroAllowed) {
    in(key, [&](float seconds) {
        if (!std::isfinite(seconds) || seconds < 0 || (!zeroAllowed && seconds == 0))
            in.Fail(key, zeroAllowed ? "must be a number of seconds, 0 or more"
                                     : "must be a number of seconds above 0");
        out = seconds;
    });
}

}  // namespace

float VFactory::sceneTransitionFadeInDuration() {
    return Current()._sceneTransitionFadeInDuration;
}

float VFactory::sceneTransitionLoadDuration() {
    return Current()._sceneTransitionLoadDuration;
}

float VFactory::sceneTransitionFadeOutDuration() {
    return Current()._sceneTransitionFadeOutDuration;
}

engine::Template VFactory::sceneTransitionTemplate() {
    return Current()._sceneTransitionTemplate;
}

void ReadVFactory(VFactory& self, const engine::FieldReader& in) {
    ReadSeconds(in, "sceneTransitionFadeInDuration", self._sceneTransitionFadeInDuration, false);
    ReadSeconds(in, "sceneTransitionLoadDuration", self._sceneTransitionLoadDuration, true);
    ReadSeconds(in, "sceneTransitionFadeOutDuration", self._sceneTransitionFadeOutDuration, false);
    in("sceneTransitionTemplate", self._sceneTransitionTemplate);
}

REGISTER_ASSET(VFactory, &ReadVFactory);

}  // namespace game
