/*
 * Holds the popup code that does not depend on the popup's type: the reader for the animation
 * settings and the error line for mismatched data.
 */
#include "game/ui/base_popup.h"

#include <string>

#include "engine/core/log.h"
#include "game/ui/ui_field_checks.h"

namespace game::VantleCommon {

void ReadFields(const engine::FieldReader& in, PopupAdvancedConfig& config) {
    in("animScaleWhenShow", config.animScaleWhenShow);
    in("animScaleWhenClose", config.animScaleWhenClose);
    game::internal::ReadSeconds(in, "timeAnimScaleShow", config.timeAnimScaleShow);
    game::internal::ReadSeconds(in, "timeAnimScaleClose", config.timeAnimScaleClose);
}

namespace internal {

// GetData calls this and then returns the caller's default, so a mismatch does not stop the popup.
void LogWrongDataType(std::string_view popup, std::string_view key) {
    engine::Log::Error(std::string(popup) + ": the data '" + std::string(key) +
                       "' is not of the type asked for");
}

}  // namespace internal
}  // namespace game::VantleCommon
