#pragma once
// A part of the engine that takes a turn in the frame (input, physics, tweens, ...).
// Made on first use by World::System<T>() and kept until the world ends.

namespace engine {

class Scene;
class World;

class WorldSystem {
public:
    virtual ~WorldSystem() = default;

    virtual void BeginFrame() {}            // before fixed steps (input is read here)
    virtual void FixedStep() {}             // after the components' FixedUpdate, each fixed step
    virtual void AfterTasks() {}            // after Update and the frame tasks (tweens run here)
    virtual void EndFrame() {}              // after LateUpdate and deferred destruction
    virtual void SceneUnloading(Scene&) {}  // before a scene's nodes are destroyed
};

}  // namespace engine
