#pragma once
// Checked numbers of the UI components' designer fields, for their loaders.

#include <string>
#include <string_view>

#include "engine/scene/field_reader.h"

namespace game::internal {

// Reads key into out when present; a negative value stops the load.
inline void ReadSeconds(const engine::FieldReader& in, std::string_view key, float& out) {
    if (in(key, out) && out < 0) in.Fail(key, std::string(key) + " must be 0 or more");
}

// Reads key into out when present; 0 or less stops the load (durations it divides or multiplies).
inline void ReadPositive(const engine::FieldReader& in, std::string_view key, float& out) {
    if (in(key, out) && !(out > 0)) in.Fail(key, std::string(key) + " must be above 0");
}

}  // namespace game::internal
