/*
 * Describes sprites by name: whether the SVG could be read, the size it declares, and the optional
 * JSON settings beside it. Find looks in a cache first; on a miss, Read checks the name, scans the
 * SVG's root tag for a size and then applies the settings. Problems are logged and still yield a
 * Sprite, whose found is set only once a size was read, so callers get a reference either way. A
 * new Content generation empties the cache.
 */
#include "engine/render/sprite.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/content.h"

namespace engine {
namespace {

constexpr std::string_view kArtFolder = "art";

std::optional<std::string> ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// The value of attribute `name` inside one start tag, or nothing.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    // A search for "width" also meets "stroke-width"; the character before that match is '-', not
    // a space, so the search goes on one character further.
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // A whole attribute name: preceded by a space, followed by '='.
        const bool startsName = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        size_t eq = at + name.size();
        while (eq < tag.size() && std::isspace(static_cast<unsigned char>(tag[eq])))
            ++eq;
        if (!startsName || eq >= tag.size() || tag[eq] != '=') continue;
        size_t open = eq + 1;
        while (open < tag.size() && std::isspace(static_cast<unsigned char>(tag[open])))
            ++open;
        // A value without quotes counts as absent, and no later match is tried.
        if (open >= tag.size() || (tag[open] != '"' && tag[open] != '\'')) return std::nullopt;
        // Closed by the same kind of quote that opened it, so the other kind may stand inside.
        const size_t close = tag.find(tag[open], open + 1);
        if (close == std::string_view::npos) return std::nullopt;
        return tag.substr(open + 1, close - open - 1);
    }
    return std::nullopt;
}

// A length in pixels: a number, optionally followed by "px".
std::optional<float> PixelLength(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || value <= 0) return std::nullopt;
    // What from_chars left unread: "64px" leaves "px" and passes, while "50%" leaves "%" and
    // fails, which sends SvgSize on to the viewBox.
    const std::string_view unit(end, static_cast<size_t>(text.data() + text.size() - end));
    if (!unit.empty() && unit != "px") return std::nullopt;
    return value;
}

// The width and height of a viewBox "minX minY width height".
std::optional<Vec2> ViewBoxSize(std::string_view text) {
    std::string spaced(text);
    // Commas may separate the numbers: "0,0,24,48" reads as 24 by 48.
    for (char& c : spaced)
        if (c == ',') c = ' ';
    std::istringstream in(spaced);
    float x = 0, y = 0, w = 0, h = 0;
    if (!(in >> x >> y >> w >> h) || w <= 0 || h <= 0) return std::nullopt;
    return Vec2{w, h};
}

// The size the SVG declares on its root element, as SDL2_image's rasteriser reads it.
std::optional<Vec2> SvgSize(std::string_view svg) {
    const size_t open = svg.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    const size_t close = svg.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = svg.substr(open, close - open);
    const auto width = Attribute(tag, "width");
    const auto height = Attribute(tag, "height");
    // Both lengths must be usable; one alone, or one in another unit, gives way to the viewBox.
    if (width && height) {
        const auto w = PixelLength(*width), h = PixelLength(*height);
        if (w && h) return Vec2{*w, *h};
    }
    const auto viewBox = Attribute(tag, "viewBox");
    return viewBox ? ViewBoxSize(*viewBox) : std::nullopt;
}

// Reads the settings file beside the art, when there is one; a broken one is logged and the
// defaults stay.
void ReadSettings(Sprite& sprite) {
    const std::string file = std::string(kArtFolder) + "/" + sprite.name + ".json";
    const auto text = ReadText(Content::FullPath(file));
    // No file means default settings and is not an error.
    if (!text) return;
    try {
        const auto json = nlohmann::json::parse(*text);
        for (const auto& [key, value] : json.items()) {
            // A short array or text in place of a number makes at or get throw, which ends in the
            // catch below just as an unknown field does.
            if (key == "pivot") {
                sprite.pivot = {value.at(0).get<float>(), value.at(1).get<float>()};
            } else if (key == "pixelsPerUnit") {
                sprite.pixelsPerUnit = value.get<float>();
                if (!(sprite.pixelsPerUnit > 0)) throw std::invalid_argument("must be above 0");
            } else if (key == "border") {
                sprite.border = {value.at(0).get<float>(), value.at(1).get<float>(),
                                 value.at(2).get<float>(), value.at(3).get<float>()};
            } else {
                throw std::invalid_argument("unknown field");
            }
        }
    } catch (const std::exception& e) {
        Log::Error("sprite: " + file + " is not valid sprite settings (" + e.what() + ")");
        // Fields read before the failure are already in the sprite, so it is rebuilt from the
        // three values that do not come from the settings.
        const std::string name = sprite.name;
        const bool found = sprite.found;
        const Vec2 size = sprite.size;
        sprite = Sprite{name, found, size};
    }
}

Sprite Read(std::string_view name) {
    Sprite sprite;
    sprite.name = std::string(name);
    if (name.empty()) return sprite;  // no sprite, nothing to report
    // Checked before the name becomes part of any path.
    if (!Content::IsSafeName(name)) {
        Log::Error("sprite: \"" + sprite.name + "\" is not a valid art name");
        return sprite;
    }
    const auto svg = ReadText(Content::FullPath(sprite.file()));
    const auto size = svg ? SvgSize(*svg) : std::nullopt;
    if (!svg) {
        Log::Error("sprite: " + sprite.file() + " is missing");
    } else if (!size) {
        Log::Error("sprite: " + sprite.file() + " has no readable width and height");
    } else {
        sprite.found = true;
        sprite.size = *size;
    }
    // Read even when the art failed, so that a broken settings file is reported in the same go.
    ReadSettings(sprite);
    return sprite;
}

// A sprite keeps its address while the map grows, so references handed out by Find stay valid as
// others are added.
struct Cache {
    uint64_t generation = 0;
    std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites;
};

}  // namespace

std::string Sprite::file() const {
    return std::string(kArtFolder) + "/" + name + ".svg";
}

const Sprite& Sprites::Find(std::string_view name) {
    static Cache cache;
    // Clearing destroys the sprites, so a reference from Find must not be kept across a change of
    // generation.
    if (cache.generation != Content::generation()) {
        cache.sprites.clear();
        cache.generation = Content::generation();
    }
    auto it = cache.sprites.find(std::string(name));
    // Failed reads are stored too, so missing art is logged once per generation and not at each
    // call.
    if (it == cache.sprites.end())
        it = cache.sprites.emplace(std::string(name), std::make_unique<Sprite>(Read(name))).first;
    return *it->second;
}

}  // namespace engine
