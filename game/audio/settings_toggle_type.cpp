/*
 * Registers the names that scene data may use for the toggle types, such as "Music" for 1.
 */
#include "game/audio/settings_toggle_type.h"

#include "engine/scene/enum_names.h"

namespace game {

REGISTER_ENUM(SettingsToggleType, {"Sound", SettingsToggleType::Sound},
              {"Music", SettingsToggleType::Music}, {"Vibration", SettingsToggleType::Vibration});

}  // namespace game
