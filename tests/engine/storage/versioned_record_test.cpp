// Versioned records: written at the current version, older ones migrated step by step.
#include "engine/storage/versioned_record.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using engine::VersionedRecord;
using nlohmann::json;

// Version 3 of a format: 1 -> 2 renames "n" to "count", 2 -> 3 adds "seen"; both note they ran.
VersionedRecord ThirdFormat() {
    // Each migration is registered under the version it starts from and takes the data up by one.
    return VersionedRecord(3)
        .AddMigration(1,
                      [](json& data) {
                          // Both at and get throw when n is missing or is not a number. Read
                          // answers false when a migration throws, as the row with "five" below
                          // shows.
                          data["count"] = data.at("n").get<int>();
                          data.erase("n");
                          // push_back turns the null made by the first use of steps into an array,
                          // so no earlier step has to create it.
                          data["steps"].push_back("1->2");
                      })
        .AddMigration(2, [](json& data) {
            data["seen"] = false;
            data["steps"].push_back("2->3");
        });
}

TEST(VersionedRecordTest, ReadsWhatItWrote) {
    const VersionedRecord format = ThirdFormat();
    const json data = {{"count", 4}, {"names", {"a", "b"}}};
    json read;
    std::string error;
    ASSERT_TRUE(format.Read(format.Write(data), read, error)) << error;
    // Data already at version 3 passes through no migration, so neither seen nor steps is added.
    EXPECT_EQ(read, data);
    EXPECT_EQ(json::parse(format.Write(data))["version"], 3);
}

TEST(VersionedRecordTest, MigratesOlderRecordsOneVersionAtATime) {
    const VersionedRecord format = ThirdFormat();
    json read;
    std::string error;
    ASSERT_TRUE(format.Read(R"({"version": 1, "data": {"n": 5}})", read, error)) << error;
    EXPECT_EQ(read, json::parse(R"({"count": 5, "seen": false, "steps": ["1->2", "2->3"]})"));
    ASSERT_TRUE(format.Read(R"({"version": 2, "data": {"count": 5}})", read, error)) << error;
    // Starting at version 2 skips the first migration, which would have thrown here because there
    // is no n.
    EXPECT_EQ(read, json::parse(R"({"count": 5, "seen": false, "steps": ["2->3"]})"));
}

TEST(VersionedRecordTest, RefusesWhatItCannotRead) {
    // Can go from 2 to 3 but has no step from 1, so a version 1 record cannot reach the current
    // version.
    const VersionedRecord withoutFirstStep = VersionedRecord(3).AddMigration(2, [](json&) {});
    struct Case {
        const char* what;
        // A reference, so both formats must outlive the table.
        const VersionedRecord& format;
        const char* text;
    };
    const VersionedRecord format = ThirdFormat();
    // The format reads versions 1 to 3, and the rows with 0 and 4 lie just outside that range.
    const Case cases[] = {
        {"not JSON", format, "{\"version\": 3"},
        {"not an object", format, "[3, {}]"},
        {"no data", format, R"({"version": 3})"},
        {"no version", format, R"({"data": {}})"},
        {"a version in text", format, R"({"version": "3", "data": {}})"},
        {"version zero", format, R"({"version": 0, "data": {}})"},
        {"a newer version", format, R"({"version": 4, "data": {}})"},
        {"no way up", withoutFirstStep, R"({"version": 1, "data": {}})"},
        {"a migration meeting odd data", format, R"({"version": 1, "data": {"n": "five"}})"},
    };
    for (const Case& c : cases) {
        // A value that none of the rows contains, to show whether a failed read touched its
        // output.
        json read = "untouched";
        std::string error;
        EXPECT_FALSE(c.format.Read(c.text, read, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        // In the last row the failure comes inside a migration, so the output may be assigned only
        // after every step has succeeded.
        EXPECT_EQ(read, "untouched") << c.what;
    }
}

}  // namespace
