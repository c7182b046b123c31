// The shipped character rigs against the names the game gives them: every animation the room and
// screen animation players are set to, every skin the catalogue's costumes and the skin manager
// name, and every slot and skin the character templates list. A renamed animation or a costume
// without its skin fails here instead of showing an undressed or frozen character.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/content.h"
#include "engine/skeleton/rigs.h"
#include "engine/skeleton/skeleton_data.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class RigContentTest : public testing::Test {
protected:
    RigContentTest() {
        const char* dir = std::getenv("PLAYTOWN_CONTENT_DIR");
        _root = dir ? fs::path(dir) : fs::path("content");
        engine::Content::SetRoot(_root);
    }

    [[nodiscard]] const fs::path& root() const { return _root; }

    // Every content file of these folders that holds JSON.
    [[nodiscard]] std::vector<fs::path> JsonFiles(
        std::initializer_list<const char*> folders) const {
        std::vector<fs::path> files;
        for (const char* folder : folders)
            for (const auto& entry : fs::recursive_directory_iterator(_root / folder)) {
                if (entry.is_regular_file() && entry.path().extension() == ".json") {
                    files.push_back(entry.path());
                }
            }
        return files;
    }

private:
    fs::path _root;
};

json Read(const fs::path& file) {
    std::ifstream in(file);
    return json::parse(in, nullptr, /*allow_exceptions=*/false);
}

// Calls visit on every object in the document, depth first.
void EachObject(const json& value, const std::function<void(const json&)>& visit) {
    if (value.is_object()) {
        visit(value);
        for (const auto& [key, child] : value.items())
            EachObject(child, visit);
    } else if (value.is_array()) {
        for (const auto& child : value)
            EachObject(child, visit);
    }
}

// The strings of a field that holds one name or a list of names.
std::vector<std::string> Names(const json& field) {
    std::vector<std::string> names;
    if (field.is_string()) names.push_back(field.get<std::string>());
    if (field.is_array())
        for (const auto& item : field)
            if (item.is_string()) names.push_back(item.get<std::string>());
    return names;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

struct RigAnimations {
    const char* rig;
    std::vector<const char*> animations;
};

// What the animation players are given by name: the room player (idle, poses, drag, landings,
// eating, yo-yo), holding on a higher track, the screens' hello, pose, win, lose and photo lists,
// and one emotion per emoji button.
const RigAnimations kAnimationTable[] = {
    {"character/human",
     {"idle",
      "walk",
      "sit",
      "lay",
      "drag",
      "drop_stand",
      "drop_sit",
      "drop_lay",
      "eat",
      "yoyo",
      "hold_left",
      "hold_right",
      "hello",
      "hello_jump",
      "pose_1",
      "pose_2",
      "pose_3",
      "win",
      "lose",
      "photo_1",
      "photo_2",
      "photo_3",
      "emotion_angry",
      "emotion_breathe",
      "emotion_cry",
      "emotion_excited",
      "emotion_hello",
      "emotion_hungry",
      "emotion_love",
      "emotion_nausea",
      "emotion_scared",
      "emotion_smile",
      "emotion_snore",
      "emotion_wonder",
      "emotion_worry"}},
    {"character/pet",
     {"idle", "walk", "sit", "lay", "drag", "drop_stand", "drop_sit", "drop_lay", "eat",
      "emotion_smile", "emotion_love", "emotion_hungry", "emotion_snore", "emotion_excited",
      "emotion_scared"}},
};

TEST_F(RigContentTest, EveryAnimationTheGameNamesIsInItsRig) {
    for (const RigAnimations& row : kAnimationTable) {
        const auto rig = engine::Rigs::Load(row.rig);
        for (const char* animation : row.animations)
            EXPECT_NE(rig->FindAnimation(animation), nullptr) << row.rig << ": " << animation;
    }
}

TEST_F(RigContentTest, SkinsForEveryPetAndLookExist) {
    const auto pet = engine::Rigs::Load("character/pet");
    for (const char* skin : {"cat/ginger", "cat/grey", "dog/brown", "dog/cream", "pet/collar_coral",
                             "pet/collar_blue", "pet/bow_pink"})
        EXPECT_NE(pet->FindSkin(skin), nullptr) << skin;
    const auto human = engine::Rigs::Load("character/human");
    for (const char* skin : {"base/body", "size/small", "size/medium", "size/large"})
        EXPECT_NE(human->FindSkin(skin), nullptr) << skin;
}

// Catalogue costumes name a skin of the human rig (names with "none" stand for wearing nothing);
// the skin manager names a base skin for every kind of character.
TEST_F(RigContentTest, EveryCostumeAndBaseSkinOfTheCatalogueIsInTheHumanRig) {
    const auto human = engine::Rigs::Load("character/human");
    int costumes = 0;
    for (const fs::path& file : JsonFiles({"templates", "scenes"})) {
        EachObject(Read(file), [&](const json& object) {
            const std::string type = object.value("type", "");
            if (type == "Costume" && object.contains("skin")) {
                const std::string skin = object["skin"].get<std::string>();
                ++costumes;
                if (skin.find("none") == std::string::npos) {
                    EXPECT_NE(human->FindSkin(skin), nullptr) << file << ": costume " << skin;
                }
            }
            if (type != "SkinManager") return;
            for (const auto& [key, value] : object.items()) {
                if (key.rfind("skinBase", 0) == 0 && value.is_string()) {
                    EXPECT_NE(human->FindSkin(value.get<std::string>()), nullptr)
                        << file << ": " << key;
                }
            }
        });
    }
    EXPECT_GT(costumes, 0) << "no catalogue costume found under " << root();
}

// A template or scene with a character rig: its animation player's names are animations, and its
// skin component's slot groups and base skins are slots and skins, of every character rig it shows.
TEST_F(RigContentTest, CharacterTemplatesNameWhatTheirRigsHave) {
    for (const fs::path& file : JsonFiles({"templates", "scenes"})) {
        const json document = Read(file);
        std::set<std::string> rigNames;
        EachObject(document, [&](const json& object) {
            const auto rig = object.find("rig");
            if (rig != object.end() && rig->is_string() &&
                rig->get<std::string>().rfind("character/", 0) == 0) {
                rigNames.insert(rig->get<std::string>());
            }
        });
        for (const std::string& rigName : rigNames) {
            const auto rig = engine::Rigs::Load(rigName);
            EachObject(document, [&](const json& object) {
                const std::string type = object.value("type", "");
                const bool skinComponent = type == "CharacterSkin" || type == "AnimalSkin";
                for (const auto& [key, value] : object.items()) {
                    for (const std::string& name : Names(value)) {
                        const bool missing =
                            (type == "CharacterAnimationInRoom" && key.rfind("anim", 0) == 0 &&
                             !rig->FindAnimation(name)) ||
                            (skinComponent && EndsWith(key, "Slots") && rig->FindSlot(name) < 0) ||
                            (skinComponent && key.rfind("skinBase", 0) == 0 &&
                             !rig->FindSkin(name));
                        EXPECT_FALSE(missing) << file << ": " << key << " names " << name
                                              << ", which " << rigName << " lacks";
                    }
                }
            });
        }
    }
}

}  // namespace
