#pragma once
// Shows the app-open advertisement whenever the app comes back to the foreground, and once
// after start-up when the pacing asks for it (CheckShowAppOpenFirst, called by the splash once
// the first screen has loaded). Lives on the node "VantleAppOpen", kept across scene changes.

#include "engine/core/component.h"

namespace engine {
class World;
}

namespace game {

class VantleAppOpenManager final : public engine::Component {
public:
    // The live one, or nullptr.
    static inline VantleAppOpenManager* INSTANCE = nullptr;

    // Makes the node "VantleAppOpen" with the manager.
    static VantleAppOpenManager& Create(engine::World& world);

    // Logs "CheckShowAppOpenFirst"; on its first call in the process shows the app-open ad when
    // the pacing's showAppOpenFirst is on.
    void CheckShowAppOpenFirst();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    static inline bool s_needShowAppOpenFirst = true;
};

}  // namespace game
