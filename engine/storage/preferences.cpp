/*
 * Keeps typed values in a map in memory and mirrors them to one JSON file. The constructor loads
 * it; setters and deletes change the map and mark it, EndFrame writes a marked frame, and pause,
 * quit and destruction write what is still unsaved. Two flags drive this: one asks for a write
 * this frame, the other stays set until a write succeeds. The sections, readers and Value
 * alternatives are matched by position, so their orders must change together.
 */
#include "engine/storage/preferences.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/data_files.h"
#include "engine/storage/files.h"
#include "engine/storage/versioned_record.h"

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.json";
constexpr const char* kDamagedName = "prefs.damaged";

// The file holds one section per value type: {"int": {...}, "float": {...}, "string": {...}},
// in the order of the alternatives of Preferences::Value.
constexpr const char* kSections[] = {"int", "float", "string"};

const VersionedRecord& Format() {
    static const VersionedRecord format(1);
    return format;
}

// The same alternatives as Preferences::Value.
using Value = std::variant<int, float, std::string>;

std::optional<Value> ReadInt(const nlohmann::json& json) {
    // is_number_integer is true for unsigned numbers too, so they are tested first:
    // 18446744073709551615 read as int64_t would become -1 and pass the range check.
    if (json.is_number_unsigned()) {
        const auto value = json.get<uint64_t>();
        if (value <= static_cast<uint64_t>(INT_MAX)) return static_cast<int>(value);
    } else if (json.is_number_integer()) {
        const auto value = json.get<int64_t>();
        if (value >= INT_MIN && value <= INT_MAX) return static_cast<int>(value);
    }
    return std::nullopt;
}

std::optional<Value> ReadFloat(const nlohmann::json& json) {
    if (!json.is_number()) return std::nullopt;
    const auto value = json.get<double>();
    // Outside the float range the conversion is undefined; such a file was not written by us.
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) return std::nullopt;
    return static_cast<float>(value);
}

std::optional<Value> ReadString(const nlohmann::json& json) {
    if (!json.is_string()) return std::nullopt;
    return json.get<std::string>();
}

// The readers of the sections, in the order of kSections.
using Reader = std::optional<Value> (*)(const nlohmann::json&);
constexpr Reader kReaders[] = {ReadInt, ReadFloat, ReadString};

}  // namespace

Preferences::Preferences(World& world) : _world(world) {
    // Without a data directory _file stays empty: values work in memory, Load does nothing and
    // each Save fails.
    if (auto path = DataFiles::Resolve(kFileName)) _file = std::move(*path);
    // Both handlers capture this, so the destructor has to remove them by these tokens.
    _pauseToken = _world.onApplicationPause.Add([this](bool paused) {
        if (paused) SaveIfUnsaved();
    });
    _quitToken = _world.onApplicationQuit.Add([this] { SaveIfUnsaved(); });
    Load();
}

Preferences::~Preferences() {
    _world.onApplicationPause.Remove(_pauseToken);
    _world.onApplicationQuit.Remove(_quitToken);
    // Last chance to write changes that EndFrame has not saved, or that failed to save.
    SaveIfUnsaved();
}

// ---- Values ----------------------------------------------------------------------------------

template <class T>
T Preferences::Get(std::string_view key, T defaultValue) const {
    const auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    // A key stored with another type answers the default, without conversion: GetFloat on a stored
    // int 5 gives defaultValue.
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    return Get(key, defaultValue);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    return Get(key, defaultValue);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get(key, std::string(defaultValue));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity: such a value would come back as a damaged file.
    if (!std::isfinite(value)) {
        Log::Warning("Preferences: refused a float that is not finite for \"" + std::string(key) +
                     "\"");
        return;
    }
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

// True whatever the stored type, so a getter of another type can still answer its default.
bool Preferences::HasKey(std::string_view key) const {
    return _values.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    const auto it = _values.find(key);
    // A missing key leaves the flags alone, so it causes no write.
    if (it == _values.end()) return;
    _values.erase(it);
    MarkChanged();
}

void Preferences::DeleteAll() {
    if (_values.empty()) return;
    _values.clear();
    MarkChanged();
}

// Setting an equal value marks nothing, which spares a file write. The variants compare type as
// well as content, so int 1 over float 1.0 is a change and replaces the float.
void Preferences::Set(std::string_view key, Value value) {
    const auto it = _values.find(key);
    if (it == _values.end()) {
        _values.emplace(std::string(key), std::move(value));
    } else if (it->second != value) {
        it->second = std::move(value);
    } else {
        return;
    }
    MarkChanged();
}

// ---- Saving ----------------------------------------------------------------------------------

void Preferences::MarkChanged() {
    _changedThisFrame = _unsaved = true;
}

// Several changes in one frame end in one write.
void Preferences::EndFrame() {
    if (_changedThisFrame) Save();
}

void Preferences::SaveIfUnsaved() {
    if (_unsaved) Save();
}

bool Preferences::Save() {
    // Cleared even when the write fails, so a full disk is not retried and logged each frame;
    // _unsaved stays set, and the next change, pause, quit or destruction tries again.
    _changedThisFrame = false;
    if (_file.empty() || !Files::WriteText(_file, Encode())) {
        Log::Error("Preferences: the changes are not saved yet");
        return false;
    }
    _unsaved = false;
    return true;
}

std::string Preferences::Encode() const {
    nlohmann::json data = nlohmann::json::object();
    for (const char* section : kSections)
        data[section] = nlohmann::json::object();
    for (const auto& [key, value] : _values) {
        // index() is 0 for int, 1 for float and 2 for string, which picks the section: an int 5
        // under "lives" lands at data["int"]["lives"].
        data[kSections[value.index()]][key] =
            std::visit([](const auto& v) { return nlohmann::json(v); }, value);
    }
    return Format().Write(data);
}

// ---- Loading ---------------------------------------------------------------------------------

void Preferences::Load() {
    if (_file.empty()) return;
    const std::optional<std::string> text = Files::ReadText(_file);
    if (!text) return;  // a first launch (or unreadable, which Files has logged)
    std::string error;
    if (Decode(*text, error)) return;
    // Renamed so the next save does not overwrite it; a later damaged file replaces this one.
    Files::Move(_file, _file.parent_path() / kDamagedName);
    Log::Warning("Preferences: " + _file.string() + " is damaged (" + error + "); moved aside as " +
                 kDamagedName + ", using the defaults");
}

bool Preferences::Decode(std::string_view text, std::string& error) {
    nlohmann::json data;
    if (!Format().Read(text, data, error)) return false;
    if (!data.is_object()) {
        error = "no sections";
        return false;
    }
    // Collected apart from _values, so a fault in the last entry leaves the current values as they
    // were.
    std::map<std::string, Value, std::less<>> values;
    for (const auto& [section, entries] : data.items()) {
        const auto known = std::find(std::begin(kSections), std::end(kSections), section);
        // A section may be absent, but an unknown one rejects the file.
        if (known == std::end(kSections) || !entries.is_object()) {
            error = "\"" + section + "\" is not a section of preferences";
            return false;
        }
        const Reader read = kReaders[known - std::begin(kSections)];
        for (const auto& [key, json] : entries.items()) {
            std::optional<Value> value = read(json);
            if (!value) {
                error = "\"" + key + "\" is not a valid " + section;
                return false;
            }
            // The map holds one value per key, so "a" under both "int" and "float" would lose one
            // of them; emplace refuses the second and the file is rejected.
            if (!values.emplace(key, std::move(*value)).second) {
                error = "\"" + key + "\" is in two sections";
                return false;
            }
        }
    }
    _values = std::move(values);
    return true;
}

}  // namespace engine
