#pragma once
// 16-bit PCM WAV files: a 44-byte RIFF header and little-endian samples.

#include <cstdint>
#include <string>
#include <vector>

namespace playtown::synth {

// The bytes of a mono 16-bit WAV of these samples (-1..1, rounded to the nearest step).
[[nodiscard]] std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate);

// Writes bytes to path through a temporary file and a rename, so a failed build never leaves a
// half-written sound behind. Answers false (errno set) when it could not.
[[nodiscard]] bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace playtown::synth
