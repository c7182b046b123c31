/*
 * Keeps one process-wide list of painter factories, sorted by their order number, and builds a
 * fresh set of painters from it on each MakeAll call.
 */
#include <algorithm>
#include <utility>

#include "engine/backend/sdl_frame.h"

namespace engine {
namespace {

struct Registration {
    int order;
    FramePainters::Factory make;
};

// The list is made on the first call, so registering from another file's static initialiser works
// whatever order those run in.
std::vector<Registration>& Registrations() {
    static std::vector<Registration> registrations;
    return registrations;
}

}  // namespace

bool FramePainters::Register(int order, Factory make) {
    auto& all = Registrations();
    // Kept sorted as they come, so equal orders stay in registration order.
    const auto at = std::upper_bound(all.begin(), all.end(), order,
                                     [](int o, const Registration& r) { return o < r.order; });
    // With orders 1, 5 and 9 present, a new 5 goes between the old 5 and the 9.
    all.insert(at, {order, make});
    return true;
}

std::vector<std::unique_ptr<FramePainter>> FramePainters::MakeAll() {
    std::vector<std::unique_ptr<FramePainter>> painters;
    for (const Registration& r : Registrations())
        painters.push_back(r.make());
    return painters;
}

}  // namespace engine
