#pragma once
// Designer fields and checks shared by the UI components' scene loaders (module-internal).

#include <string>
#include <string_view>

#include "engine/scene/field_reader.h"

namespace engine {
class Graphic;
class HorizontalScrollSnap;
}  // namespace engine

namespace engine::internal {

// Reads "color" and "raycastTarget".
void ReadGraphicFields(Graphic& self, const FieldReader& in);
// Reads "panelSpacing", "snapSpeed" and "swipeSpeed".
void ReadScrollSnapFields(HorizontalScrollSnap& self, const FieldReader& in);

// A number as a designer writes it ("0.5", "1"), for messages.
[[nodiscard]] std::string NumberText(double value);

// Reads key through set when present; a value below min stops the load.
template <class T, class Set>
bool ReadAtLeast(const FieldReader& in, std::string_view key, T min, Set&& set) {
    return in(key, [&](T value) {
        if (value < min) in.Fail(key, std::string(key) + " must be at least " + NumberText(min));
        set(value);
    });
}

// Reads key through set when present; a value outside [min, max] stops the load (the setters
// would clamp it, hiding the mistake).
template <class T, class Set>
bool ReadBetween(const FieldReader& in, std::string_view key, T min, T max, Set&& set) {
    return in(key, [&](T value) {
        if (value < min || value > max)
            in.Fail(key, std::string(key) + " must be between " + NumberText(min) + " and " +
                             NumberText(max));
        set(value);
    });
}

// Reads key through set when present; zero or less stops the load.
template <class Set>
bool ReadPositive(const FieldReader& in, std::string_view key, Set&& set) {
    return in(key, [&](float value) {
        if (!(value > 0)) in.Fail(key, std::string(key) + " must be positive");
        set(value);
    });
}

}  // namespace engine::internal
