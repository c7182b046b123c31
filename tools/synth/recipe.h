#pragma once
// A sound recipe: what playtown-synth renders into one WAV file. Parsed from a text file of one
// statement a line (the format is described in tools/sounds/README.md):
//
//   volume 0.5
//   layer blip
//     wave sine
//     envelope 0.004 0.06 0 0.03
//     sweep 0 -> 12 over 0.05
//     tone 420 0.08
//
// Times are resolved to seconds while parsing (beats through the tempo), so the renderer sees
// only seconds and hertz.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace playtown::synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// Amplitude over one note: rise to 1, fall to the sustain level, hold, and fade after release.
struct Envelope {
    double attack = 0.005;  // seconds
    double decay = 0.1;     // seconds
    double sustain = 0.7;   // level 0..1
    double release = 0.1;   // seconds
};

// A change of some value from `from` to `to` over `seconds` after each note starts, then held.
struct Sweep {
    double from = 0;
    double to = 0;
    double seconds = 0;  // 0: stays at `from`

    [[nodiscard]] double At(double t) const;
};

enum class FilterKind { Lowpass, Highpass, Bandpass };

struct Filter {
    FilterKind kind = FilterKind::Lowpass;
    Sweep cutoff;  // hertz, swept on an octave scale
    double resonance = 0.707;
};

struct Note {
    double start = 0;      // seconds from the start of the sound
    double held = 0;       // seconds until release
    double frequency = 0;  // hertz, before the layer's ratio
};

struct Layer {
    std::string name;
    int line = 0;  // where the layer begins, for messages
    Wave wave = Wave::Sine;
    double gain = 1;
    Envelope envelope;
    Sweep sweep;                  // semitones added to each note's pitch
    double vibratoRate = 0;       // hertz
    double vibratoDepth = 0;      // semitones
    double ratio = 1;             // multiplies every note's frequency
    double gate = 0.9;            // share of a note's beats it is held
    std::vector<Filter> filters;  // applied in order
    double echoDelay = 0;         // seconds; 0: no echo
    double echoFeedback = 0;      // each repeat's share of the one before
    std::vector<Note> notes;
    double end = 0;  // where the layer's last note or rest ends (release tails not counted)
};

struct Recipe {
    double volume = 0.5;
    double tempo = 120;  // beats per minute
    bool loop = false;
    double length = 0;  // seconds; 0: as long as the layers make it
    uint64_t seed = 1;
    std::vector<Layer> layers;

    // The sound's length before tails: `length`, else where the longest layer ends.
    [[nodiscard]] double BodySeconds() const;
};

// A mistake in a recipe, at a line (1-based; 0 when it concerns the whole recipe).
class RecipeError : public std::runtime_error {
public:
    RecipeError(int line, const std::string& message);
    [[nodiscard]] int line() const { return _line; }
    [[nodiscard]] const std::string& message() const { return _message; }

private:
    int _line;
    std::string _message;
};

// Parses a recipe's text; throws RecipeError at the first mistake.
[[nodiscard]] Recipe ParseRecipe(std::string_view text);

}  // namespace playtown::synth
