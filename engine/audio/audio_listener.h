#pragma once
// The ears of positional sound: sources with a spatial blend fade with their distance from the
// listener's node. Put one on the camera's node (without one, the main camera is the listener).
// With several enabled, the one enabled first hears.

#include "engine/core/component.h"

namespace engine {

class AudioListener : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
