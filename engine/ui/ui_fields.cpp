/*
 * Turns limits into short text for the field checks' error messages: 1.0f gives "1" and 0.5f gives
 * "0.5".
 */
#include "engine/ui/ui_fields.h"

#include <cstdio>

namespace engine::internal {

std::string NumberText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace engine::internal
