#pragma once
// A file in the data directory that grows by one JSON object per line ("JSON lines"), the
// desktop build's record of what the analytics and attribution services would receive:
//
//   {"time":1718000000123,"event":"Room_Click","parameters":{"Location":"Bedroom"}}
//
// Lines are appended and flushed one at a time, so a crash loses at most the line being written.
// Main thread only.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace game {

class JsonLinesFile {
public:
    // A name inside the data directory ("analytics_events.jsonl").
    explicit JsonLinesFile(std::string name) : _name(std::move(name)) {}

    // The file's full path, or nothing (logged) when there is no data directory.
    [[nodiscard]] std::optional<std::filesystem::path> Path() const;
    // True when a line can be appended at this path: its folder made, the file opened for
    // appending. Touches no state of its own, so it may run on another thread.
    [[nodiscard]] static bool CanAppend(const std::filesystem::path& path);
    // Appends the object as one line; false (logged once per failing run of writes) when the
    // file cannot be written.
    bool Append(const nlohmann::json& object);

    [[nodiscard]] const std::string& name() const { return _name; }

private:
    std::string _name;
    bool _failing = false;
};

}  // namespace game
