#pragma once
// Note names in scientific pitch notation ("A4" is 440 Hz, "C#5", "Bb3"), equal temperament.

#include <optional>
#include <string_view>

namespace playtown::synth {

// The frequency in hertz of a note name (octaves 0..8), or nothing when it is not one.
[[nodiscard]] std::optional<double> NoteFrequency(std::string_view name);

}  // namespace playtown::synth
