#pragma once
// One key or value of a log-service parameter list. Parameters travel as a flat list of
// alternating keys and values, each keeping its type, because the type picks the encoding:
//
//   VantleSdk::LogEvent("Room_Click", {"Location", "Bedroom", "visits", 3, "volume", 0.5f});
//
// Encoding (EncodeTo): a 32-bit integer "_i3", a float "_f0.5", a bool "_bTrue", a 64-bit integer
// "_l", a double "_d", arrays "_I", "_F", "_B", "_L", "_D" with their items joined by ";", an
// array of strings "_S" with each item URL-escaped, and a string the URL-escaped text itself.
// Numbers are written the same in every locale: a dot decimal, the shortest text that reads back
// to the same number, an exponent ("1E+20") only beyond 1e15 or below 1e-5, and "NaN",
// "Infinity", "-Infinity" for the values that are not finite.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

class LogValue {
public:
    using Value = std::variant<int32_t, float, bool, int64_t, double, std::vector<int32_t>,
                               std::vector<float>, std::vector<bool>, std::vector<int64_t>,
                               std::vector<double>, std::vector<std::string>, std::string>;

    LogValue(int32_t v) : _value(v) {}
    LogValue(int64_t v) : _value(v) {}
    LogValue(float v) : _value(v) {}
    LogValue(double v) : _value(v) {}
    LogValue(bool v) : _value(v) {}
    LogValue(const char* text) : _value(std::string(text)) {}
    LogValue(std::string_view text) : _value(std::string(text)) {}
    LogValue(std::string text) : _value(std::move(text)) {}
    LogValue(std::vector<int32_t> v) : _value(std::move(v)) {}
    LogValue(std::vector<int64_t> v) : _value(std::move(v)) {}
    LogValue(std::vector<float> v) : _value(std::move(v)) {}
    LogValue(std::vector<double> v) : _value(std::move(v)) {}
    LogValue(std::vector<bool> v) : _value(std::move(v)) {}
    LogValue(std::vector<std::string> v) : _value(std::move(v)) {}

    [[nodiscard]] const Value& value() const { return _value; }

    // Appends the encoded value (above) to out.
    void EncodeTo(std::string& out) const;
    [[nodiscard]] std::string Encoded() const;
    // The plain text, as a key is read: a string itself, a number in the locale-free form above,
    // a bool "True" or "False", an array its items joined by ";".
    [[nodiscard]] std::string Text() const;

    bool operator==(const LogValue&) const = default;

private:
    Value _value;
};

// A flat list of alternating keys and values; a last key without a value is left out.
using LogParameters = std::vector<LogValue>;

}  // namespace game
