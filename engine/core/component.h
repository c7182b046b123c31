#pragma once
// Behaviour attached to a node. The world calls, in this order over a component's life:
//   Awake      once, when it is added to a node active in the hierarchy (or when that node first
//              becomes active); during scene loads and template instantiation, after the whole
//              tree exists and its references are resolved
//   OnEnable   each time it becomes enabled and active in the hierarchy (after Awake)
//   Start      once, before its first Update; components enabled during a frame start next frame
//   FixedUpdate, Update, LateUpdate   while enabled and active, once started
//   OnDisable  each time it stops being enabled and active (also before destruction)
//   OnDestroy  once, at the end of the frame it was destroyed in, if Awake ran
// plus OnApplicationPause, OnApplicationFocus and OnApplicationQuit on enabled, active components.

#include <string>

#include "engine/core/frame_task.h"
#include "engine/core/object.h"

namespace engine {

class Node;
class Transform;
class World;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    [[nodiscard]] Node& node() const { return *_node; }
    [[nodiscard]] Transform& transform() const;
    [[nodiscard]] World& world() const;

    [[nodiscard]] bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its node active in the hierarchy.
    [[nodiscard]] bool isActiveAndEnabled() const;
    // Destroy() was called; the component goes away at the end of the frame.
    [[nodiscard]] bool isDestroying() const { return _destroying; }
    // Destroys this component (not its node) at the end of the frame.
    void Destroy();

    // Components of the same node and its relatives (shorthands of the node's lookups).
    template <class T>
    [[nodiscard]] T* GetComponent() const;

    // Starts a frame task owned by this component: it runs at once up to its first wait, and ends
    // when this component is destroyed or its node is deactivated.
    TaskHandle StartTask(FrameTask task);
    void StopTask(TaskHandle handle);
    void StopAllTasks();

    // The C++ type name of the component, for messages.
    [[nodiscard]] virtual std::string typeName() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class World;

    Node* _node = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;  // enabled and active: OnEnable ran and OnDisable has not
    bool _destroying = false;
    bool _destroyed = false;  // OnDestroy ran
    int _liveIndex = -1;      // slot in the world's list of live components
};

}  // namespace engine

#include "engine/core/node.h"

template <class T>
T* engine::Component::GetComponent() const {
    return _node->GetComponent<T>();
}
