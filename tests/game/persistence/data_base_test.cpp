// Records kept as one obscured preference entry: fresh, stored, read back by a later run, empty,
// damaged, and without a key.
#include "game/persistence/data_base.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/storage/files.h"
#include "engine/storage/obscured_strings.h"
#include "engine/storage/preferences.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_data_directory.h"

namespace game::data_base_testing {

// Drives a record type through Init, Save and the INSTANCE pointer, then compares the outcome with
// the text stored under the key "tutorial". INSTANCE and the InitData counter are static, so the
// fixture zeroes the counter before a test and drops INSTANCE after it, or one test would see the
// state of another. A later run is imitated inside one process by saving the preferences, making a
// second world and resetting INSTANCE before Init is called again.
class Tutorial : public DataBase<Tutorial> {
public:
    static constexpr DataAttribute kDataAttribute{"tutorial"};
    static inline int s_initDatas = 0;

    bool done = false;
    std::vector<std::string> steps;

protected:
    void InitData() override { ++s_initDatas; }

private:
    friend struct internal::FieldAccess;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("done", self.done);
        visit("steps", self.steps);
    }
};

class Unnamed : public DataBase<Unnamed> {
private:
    friend struct internal::FieldAccess;
    template <class Self, class Visit>
    static void Fields(Self&, Visit&) {}
};

}  // namespace game::data_base_testing

namespace {

using engine::LogLevel;
using game::data_base_testing::Tutorial;
using game::data_base_testing::Unnamed;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class DataBaseTest : public testing::Test {
protected:
    DataBaseTest() { Tutorial::s_initDatas = 0; }
    ~DataBaseTest() override { Tutorial::INSTANCE.reset(); }

    // Builds a new view over the preferences of the fixture's own world on every call, so an entry
    // set through one view has to be readable through the next.
    engine::ObscuredStrings store() { return engine::ObscuredStrings(prefs()); }
    engine::Preferences& prefs() { return world.System<engine::Preferences>(); }

    testing_support::TempDataDirectory dir;
    // Declared after dir so that it is destroyed first, while the directory still exists.
    engine::World world;
};

TEST_F(DataBaseTest, AFirstRunMakesAFreshRecord) {
    ASSERT_TRUE(Tutorial::Init());
    ASSERT_TRUE(Tutorial::INSTANCE);
    EXPECT_FALSE(Tutorial::INSTANCE->done);
    EXPECT_EQ(Tutorial::s_initDatas, 1);
}

TEST_F(DataBaseTest, ASavedRecordComesBackInALaterRunAndIsNotPlainText) {
    ASSERT_TRUE(Tutorial::Init());
    Tutorial::INSTANCE->done = true;
    Tutorial::INSTANCE->steps = {"drag", "drop"};
    Tutorial::Save();
    ASSERT_TRUE(prefs().Save());
    EXPECT_EQ(store().Get("tutorial"), R"({"done":true,"steps":["drag","drop"]})");
    EXPECT_THAT(engine::Files::ReadText(prefs().file()).value_or(""), Not(HasSubstr("drag")));

    engine::World later;
    // Without this reset the checks below could pass on the object still in memory.
    Tutorial::INSTANCE.reset();
    ASSERT_TRUE(Tutorial::Init());
    EXPECT_TRUE(Tutorial::INSTANCE->done);
    EXPECT_THAT(Tutorial::INSTANCE->steps, ElementsAre("drag", "drop"));
    // InitData ran once for the fresh record and once for the loaded one.
    EXPECT_EQ(Tutorial::s_initDatas, 2);
}

// Init can succeed and still leave INSTANCE empty, so callers have to test the pointer as well.
// Save with an empty INSTANCE leaves "null" in place.
TEST_F(DataBaseTest, AStoredNullIsNoRecord) {
    store().Set("tutorial", "null");
    ASSERT_TRUE(Tutorial::Init());
    EXPECT_FALSE(Tutorial::INSTANCE);
    EXPECT_EQ(Tutorial::s_initDatas, 0);
    Tutorial::Save();
    EXPECT_EQ(store().Get("tutorial"), "null");
}

// A string where a bool belongs makes Init answer false, yet INSTANCE is usable with defaults.
// InitData is skipped and the stored text stays as it was.
TEST_F(DataBaseTest, AnUnreadableEntryFailsInitAndLeavesAFreshRecord) {
    store().Set("tutorial", R"({"done": "yes"})");
    testing_support::LogCapture log;
    EXPECT_FALSE(Tutorial::Init());
    ASSERT_TRUE(Tutorial::INSTANCE);
    EXPECT_FALSE(Tutorial::INSTANCE->done);
    EXPECT_EQ(Tutorial::s_initDatas, 0);
    EXPECT_THAT(log.At(LogLevel::Warning), ElementsAre(HasSubstr("Tutorial")));
    EXPECT_EQ(store().Get("tutorial"), R"({"done": "yes"})");
}

TEST_F(DataBaseTest, ARecordTypeWithoutAKeyIsLoggedEveryTime) {
    testing_support::LogCapture log;
    Unnamed record;
    EXPECT_EQ(record.Pref(), "");
    EXPECT_EQ(record.Pref(), "");
    EXPECT_THAT(log.At(LogLevel::Warning),
                ElementsAre("Cannot find atrtribute: Game.Data_base_testing.Unnamed",
                            "Cannot find atrtribute: Game.Data_base_testing.Unnamed"));
}

}  // namespace
