#pragma once
// Type names as the game writes them into node names, resource paths and log lines.

#include <string>
#include <string_view>
#include <typeinfo>

namespace game {

// The readable C++ name of a type: "game::GameVariables".
[[nodiscard]] std::string DemangledTypeName(const std::type_info& type);

// A C++ name in the game's dotted form, namespaces capitalised: "game::GameVariables" ->
// "Game.GameVariables".
[[nodiscard]] std::string DottedTypeName(std::string_view cppName);

// A C++ name without its namespaces and enclosing classes: "game::ui::RatePopup" -> "RatePopup";
// template arguments stay as they are.
[[nodiscard]] std::string_view UnqualifiedTypeName(std::string_view cppName);

// The full type name of T (namespace and name), e.g. "Game.GameVariables".
template <class T>
[[nodiscard]] std::string FullTypeName() {
    return DottedTypeName(DemangledTypeName(typeid(T)));
}

// The short type name of T (its name alone), e.g. "GameVariables".
template <class T>
[[nodiscard]] std::string ShortTypeName() {
    return std::string(UnqualifiedTypeName(DemangledTypeName(typeid(T))));
}

}  // namespace game
