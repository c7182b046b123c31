#include "tools/content_check/sprite_settings.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

namespace content_check {
namespace {

using Json = nlohmann::json;

// The numbers of a JSON array of `count` numbers, or nothing.
std::optional<std::vector<double>> Numbers(const Json& value, size_t count) {
    // The count must match exactly, so callers may index the result without checking its size
    // again.
    if (!value.is_array() || value.size() != count) return std::nullopt;
    std::vector<double> numbers;
    for (const Json& item : value) {
        if (!item.is_number()) return std::nullopt;
        numbers.push_back(item.get<double>());
    }
    return numbers;
}

int LineAt(std::string_view text, size_t byte) {
    byte = std::min(byte, text.size());
    return 1 +
           static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(byte), '\n'));
}

void CheckBorder(const Json& value, std::optional<PixelSize> artSize, std::vector<Finding>& out) {
    const auto border = Numbers(value, 4);
    if (!border || std::any_of(border->begin(), border->end(), [](double n) { return n < 0; })) {
        out.push_back({0, "border must be four numbers of 0 or more: left, bottom, right, top"});
        return;
    }
    // Without a known size only the form of the border can be judged.
    if (!artSize) return;
    const double across = (*border)[0] + (*border)[2];
    const double down = (*border)[1] + (*border)[3];
    // Equality counts as a problem: 32 + 32 in a width of 64 leaves 0 pixels between the borders,
    // while 32 + 31 leaves 1 and passes.
    if (across >= artSize->width) {
        out.push_back({0, "border left + right (" + std::to_string(static_cast<int>(across)) +
                              ") leaves nothing to stretch in the width (" +
                              std::to_string(artSize->width) + ")"});
    }
    if (down >= artSize->height) {
        out.push_back({0, "border bottom + top (" + std::to_string(static_cast<int>(down)) +
                              ") leaves nothing to stretch in the height (" +
                              std::to_string(artSize->height) + ")"});
    }
}

}  // namespace

std::vector<Finding> CheckSpriteSettings(std::string_view json, std::optional<PixelSize> artSize) {
    std::vector<Finding> findings;
    Json settings;
    try {
        settings = Json::parse(json);
    } catch (const Json::parse_error& error) {
        return {{LineAt(json, error.byte), std::string("not JSON: ") + error.what()}};
    }
    if (!settings.is_object()) return {{0, "sprite settings must be a JSON object"}};
    // Every setting is optional, so an empty object gives no findings.
    for (const auto& [key, value] : settings.items()) {
        if (key == "pivot") {
            const auto pivot = Numbers(value, 2);
            if (!pivot || std::any_of(pivot->begin(), pivot->end(),
                                      [](double n) { return n < 0 || n > 1; })) {
                findings.push_back({0,
                                    "pivot must be two numbers from 0 to 1: [x, y], (0, 0) "
                                    "bottom-left"});
            }
        } else if (key == "pixelsPerUnit") {
            if (!value.is_number() || value.get<double>() <= 0) {
                findings.push_back({0, "pixelsPerUnit must be a number above 0"});
            }
        } else if (key == "border") {
            CheckBorder(value, artSize, findings);
        } else {
            findings.push_back(
                {0, "unknown setting \"" + key + "\" (pivot, pixelsPerUnit, border)"});
        }
    }
    return findings;
}

}  // namespace content_check
