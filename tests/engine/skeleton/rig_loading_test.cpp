// Reading rig files: what a good rig holds, and the message for each kind of broken rig.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "engine/scene/scene_load_error.h"
#include "tests/engine/skeleton/skeleton_fixture.h"

namespace {

using engine::Rigs;
using engine::SceneLoadError;

// Loads rigs and checks both what a good one holds and how a broken one is reported. The first
// fixture reads test/arm, whose data is shared between loads, so a mix set through one pointer is
// seen through the next. The second writes JSON text into a scratch content folder, points the
// content root there and turns a thrown SceneLoadError into its message. Broken cases are built
// from one small good rig, so a message can be traced to the single thing changed.
class RigLoadingTest : public skeleton_test::SkeletonTest {};

TEST_F(RigLoadingTest, ReadsBonesSlotsSkinsAnimationsAndMixes) {
    const auto arm = Arm();
    ASSERT_EQ(arm->bones().size(), 3u);
    EXPECT_EQ(arm->bones()[2].name, "lower");
    // A parent is an index into bones(): 1 is upper, and -1 marks a bone without a parent. Parents
    // come before their children in the list.
    EXPECT_EQ(arm->bones()[2].parent, 1);
    EXPECT_EQ(arm->bones()[2].position, (engine::Vec2{1, 0}));
    EXPECT_EQ(arm->bones()[0].parent, -1);

    ASSERT_EQ(arm->slots().size(), 3u);
    EXPECT_EQ(arm->FindSlot("hand"), 2) << "slots keep the file's order: the draw order";
    EXPECT_EQ(arm->slots()[0].attachment, "sleeve");

    ASSERT_NE(arm->FindSkin("red"), nullptr);
    EXPECT_EQ(arm->FindSkin("red")->size(), 2u);
    // Compares addresses: the default skin is the very entry named "default", not a copy of it.
    EXPECT_EQ(&arm->defaultSkin(), arm->FindSkin("default"));
    EXPECT_EQ(arm->FindSkin("green"), nullptr);

    ASSERT_NE(arm->FindAnimation("wave"), nullptr);
    EXPECT_FLOAT_EQ(arm->FindAnimation("wave")->duration(), 1);
    EXPECT_FLOAT_EQ(arm->FindAnimation("reach")->duration(), 2) << "its last key's time";

    EXPECT_FLOAT_EQ(arm->MixDuration("wave", "reach"), 0.5f);
    EXPECT_FLOAT_EQ(arm->MixDuration("reach", "wave"), 0) << "the default";
}

TEST_F(RigLoadingTest, IsReadOnceAndShared) {
    // This compares shared pointers, so it holds for one shared object and would fail for two
    // equal copies.
    EXPECT_EQ(Arm(), Arm());
}

TEST_F(RigLoadingTest, MixDurationsSetInCodeReachEveryViewOfTheRig) {
    // Changes the shared rig itself, so the later Arm() calls see it. The pair wave to wave has no
    // entry of its own and falls back to the new default of 0.1. Setting the content root, as the
    // fixture's constructor does, forgets the rig, so these mixes do not reach the next test.
    Arm()->SetMix("reach", "wave", 0.25f);
    Arm()->SetDefaultMix(0.1f);
    EXPECT_FLOAT_EQ(Arm()->MixDuration("reach", "wave"), 0.25f);
    EXPECT_FLOAT_EQ(Arm()->MixDuration("wave", "wave"), 0.1f);
}

// Broken rigs, each written as rigs/bad.json of a scratch content folder with one sprite.
class BrokenRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "playtown-rigs-XXXXXX").string();
        // mkdtemp replaces the six X's in place, so it needs the string's own writable buffer, and
        // pattern holds the real folder name only after the call. On failure it returns null and
        // the assertion leaves SetUp at once.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _folder = pattern;
        std::filesystem::create_directories(_folder / "rigs");
        std::filesystem::create_directories(_folder / "art");
        // The stream is a temporary, closed at the end of the statement, so the art is on disk
        // before a rig refers to it. Without this file even the good rig would fail on its sprite
        // "part".
        std::ofstream(_folder / "art" / "part.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)";
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    // The message loading the text as a rig gives; empty when it loads.
    std::string LoadError(const std::string& text) {
        // Every case overwrites the same file, and the temporary stream has closed it before the
        // load. The name "bad" stays the same, so without the SetRoot that follows, a rig loaded
        // earlier could be returned in place of the new text.
        std::ofstream(_folder / "rigs" / "bad.json") << text;
        engine::Content::SetRoot(_folder);  // also forgets the rig read before
        try {
            (void)Rigs::Load("bad");
        } catch (const SceneLoadError& e) {
            // The file is given relative to the content root with its extension, whatever scratch
            // folder is in use.
            EXPECT_EQ(e.file(), "rigs/bad.json");
            return e.what();
        }
        return {};
    }

private:
    std::filesystem::path _folder;
};

// A small good rig that each case breaks in one place.
std::string Rig(const std::string& bones, const std::string& slots, const std::string& skins,
                const std::string& rest = "") {
    // The arguments are raw JSON pasted in unchecked. rest lands inside the object straight after
    // the skins, so it has to bring its own leading comma, as in , "version": 2.
    return R"({"bones": )" + bones + R"(, "slots": )" + slots + R"(, "skins": )" + skins + rest +
           "}";
}
// The three texts depend on each other: the slot sits on bone "arm", and its setup attachment "a"
// must exist for slot "arm" in some skin. A case that replaces one of them has to keep the others'
// names valid, or a different fault may be reported first.
const std::string kBones = R"([{"name": "root"}, {"name": "arm", "parent": "root"}])";
const std::string kSlots = R"([{"name": "arm", "bone": "arm", "attachment": "a"}])";
const std::string kSkins = R"({"default": {"arm": {"a": {"sprite": "part"}}}})";

TEST_F(BrokenRigTest, TheGoodRigLoads) {
    // The baseline for the cases below. It has no version, animations or mixes, so those fields
    // may be left out.
    EXPECT_EQ(LoadError(Rig(kBones, kSlots, kSkins)), "");
}

TEST_F(BrokenRigTest, NamesTheFileAndTheJsonPathOfTheFault) {
    struct Case {
        const char* what;
        std::string rig;
        std::string message;
    };
    // A message is the file, then the JSON path, then the reason; list positions in the path count
    // from 0, so /bones/1 is the second bone. Text that is not JSON gives line and column instead:
    // the first case has 11 characters, so 1:12 is just past its end.
    const Case cases[] = {
        {"not JSON", "{\"bones\": [", "rigs/bad.json: 1:12: invalid JSON"},
        {"no bones", Rig("[]", "[]", "{}"), "rigs/bad.json: /bones: a rig needs at least one bone"},
        {"a bone without a name", Rig(R"([{"parent": "root"}])", "[]", "{}"),
         "rigs/bad.json: /bones/0/name: a bone needs a name"},
        {"a bone listed twice", Rig(R"([{"name": "root"}, {"name": "root"}])", "[]", "{}"),
         "rigs/bad.json: /bones/1/name: bone 'root' is listed twice"},
        {"a parent listed after its child",
         Rig(R"([{"name": "arm", "parent": "root"}, {"name": "root"}])", "[]", "{}"),
         "rigs/bad.json: /bones/0/parent: no bone 'root' listed before this one"},
        {"a slot on a missing bone", Rig(kBones, R"([{"name": "s", "bone": "leg"}])", "{}"),
         "rigs/bad.json: /slots/0/bone: no bone 'leg'"},
        {"a slot's setup attachment in no skin",
         Rig(kBones, R"([{"name": "arm", "bone": "arm", "attachment": "b"}])", kSkins),
         "rigs/bad.json: /slots/0/attachment: no skin has an attachment 'b' for slot 'arm'"},
        {"a skin entry for a missing slot",
         Rig(kBones, kSlots, R"({"default": {"arm": {"a": {"sprite": "part"}}, "leg": {}}})"),
         "rigs/bad.json: /skins/default/leg: no slot 'leg'"},
        {"an attachment whose art is missing",
         Rig(kBones, kSlots, R"({"red": {"arm": {"a": {"sprite": "nothing"}}}})"),
         "rigs/bad.json: /skins/red/arm/a/sprite: no art art/nothing.svg"},
        {"an attachment with an unsafe art name",
         Rig(kBones, kSlots, R"({"red": {"arm": {"a": {"sprite": "../part"}}}})"),
         "rigs/bad.json: /skins/red/arm/a/sprite: '../part' is not an art name"},
        {"an unknown attachment field",
         Rig(kBones, kSlots, R"({"red": {"arm": {"a": {"sprite": "part", "size": 2}}}})"),
         "rigs/bad.json: /skins/red/arm/a/size: unknown field 'size'"},
        {"an animation of a missing bone",
         Rig(kBones, kSlots, kSkins, R"(, "animations": {"wave": {"bones": {"leg": {}}}})"),
         "rigs/bad.json: /animations/wave/bones/leg: no bone 'leg'"},
        {"an animation of a missing slot",
         Rig(kBones, kSlots, kSkins, R"(, "animations": {"wave": {"slots": {"leg": {}}}})"),
         "rigs/bad.json: /animations/wave/slots/leg: no slot 'leg'"},
        {"keys out of time order",
         Rig(kBones, kSlots, kSkins,
             R"(, "animations": {"wave": {"bones": {"arm": {"rotate": [)"
             R"({"time": 1, "value": 0}, {"time": 0.5, "value": 9}]}}}})"),
         "rigs/bad.json: /animations/wave/bones/arm/rotate/1/time: keys are listed in time order"},
        {"a key without a value",
         Rig(kBones, kSlots, kSkins,
             R"(, "animations": {"wave": {"bones": {"arm": {"translate": [{"time": 0}]}}}})"),
         "rigs/bad.json: /animations/wave/bones/arm/translate/0/value: a key needs a value"},
        {"an unknown curve",
         Rig(kBones, kSlots, kSkins,
             R"(, "animations": {"wave": {"bones": {"arm": {"rotate": [)"
             R"({"time": 0, "value": 0, "curve": "wobbly"}]}}}})"),
         "rigs/bad.json: /animations/wave/bones/arm/rotate/0/curve: unknown curve 'wobbly'"},
        {"an attachment key naming an attachment no skin has",
         Rig(kBones, kSlots, kSkins,
             R"(, "animations": {"wave": {"slots": {"arm": {"attachment": [)"
             R"({"time": 0, "name": "b"}]}}}})"),
         "rigs/bad.json: /animations/wave/slots/arm/attachment/0/name: no skin has an attachment "
         "'b' for slot 'arm'"},
        {"a mix of a missing animation",
         Rig(kBones, kSlots, kSkins,
             R"(, "animations": {"wave": {}}, "mixes": {"pairs": [)"
             R"({"from": "wave", "to": "run", "duration": 0.2}]})"),
         "rigs/bad.json: /mixes/pairs/0/to: no animation 'run'"},
        {"a negative mix", Rig(kBones, kSlots, kSkins, R"(, "mixes": {"default": -1})"),
         "rigs/bad.json: /mixes/default: a mix lasts at least 0 seconds"},
        {"an unknown top-level field", Rig(kBones, kSlots, kSkins, R"(, "events": [])"),
         "rigs/bad.json: /events: unknown field 'events'"},
        {"another format version", Rig(kBones, kSlots, kSkins, R"(, "version": 2)"),
         "rigs/bad.json: /version: this rig format is version 1"},
    };
    for (const Case& c : cases) {
        const std::string message = LoadError(c.rig);
        // Compares the beginning only, so a message may carry further detail after the expected
        // text. Expectations do not stop the loop, and c.what tells which case failed.
        EXPECT_TRUE(message.starts_with(c.message)) << c.what << "\n  got: " << message;
    }
}

TEST_F(BrokenRigTest, AMissingRigNamesItsFile) {
    engine::Content::SetRoot(std::filesystem::temp_directory_path());
    try {
        (void)Rigs::Load("test/nothing");
        // Without this, a load that throws nothing would let the test pass.
        ADD_FAILURE() << "loaded a rig that does not exist";
    } catch (const SceneLoadError& e) {
        EXPECT_EQ(e.file(), "rigs/test/nothing.json");
    }
}

}  // namespace
