#pragma once
// A JSON record that carries the version of its format, {"version": N, "data": ...}, so a newer
// build can read what an older one wrote: each format change adds a migration that turns data of
// one version into the next, and reading runs them from the stored version up to the current one.
//
//   const VersionedRecord format = VersionedRecord(2).AddMigration(1, [](nlohmann::json& data) {
//       data["volume"] = data.value("loud", false) ? 1.0 : 0.5;  // version 2 keeps a level
//   });
//   std::string text = format.Write(data);
//   if (nlohmann::json read; format.Read(text, read, why)) ...

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class VersionedRecord {
public:
    // Turns the data of one version into the data of the next, in place. It may throw a
    // nlohmann::json exception on data of an unexpected shape: the read then fails.
    using Migration = std::function<void(nlohmann::json& data)>;

    // A format at this version (1 or more).
    explicit VersionedRecord(int version);
    // Adds the step from `fromVersion` to fromVersion + 1 (below the current version).
    VersionedRecord& AddMigration(int fromVersion, Migration migration);

    [[nodiscard]] int version() const { return _version; }
    // The record text of this data at the current version.
    [[nodiscard]] std::string Write(const nlohmann::json& data) const;
    // The data of a record, brought up to the current version. False, with the reason in `error`,
    // for text that is not such a record, a version newer than this one, or one with no
    // migration path; `data` is then unchanged.
    bool Read(std::string_view text, nlohmann::json& data, std::string& error) const;

private:
    int _version;
    std::map<int, Migration> _migrations;  // by the version they start from
};

}  // namespace engine
