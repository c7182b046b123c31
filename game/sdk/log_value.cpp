#include "game/sdk/log_value.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "engine/net/url_escape.h"

namespace game {
namespace {

// Shortest text that reads back to the same number, with a dot decimal in every locale.
template <class Float>
void AppendFloat(std::string& out, Float value) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    const Float magnitude = std::fabs(value);
    const bool plain = magnitude == 0 || (magnitude >= Float(1e-5) && magnitude < Float(1e15));
    char text[64];
    const auto [end, ec] =
        std::to_chars(text, text + sizeof text, value,
                      plain ? std::chars_format::fixed : std::chars_format::scientific);
    for (char* c = text; c != end; ++c)
        out += *c == 'e' ? 'E' : *c;
    (void)ec;  // 64 characters hold any float or double
}

template <class Int>
void AppendInt(std::string& out, Int value) {
    char text[24];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    out.append(text, end);
    (void)ec;  // 24 characters hold any 64-bit integer
}

void AppendBool(std::string& out, bool value) {
    out += value ? "True" : "False";
}

// One item of a value or an array, in plain text (strings escaped when `escape`).
struct ItemWriter {
    std::string& out;
    bool escape;

    void operator()(int32_t v) const { AppendInt(out, v); }
    void operator()(int64_t v) const { AppendInt(out, v); }
    void operator()(float v) const { AppendFloat(out, v); }
    void operator()(double v) const { AppendFloat(out, v); }
    void operator()(bool v) const { AppendBool(out, v); }
    void operator()(const std::string& v) const { out += escape ? engine::UrlEscape(v) : v; }
    template <class Item>
    void operator()(const std::vector<Item>& items) const {
        for (size_t i = 0; i < items.size(); ++i) {
            if (i > 0) out += ';';
            if constexpr (std::is_same_v<Item, bool>) {
                AppendBool(out, items[i]);  // a bit of a packed vector, not a bool&
            } else {
                (*this)(items[i]);
            }
        }
    }
};

// The type mark that starts an encoded value; none for a string.
struct TypeMark {
    std::string_view operator()(int32_t) const { return "_i"; }
    std::string_view operator()(float) const { return "_f"; }
    std::string_view operator()(bool) const { return "_b"; }
    std::string_view operator()(int64_t) const { return "_l"; }
    std::string_view operator()(double) const { return "_d"; }
    std::string_view operator()(const std::vector<int32_t>&) const { return "_I"; }
    std::string_view operator()(const std::vector<float>&) const { return "_F"; }
    std::string_view operator()(const std::vector<bool>&) const { return "_B"; }
    std::string_view operator()(const std::vector<int64_t>&) const { return "_L"; }
    std::string_view operator()(const std::vector<double>&) const { return "_D"; }
    std::string_view operator()(const std::vector<std::string>&) const { return "_S"; }
    std::string_view operator()(const std::string&) const { return ""; }
};

}  // namespace

void LogValue::EncodeTo(std::string& out) const {
    out += std::visit(TypeMark{}, _value);
    std::visit(ItemWriter{out, true}, _value);
}

std::string LogValue::Encoded() const {
    std::string out;
    EncodeTo(out);
    return out;
}

std::string LogValue::Text() const {
    std::string out;
    std::visit(ItemWriter{out, false}, _value);
    return out;
}

}  // namespace game
