#pragma once
// Measures of rendered samples for the synthesiser tests.

#include <cmath>
#include <cstddef>
#include <vector>

namespace synth_test {

inline double Rms(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    to = std::min(to, s.size());
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += static_cast<double>(s[i]) * s[i];
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0;
}

inline double Peak(const std::vector<float>& s) {
    double peak = 0;
    for (float v : s)
        peak = std::max(peak, static_cast<double>(std::abs(v)));
    return peak;
}

// Sign changes from negative to positive: one per cycle of a clean tone.
inline int RisingCrossings(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    to = std::min(to, s.size());
    int count = 0;
    for (size_t i = from + 1; i < to; ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ++count;
    return count;
}

// The largest step between neighbouring samples: a click shows as a jump far above it.
inline double LargestStep(const std::vector<float>& s) {
    double step = 0;
    for (size_t i = 1; i < s.size(); ++i)
        step = std::max(step, static_cast<double>(std::abs(s[i] - s[i - 1])));
    return step;
}

}  // namespace synth_test
