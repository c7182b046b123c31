/*
 * Numbers each bus from a shared atomic counter, starting at 1, and on destruction passes that
 * number to every registered callback so they can forget the bus.
 */
#include "game/framework/event_bus.h"

#include <atomic>

namespace game {
namespace {
std::atomic<uint64_t> s_lastKey{0};
}  // namespace

namespace internal {

uint64_t BusKey(const EventBus& bus) noexcept {
    return bus._key;
}

void OnBusDestroyed(EventBus& bus, void (*forget)(uint64_t key)) {
    bus._dispatchers.push_back(forget);
}

}  // namespace internal

EventBus::EventBus() : _key(++s_lastKey) {}

EventBus::~EventBus() {
    for (auto forget : _dispatchers)
        forget(_key);
}

}  // namespace game
