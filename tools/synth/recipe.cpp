/*
 * Turns recipe text into a Recipe, one line at a time. Parser splits each row into words, wraps
 * them in a Statement and sends it to the handler for the top of the recipe or for the current
 * layer. The handlers take words from left to right through Statement, which checks ranges,
 * converts beats to seconds and throws RecipeError at the first mistake. Notes land at a cursor
 * that moves along the layer, and Finish checks the recipe as a whole. Order matters: top settings
 * come before the first layer, and a tempo before any time in beats.
 */
#include "tools/synth/recipe.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "tools/synth/note_name.h"

namespace playtown::synth {
namespace {

// Longest sound a recipe may make: keeps a typo from filling the disk.
constexpr double kMaxSeconds = 120;
// Shortest attack and release: anything quicker clicks.
constexpr double kMinAttack = 0.001;
constexpr double kMinRelease = 0.005;

// The words of a line, up to a comment: a word starting with '#' ("F#4" is a note, not one).
std::vector<std::string_view> Words(std::string_view line) {
    // The words are views into the recipe text, not copies, so they last only as long as it does.
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
        const size_t begin = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
        // Trailing white space leaves an empty word, which would otherwise be read as one.
        if (i == begin) break;
        if (line[begin] == '#') break;
        words.push_back(line.substr(begin, i - begin));
    }
    return words;
}

// Joins the parts of a message (string_view has no operator+).
template <class... Parts>
std::string Join(const Parts&... parts) {
    std::string out;
    (out.append(std::string_view(parts)), ...);
    return out;
}

std::optional<double> ToNumber(std::string_view word) {
    if (!word.empty() && word[0] == '+') word.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars also reads "inf" and "nan". Both must be refused here: a NaN would slip through
    // the low and high tests in Statement::Number, since comparisons with it are false.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The words of one statement, read left to right; every mistake names the line.
class Statement {
public:
    // Needs at least one word, because keyword() reads the first without a check; Parse skips
    // blank rows for that reason. The tempo is a copy, so a statement converts beats at the tempo
    // in force when its line began.
    Statement(int line, std::vector<std::string_view> words, double tempo)
        : _line(line), _words(std::move(words)), _tempo(tempo) {}

    [[nodiscard]] int line() const { return _line; }
    [[nodiscard]] std::string_view keyword() const { return _words[0]; }
    [[nodiscard]] bool AtEnd() const { return _next >= _words.size(); }
    // A time in beats was read (at the tempo as it was then).
    [[nodiscard]] bool readBeats() const { return _readBeats; }
    // Empty at the end of the line, so callers can compare it with an optional word without asking
    // AtEnd first.
    [[nodiscard]] std::string_view Peek() const { return AtEnd() ? "" : _words[_next]; }

    // Never returns, which lets callers use a value right after testing it and lets ReadWave end
    // without a return.
    [[noreturn]] void Fail(const std::string& message) const { throw RecipeError(_line, message); }

    // Takes the next word and moves on; `what` completes the message when the line is too short.
    std::string_view Word(std::string_view what) {
        if (AtEnd()) Fail(Join("'", keyword(), "' needs ", what));
        return _words[_next++];
    }
    void Expect(std::string_view word) {
        if (Word(Join("'", word, "'")) != word)
            Fail(Join("expected '", word, "' in '", keyword(), "'"));
    }
    // Both bounds are allowed values.
    double Number(std::string_view what, double low, double high) {
        const std::string_view word = Word(what);
        const std::optional<double> value = ToNumber(word);
        if (!value) Fail(Join("'", word, "' is not a number"));
        if (*value < low || *value > high)
            Fail(Join(what, " must be in ", Format(low), "..", Format(high)));
        return *value;
    }
    // A number with an optional unit: seconds (the default) or beats at the recipe's tempo.
    double Time(std::string_view what, double low) {
        // The low bound applies to the number as written, before any unit. The high one is only a
        // loose limit; the real one is checked in seconds below.
        double seconds = Number(what, low, 1e9);
        const std::string_view unit = Peek();
        if (unit == "beats" || unit == "beat") {
            ++_next;
            // At tempo 120, "2 beats" becomes 2 * 60 / 120 = 1 second.
            seconds *= 60 / _tempo;
            _readBeats = true;
        } else if (unit == "s" || unit == "seconds") {
            ++_next;
        }
        if (seconds > kMaxSeconds)
            Fail(Join(what, " is longer than the longest sound (", Format(kMaxSeconds), " s)"));
        return seconds;
    }
    // A frequency in hertz or a note name.
    double Pitch() {
        const std::string_view word = Word("a frequency or a note");
        // Note names are tried first and are not held to the hertz range below: "C0", about 16.35
        // Hz, is accepted, while "16.35" is not.
        if (const std::optional<double> note = NoteFrequency(word)) return *note;
        const std::optional<double> hertz = ToNumber(word);
        if (!hertz) Fail(Join("'", word, "' is neither a note name nor a number"));
        if (*hertz < 20 || *hertz > 20000) Fail("frequency must be in 20..20000");
        return *hertz;
    }
    // Called after each handler, so extra words on a line are an error and not silently ignored.
    void Done() const {
        if (!AtEnd()) Fail(Join("unexpected '", Peek(), "' after '", keyword(), "'"));
    }

private:
    static std::string Format(double v) {
        // to_string writes six decimals, so the zeros go first and then a bare point: "0.050000"
        // becomes "0.05", and "120.000000" becomes "120." and then "120".
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }

    int _line;
    std::vector<std::string_view> _words;
    double _tempo;
    // Starts past the keyword, which is word 0.
    size_t _next = 1;
    bool _readBeats = false;
};

// "FROM [-> TO over SECONDS]": a fixed value or a sweep.
Sweep ReadSweep(Statement& s, std::string_view what, double low, double high) {
    Sweep sweep;
    sweep.from = s.Number(what, low, high);
    // Without "->" both ends are equal, so Sweep::At gives the same value at any time.
    sweep.to = sweep.from;
    if (s.Peek() != "->") return sweep;
    s.Expect("->");
    sweep.to = s.Number(what, low, high);
    s.Expect("over");
    sweep.seconds = s.Time("sweep time", 0.001);
    return sweep;
}

// One step of a 'notes' line: the pitches sounding together (none for a rest) and its length.
struct Step {
    std::vector<double> frequencies;
    // The full step, before the layer's gate shortens the sounding part.
    double seconds;
};

class Parser {
public:
    Recipe Parse(std::string_view text) {
        int line = 0;
        while (!text.empty()) {
            const size_t newline = text.find('\n');
            // With no newline left, newline is npos and substr takes the rest of the text as the
            // last row.
            const std::string_view row = text.substr(0, newline);
            text =
                newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
            ++line;
            std::vector<std::string_view> words = Words(row);
            if (words.empty()) continue;
            Statement s(line, std::move(words), _recipe.tempo);
            // "layer" is tested first because it is valid in both places. Once a layer has begun,
            // _layer stays set, so top statements cannot follow.
            if (s.keyword() == "layer")
                BeginLayer(s);
            else if (_layer)
                LayerStatement(s);
            else
                TopStatement(s);
            s.Done();
            // Stays true once any line has read beats; the "tempo" statement relies on it.
            _beatsRead = _beatsRead || s.readBeats();
        }
        Finish();
        return std::move(_recipe);
    }

private:
    void TopStatement(Statement& s) {
        const std::string_view key = s.keyword();
        if (key == "volume") {
            _recipe.volume = s.Number("volume", 0, 1);
        } else if (key == "tempo") {
            // Beats already turned into seconds would be at the wrong tempo.
            if (_beatsRead) s.Fail("'tempo' must come before any time in beats");
            _recipe.tempo = s.Number("tempo", 20, 300);
        } else if (key == "loop") {
            _recipe.loop = true;
        } else if (key == "length") {
            _recipe.length = s.Time("length", 0.01);
        } else if (key == "seed") {
            // Below 1e15 a double holds every whole number exactly, so the seed is not rounded; a
            // fraction is cut off by the cast.
            _recipe.seed = static_cast<uint64_t>(s.Number("seed", 0, 1e15));
        } else if (IsLayerKeyword(key)) {
            s.Fail(Join("'", key, "' belongs in a layer: start one with 'layer NAME'"));
        } else {
            s.Fail(Join("unknown word '", key, "'"));
        }
    }

    void BeginLayer(Statement& s) {
        const std::string name(s.Word("a name"));
        // Checked before the new layer is added, or it would match itself.
        for (const Layer& other : _recipe.layers)
            if (other.name == name) s.Fail(Join("a second layer named '", name, "'"));
        _recipe.layers.push_back({});
        _layer = &_recipe.layers.back();
        _layer->name = name;
        _layer->line = s.line();
        // Each layer counts from time 0, so layers sound together unless "at" or "rest" delays
        // their notes.
        _cursor = 0;
    }

    // Most settings overwrite the layer's earlier value, while filters add up in the order
    // written. "wave" must come before a "hold" and "gate" before the "notes" it should shorten,
    // since those are consulted as the line is read.
    void LayerStatement(Statement& s) {
        const std::string_view key = s.keyword();
        Layer& l = *_layer;
        if (key == "wave") {
            l.wave = ReadWave(s);
        } else if (key == "gain") {
            l.gain = s.Number("gain", 0, 2);
        } else if (key == "envelope") {
            l.envelope.attack = s.Number("attack", kMinAttack, 10);
            l.envelope.decay = s.Number("decay", 0, 10);
            l.envelope.sustain = s.Number("sustain", 0, 1);
            l.envelope.release = s.Number("release", kMinRelease, 10);
        } else if (key == "sweep") {
            l.sweep = ReadSweep(s, "semitones", -48, 48);
        } else if (key == "vibrato") {
            l.vibratoRate = s.Number("vibrato rate", 0, 20);
            l.vibratoDepth = s.Number("vibrato depth", 0, 2);
        } else if (key == "ratio") {
            l.ratio = s.Number("ratio", 0.05, 16);
        } else if (key == "gate") {
            l.gate = s.Number("gate", 0.05, 1);
        } else if (key == "lowpass" || key == "highpass" || key == "bandpass") {
            l.filters.push_back(ReadFilter(s));
        } else if (key == "echo") {
            l.echoDelay = s.Time("echo delay", 0.01);
            l.echoFeedback = s.Number("echo feedback", 0, 0.9);
        } else if (key == "at") {
            // An absolute time within the layer, and it may go back, so later notes can overlap
            // earlier ones.
            _cursor = s.Time("start", 0);
        } else if (key == "tone") {
            const double frequency = s.Pitch();
            const double length = s.Time("tone length", 0.001);
            // Held for the whole length: the gate applies to "notes" lines only.
            Add({_cursor, length, frequency}, s);
            Advance(length, s);
        } else if (key == "hold") {
            if (l.wave != Wave::Noise) s.Fail("'hold' sounds a noise layer; give a tone a pitch");
            const double length = s.Time("hold length", 0.001);
            // Noise has no pitch, so the frequency is 0.
            Add({_cursor, length, 0}, s);
            Advance(length, s);
        } else if (key == "rest") {
            Advance(s.Time("rest", 0.001), s);
        } else if (key == "notes") {
            ReadNotes(s);
        } else if (key == "volume" || key == "tempo" || key == "loop" || key == "length" ||
                   key == "seed") {
            // Words that are valid elsewhere get their own message; this list must keep up with
            // TopStatement.
            s.Fail(Join("'", key, "' belongs before the first layer"));
        } else {
            s.Fail(Join("unknown word '", key, "'"));
        }
    }

    // Must name the same words as LayerStatement handles. One left out would be called unknown
    // when written above the first layer, not sent to a layer.
    static bool IsLayerKeyword(std::string_view key) {
        constexpr std::string_view kKeys[] = {
            "wave",     "gain",     "envelope", "sweep", "vibrato", "ratio", "gate", "lowpass",
            "highpass", "bandpass", "echo",     "at",    "tone",    "hold",  "rest", "notes"};
        return std::find(std::begin(kKeys), std::end(kKeys), key) != std::end(kKeys);
    }

    static Wave ReadWave(Statement& s) {
        const std::string_view name = s.Word("a wave: sine, triangle, square, saw or noise");
        if (name == "sine") return Wave::Sine;
        if (name == "triangle") return Wave::Triangle;
        if (name == "square") return Wave::Square;
        if (name == "saw") return Wave::Saw;
        if (name == "noise") return Wave::Noise;
        s.Fail(Join("unknown wave '", name, "' (sine, triangle, square, saw, noise)"));
    }

    static Filter ReadFilter(Statement& s) {
        Filter f;
        // The caller passes only the three filter keywords, so whatever is not the first two is a
        // bandpass.
        f.kind = s.keyword() == "lowpass"    ? FilterKind::Lowpass
                 : s.keyword() == "highpass" ? FilterKind::Highpass
                                             : FilterKind::Bandpass;
        f.cutoff = ReadSweep(s, "cutoff", 20, 20000);
        // The resonance comes last, after any sweep: "lowpass 200 -> 800 over 2 q 1.5".
        if (s.Peek() == "q") {
            s.Expect("q");
            f.resonance = s.Number("q", 0.3, 10);
        }
        return f;
    }

    // "notes C5:1 E5:0.5 r:0.5 C4+E4+G4:2 x4": pitches (chords joined by +) and beats.
    void ReadNotes(Statement& s) {
        std::vector<Step> steps;
        int repeats = 1;
        while (!s.AtEnd()) {
            const std::string_view word = s.Word("notes");
            // The word has already been taken, so AtEnd is true only for the last one. An "x4"
            // earlier in the line goes to ReadStep, which refuses it for having no colon.
            if (word.size() > 1 && word[0] == 'x' && s.AtEnd()) {
                const std::optional<double> n = ToNumber(word.substr(1));
                if (!n || *n < 1 || *n > 64 || *n != std::floor(*n))
                    s.Fail(Join("repeat '", word, "' must be x1..x64"));
                repeats = static_cast<int>(*n);
                break;
            }
            steps.push_back(ReadStep(s, word));
        }
        if (steps.empty()) s.Fail("'notes' needs at least one note");
        for (int r = 0; r < repeats; ++r) {
            for (const Step& step : steps) {
                // Notes of a chord share the same start. The gate shortens the sound but not the
                // step: with 0.5 s and a gate of 0.8 a note is held 0.4 s, and the next starts at
                // 0.5 s.
                for (double f : step.frequencies)
                    Add({_cursor, step.seconds * _layer->gate, f}, s);
                Advance(step.seconds, s);
            }
        }
    }

    // One "PITCH[+PITCH...]:BEATS" or "r:BEATS".
    Step ReadStep(Statement& s, std::string_view word) const {
        const size_t colon = word.find(':');
        if (colon == std::string_view::npos)
            s.Fail(Join("note '", word, "' needs a length in beats, e.g. C5:1"));
        const std::optional<double> beats = ToNumber(word.substr(colon + 1));
        if (!beats || *beats <= 0 || *beats > 64)
            s.Fail(Join("note '", word, "' needs a length of beats in (0, 64]"));
        // Beats to seconds at the recipe's tempo: "C5:1" at 120 lasts 0.5 s.
        Step step{{}, *beats * 60 / _recipe.tempo};
        std::string_view pitches = word.substr(0, colon);
        // A rest has no frequencies, so ReadNotes adds nothing and only moves the cursor.
        if (pitches == "r") return step;
        while (true) {
            const size_t plus = pitches.find('+');
            // The last name has no '+' after it, and substr with npos takes all that is left. A
            // trailing '+' leaves an empty name, which NoteFrequency refuses.
            const std::string_view name = pitches.substr(0, plus);
            const std::optional<double> f = NoteFrequency(name);
            if (!f) s.Fail(Join("'", name, "' is not a note name (C4, F#5, Bb3, r)"));
            step.frequencies.push_back(*f);
            if (plus == std::string_view::npos) break;
            pitches = pitches.substr(plus + 1);
        }
        return step;
    }

    // Leaves the cursor alone so a chord can add several notes at one time; callers move it with
    // Advance.
    void Add(Note note, Statement& s) {
        if (note.start + note.held > kMaxSeconds)
            s.Fail("the layer is longer than the longest sound");
        _layer->notes.push_back(note);
    }

    void Advance(double seconds, Statement& s) {
        _cursor += seconds;
        if (_cursor > kMaxSeconds) s.Fail("the layer is longer than the longest sound");
        // Keeps the furthest point reached, as "at" may have moved the cursor back. Rests count
        // too, so a trailing rest lengthens the layer.
        _layer->end = std::max(_layer->end, _cursor);
    }

    void Finish() {
        if (_recipe.layers.empty()) throw RecipeError(0, "the recipe has no layer");
        for (const Layer& l : _recipe.layers)
            if (l.notes.empty())
                throw RecipeError(l.line, Join("layer '", l.name, "' plays nothing"));
        if (_recipe.loop && _recipe.BodySeconds() <= 0)
            throw RecipeError(0, "a loop needs a length");
    }

    Recipe _recipe;
    Layer* _layer = nullptr;  // the last layer begun (set again after each push_back)
    double _cursor = 0;       // where the layer's next note starts
    bool _beatsRead = false;
};

}  // namespace

// Holds the last value after the sweep and avoids dividing by a zero length. A sweep from 200 to
// 800 over 2 s gives 200 + 600 * 0.25 = 350 at 0.5 s.
double Sweep::At(double t) const {
    if (seconds <= 0 || t >= seconds) return seconds <= 0 ? from : to;
    return from + (to - from) * (t / seconds);
}

double Recipe::BodySeconds() const {
    // A length given in the recipe wins even when a layer runs past it; 0 means none was given.
    if (length > 0) return length;
    double end = 0;
    for (const Layer& l : layers)
        end = std::max(end, l.end);
    return end;
}

// what() carries the line in its text, while message() leaves it out for callers such as main that
// print the line themselves.
RecipeError::RecipeError(int line, const std::string& message)
    : std::runtime_error(line > 0 ? Join("line ", std::to_string(line), ": ", message) : message),
      _line(line),
      _message(message) {}

// Uses a new Parser each time, because Parse moves its recipe out and leaves the other state
// behind.
Recipe ParseRecipe(std::string_view text) {
    return Parser().Parse(text);
}

}  // namespace playtown::synth
