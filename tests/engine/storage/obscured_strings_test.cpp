// The obscured store: what it keeps comes back, the file does not show it, edits read as missing.
#include "engine/storage/obscured_strings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/world.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "tests/support/temp_data_directory.h"

namespace {

using engine::Files;
using engine::ObscuredStrings;
using engine::Preferences;
using engine::World;

// Checks a string store that keeps its entries among the ordinary preferences, in a form that does
// not show the text. The tests write through the store, save the preferences to prefs.json and
// read back through a second World, which has only the file to go by. An entry that was changed,
// or that the store did not write, counts as missing, so the caller gets the default.
class ObscuredStringsTest : public testing::Test {
protected:
    // The file's text after saving what is set.
    std::string SavedText() {
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(world.System<Preferences>().Save());
        return Files::ReadText(dir / "prefs.json").value_or("");
    }

    // Declared first so that it is destroyed last, after the world whose preferences save into it.
    testing_support::TempDataDirectory dir;
    World world;
    ObscuredStrings store{world.System<Preferences>()};
};

TEST_F(ObscuredStringsTest, KeepsStringsOutOfSightInTheFile) {
    const std::string record = R"({"name": "Mia", "coins": 12})";
    store.Set("Game.PlayerRecord", record);
    store.Set("blank", "");
    const std::string text = SavedText();
    EXPECT_EQ(text.find("PlayerRecord"), std::string::npos);
    EXPECT_EQ(text.find("Mia"), std::string::npos);

    World later;
    const ObscuredStrings read(later.System<Preferences>());
    EXPECT_EQ(read.Get("Game.PlayerRecord"), record);
    EXPECT_TRUE(read.HasKey("blank"));
    // A stored empty string is a value, so the default is not used.
    EXPECT_EQ(read.Get("blank", "default"), "");
    EXPECT_FALSE(read.HasKey("Game.Other"));
    EXPECT_EQ(read.Get("Game.Other", "default"), "default");
}

TEST_F(ObscuredStringsTest, AnEditedOrForeignEntryReadsAsMissing) {
    store.Set("a", "the first value");
    store.Set("b", "the second value");
    nlohmann::json file = nlohmann::json::parse(SavedText());
    auto& strings = file["data"]["string"];
    ASSERT_EQ(strings.size(), 2u);
    auto first = strings.begin();
    auto second = std::next(first);
    std::string edited = first.value();
    // Picks a character that is sure to differ, so the entry changes but keeps its length.
    edited[2] = edited[2] == 'A' ? 'B' : 'A';
    first.value() = edited;
    second.value() = "plain text";
    ASSERT_TRUE(Files::WriteText(dir / "prefs.json", file.dump()));

    World later;
    const ObscuredStrings read(later.System<Preferences>());
    // The file sorts entries by their stored keys, so either key may have met either kind of
    // damage; both must read as missing.
    for (const char* key : {"a", "b"}) {
        EXPECT_FALSE(read.HasKey(key)) << key;
        EXPECT_EQ(read.Get(key, "default"), "default") << key;
    }
}

TEST_F(ObscuredStringsTest, DeletingAKeyRemovesItsEntry) {
    store.Set("a", "x");
    store.DeleteKey("a");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(world.System<Preferences>().HasKey("a"));
    // Looks in the saved file too, as the removal must reach the disk.
    EXPECT_EQ(SavedText().find("obscured."), std::string::npos);
}

}  // namespace
