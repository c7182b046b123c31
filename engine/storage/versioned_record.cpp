/*
 * Wraps JSON data in an object that also holds a format version, and unwraps such text again,
 * upgrading older data on the way. Write stamps the current version; Read checks the shape and the
 * version range, then runs the stored migrations in ascending order on a copy. The caller's data
 * is assigned only once the last step has succeeded.
 */
#include "engine/storage/versioned_record.h"

#include <nlohmann/json.hpp>

#include <cassert>
#include <utility>

namespace engine {
namespace {

constexpr const char* kVersionKey = "version";
constexpr const char* kDataKey = "data";

}  // namespace

VersionedRecord::VersionedRecord(int version) : _version(version) {
    assert(version >= 1 && "record versions start at 1");
}

VersionedRecord& VersionedRecord::AddMigration(int fromVersion, Migration migration) {
    assert(fromVersion >= 1 && fromVersion < _version && "a migration leads to a known version");
    // Adding a second migration for the same starting version replaces the first.
    _migrations[fromVersion] = std::move(migration);
    return *this;
}

std::string VersionedRecord::Write(const nlohmann::json& data) const {
    const nlohmann::json record = {{kVersionKey, _version}, {kDataKey, data}};
    // Text that is not UTF-8 is written with replacement characters rather than failing the save.
    return record.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool VersionedRecord::Read(std::string_view text, nlohmann::json& data, std::string& error) const {
    const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
    if (record.is_discarded()) {
        error = "not JSON";
        return false;
    }
    if (!record.is_object() || !record.contains(kDataKey) || !record.contains(kVersionKey) ||
        !record[kVersionKey].is_number_integer()) {
        error = "not a versioned record";
        return false;
    }
    const auto stored = record[kVersionKey].get<int64_t>();
    // Checked while still 64 bits wide, so the narrowing to int below cannot change the number.
    if (stored < 1 || stored > _version) {
        error =
            "version " + std::to_string(stored) + " is not one of 1 to " + std::to_string(_version);
        return false;
    }
    nlohmann::json upgraded = record[kDataKey];
    // With a current version of 3, a record stored at 1 runs steps 1 and 2, and one stored at 3
    // runs none.
    for (int v = static_cast<int>(stored); v < _version; ++v) {
        const auto migration = _migrations.find(v);
        if (migration == _migrations.end()) {
            error = "no migration from version " + std::to_string(v);
            return false;
        }
        // Only nlohmann::json exceptions become a failed read; anything else a migration throws
        // reaches Read's caller.
        try {
            migration->second(upgraded);
        } catch (const nlohmann::json::exception& e) {
            error = "migration from version " + std::to_string(v) + " failed: " + e.what();
            return false;
        }
    }
    data = std::move(upgraded);
    return true;
}

}  // namespace engine
