/*
 * Forwards a component's requests to its node, which knows the transform and active state, and to
 * its world, which handles activation, destruction and tasks; `_node` starts null, so attach the
 * component first.
 */
#include "engine/core/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/world.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return _node->transform();
}
World& Component::world() const {
    return _node->world();
}

bool Component::isActiveAndEnabled() const {
    return _enabled && _node->activeInHierarchy();
}

// Under an inactive node only the flag changes, and the world is not told. Setting the current
// value again does nothing.
void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!_node->activeInHierarchy()) return;
    if (enabled)
        world().RequestActivation(*this);
    else
        world().Deactivate(*this);
}

void Component::Destroy() {
    world().QueueDestroy(*this);
}

TaskHandle Component::StartTask(FrameTask task) {
    // Like a deactivated node, a component that is not active starts no task.
    if (_destroyed || !_node->activeInHierarchy()) return {};
    return world().tasks().Start(std::move(task), this);
}

void Component::StopTask(TaskHandle handle) {
    world().tasks().Stop(handle);
}

void Component::StopAllTasks() {
    world().tasks().StopAllOwnedBy(*this);
}

std::string Component::typeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle allocates with malloc, so free must release the result; on failure the
    // mangled name is returned.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

}  // namespace engine
