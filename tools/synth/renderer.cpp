#include "tools/synth/renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "tools/synth/envelope.h"
#include "tools/synth/filter.h"
#include "tools/synth/oscillator.h"

namespace playtown::synth {
namespace {

// An echo is cut once its repeats are this much quieter than the sound (-60 dB).
constexpr double kEchoFloor = 0.001;
// The fade at the end of a one-shot, in seconds.
constexpr double kEndFade = 0.005;
// Samples above this clip on playback (a margin below full scale for the resampling of pitch).
constexpr double kMaxPeak = 0.98;

size_t ToSamples(double seconds) {
    return static_cast<size_t>(std::llround(seconds * kSampleRate));
}

double EchoTail(const Layer& layer) {
    if (layer.echoDelay <= 0 || layer.echoFeedback <= 0) return 0;
    return layer.echoDelay * std::ceil(std::log(kEchoFloor) / std::log(layer.echoFeedback));
}

// Cutoff at t, swept on an octave scale so the sweep sounds even.
double CutoffAt(const Sweep& cutoff, double t) {
    if (cutoff.seconds <= 0) return cutoff.from;
    const double share = std::min(t / cutoff.seconds, 1.0);
    return cutoff.from * std::pow(cutoff.to / cutoff.from, share);
}

void RenderNote(const Layer& layer, const Note& note, Oscillator& oscillator,
                std::vector<double>& out) {
    std::vector<StateVariableFilter> filters;
    for (const Filter& f : layer.filters)
        filters.emplace_back(f.kind, f.resonance, kSampleRate);
    const size_t first = ToSamples(note.start);
    const size_t count = ToSamples(note.held + layer.envelope.release);
    const double base = note.frequency * layer.ratio;
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double semitones = layer.sweep.At(t);
        if (layer.vibratoDepth > 0)
            semitones +=
                layer.vibratoDepth * std::sin(2 * std::numbers::pi * layer.vibratoRate * t);
        double value = oscillator.Next(base * std::pow(2.0, semitones / 12));
        for (size_t k = 0; k < filters.size(); ++k)
            value = filters[k].Process(value, CutoffAt(layer.filters[k].cutoff, t));
        out[first + i] += value * EnvelopeLevel(layer.envelope, t, note.held);
    }
}

void ApplyEcho(const Layer& layer, std::vector<double>& samples) {
    if (layer.echoDelay <= 0 || layer.echoFeedback <= 0) return;
    const size_t delay = std::max<size_t>(1, ToSamples(layer.echoDelay));
    for (size_t i = delay; i < samples.size(); ++i)
        samples[i] += layer.echoFeedback * samples[i - delay];
}

double LayerSeconds(const Layer& layer) {
    double end = 0;
    for (const Note& n : layer.notes)
        end = std::max(end, n.start + n.held);
    return end + layer.envelope.release + EchoTail(layer);
}

}  // namespace

std::vector<float> Render(const Recipe& recipe) {
    // Every layer into one mix long enough for all tails.
    double tails = recipe.BodySeconds();
    for (const Layer& layer : recipe.layers)
        tails = std::max(tails, LayerSeconds(layer));
    std::vector<double> mix(ToSamples(tails) + 1, 0.0);
    for (size_t index = 0; index < recipe.layers.size(); ++index) {
        const Layer& layer = recipe.layers[index];
        std::vector<double> samples(mix.size(), 0.0);
        // Each layer has its own noise, so adding a layer leaves the others' noise as it was.
        Oscillator noise(Wave::Noise, kSampleRate, recipe.seed * 1000003 + index);
        for (const Note& note : layer.notes) {
            // A tone starts each note at phase 0; noise runs on from note to note.
            Oscillator tone(layer.wave, kSampleRate, 0);
            RenderNote(layer, note, layer.wave == Wave::Noise ? noise : tone, samples);
        }
        ApplyEcho(layer, samples);
        for (size_t i = 0; i < mix.size(); ++i)
            mix[i] += samples[i] * layer.gain;
    }

    // Fold a loop's tails onto its start; cut a one-shot to its length with a short fade.
    std::vector<double> sound;
    if (recipe.loop) {
        sound.assign(ToSamples(recipe.BodySeconds()), 0.0);
        for (size_t i = 0; i < mix.size(); ++i)
            sound[i % sound.size()] += mix[i];
    } else {
        const size_t length = recipe.length > 0 ? ToSamples(recipe.length) : mix.size();
        sound.assign(mix.begin(),
                     mix.begin() + static_cast<std::ptrdiff_t>(std::min(length, mix.size())));
        sound.resize(length, 0.0);
        const size_t fade = std::min(sound.size(), ToSamples(kEndFade));
        for (size_t i = 0; i < fade; ++i)
            sound[sound.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
    }

    std::vector<float> out(sound.size());
    double peak = 0;
    for (size_t i = 0; i < sound.size(); ++i) {
        const double v = sound[i] * recipe.volume;
        peak = std::max(peak, std::abs(v));
        out[i] = static_cast<float>(v);
    }
    if (peak > kMaxPeak)
        throw RecipeError(
            0, "the mix clips (peak " + std::to_string(peak) + "): lower the volume or the gains");
    return out;
}

}  // namespace playtown::synth
