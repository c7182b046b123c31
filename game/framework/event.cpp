#include "game/framework/event.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "game/framework/type_name.h"

namespace game::internal {

void LogHandlerFailure(const std::type_info& owner) noexcept {
    try {
        std::string reason = "unknown failure";
        try {
            throw;
        } catch (const std::exception& e) {
            reason = e.what();
        } catch (...) {
        }
        engine::Log::Error(DemangledTypeName(owner) + ": a handler failed (" + reason +
                           "); the other handlers still run");
    } catch (...) {
        // Logging itself failed (out of memory): the raise goes on regardless.
    }
}

}  // namespace game::internal
