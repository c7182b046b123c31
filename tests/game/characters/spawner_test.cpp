/*
 * Fills a character bar in a test world and checks who lands in which row, how they are dressed
 * and where they stand. Kept records are pushed into the static lists first, then Bar() loads the
 * catalogue, makes the bar and runs the clock until the rows are filled. Anything the bar should
 * take into account must therefore be in place before that call. The last test goes on to post
 * events and reads the rows' visibility and layout after them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/characters/character_spawner.h"
#include "game/framework/static_bus.h"
#include "game/persistence/data_character.h"
#include "tests/game/characters/characters_fixture.h"

namespace characters_testing {
namespace {

// Passing nullopt gives a record without an outfit. The shared pointer lets a test check later
// that a profile holds this very record.
std::shared_ptr<game::CharacterData> Record(int id,
                                            std::optional<std::vector<std::string>> costumes) {
    auto record = std::make_shared<game::CharacterData>();
    record->SetId(id);
    record->costumes() = std::move(costumes);
    return record;
}

class SpawnerTest : public CharactersTest {
protected:
    // The lists are static, so records pushed by an earlier test would otherwise still count as
    // kept.
    SpawnerTest() {
        game::DataCharacter::dataCharacterCustoms().clear();
        game::DataCharacter::dataCharacterFreeStyles().clear();
    }
    // The bar, filled one second after its first frame.
    game::CharacterSpawner& Bar() {
        Catalogue();
        game::CharacterSpawner& bar = *Make("bar").GetComponent<game::CharacterSpawner>();
        // Leaves 0.1 s of margin over the one second the bar waits.
        Seconds(1.1f);
        return bar;
    }
    // Ids come in child order, so comparing them also checks the order within the row.
    static std::vector<int> Ids(const engine::Node& row) {
        std::vector<int> ids;
        for (const engine::Node* child : row.children())
            ids.push_back(child->GetComponent<TestProfile>()->id());
        return ids;
    }
    static std::vector<float> Xs(const engine::Node& row) {
        std::vector<float> xs;
        for (const engine::Node* child : row.children())
            xs.push_back(child->transform().localPosition().x);
        return xs;
    }
};

TEST_F(SpawnerTest, DefaultCharactersFillTheirBodySizeRowsLeavingOutThoseAlreadyKept) {
    // Being kept goes by id: this record has no costumes, yet 11 is missing from all three rows
    // below.
    game::DataCharacter::dataCharacterFreeStyles().push_back(Record(11, std::nullopt));
    game::CharacterSpawner& bar = Bar();

    EXPECT_EQ(Ids(*bar.rootBaby()), (std::vector<int>{14}));
    EXPECT_EQ(Ids(*bar.rootTeen()), (std::vector<int>{12}));  // no body size: a teen
    EXPECT_EQ(Ids(*bar.rootAdult()), (std::vector<int>{13}));
    EXPECT_EQ(bar.characterBabyAmount(), 1);
    // Dressed in its outfit and colours, drawn over the room.
    engine::Node& teen = *bar.rootTeen()->GetChild(0);
    EXPECT_EQ(SkinOf(teen).GetCostumesString(), (std::vector<std::string>{"hair/b"}));
    EXPECT_EQ(ProfileOf(teen).drawingOrder, game::CharacterSpawner::kBarDrawingOrder);
    EXPECT_EQ(ProfileOf(teen).outfitChanges, 1);
    EXPECT_FLOAT_EQ(teen.transform().localPosition().z, game::CharacterSpawner::kRowDepth);
}

TEST_F(SpawnerTest, PlayerRowKeepsThePlaceOfACharacterAlreadyInTheRoom) {
    auto& customs = game::DataCharacter::dataCharacterCustoms();
    customs.push_back(Record(0, std::vector<std::string>{"hair/a"}));
    customs.push_back(Record(0, std::nullopt));  // an empty slot: never on the bar
    customs.push_back(Record(0, std::vector<std::string>{"hair/b"}));
    auto& freeStyles = game::DataCharacter::dataCharacterFreeStyles();
    freeStyles.push_back(Record(7, std::vector<std::string>{"shirt/a"}));
    freeStyles.push_back(Record(0, std::vector<std::string>{"hair/a"}));
    freeStyles.push_back(Record(0, std::vector<std::string>{"shirt/b"}));
    Catalogue();
    engine::Node& inRoom = Make("doll");
    // The doll must carry its id before the bar fills, because that is how free style 7 is
    // recognised as already in the room.
    ProfileOf(inRoom).SetId(7);

    game::CharacterSpawner& bar = Bar();
    const float s = bar.spacing();
    // Five records have costumes, so there are five places: two customs at -2s and -s, free style
    // 7 at 0, the other two at s and 2s. Character 7 is not spawned, but its place stays empty.
    EXPECT_EQ(Xs(*bar.rootUser()), (std::vector<float>{-2 * s, -s, s, 2 * s}));
    // Index 3 counts the four children, not the five places, so this is the one at 2s.
    engine::Node& last = *bar.rootUser()->GetChild(3);
    EXPECT_TRUE(ProfileOf(last).isCharacterUser());
    // Compares pointers: the profile must share the kept record, not hold an equal one.
    EXPECT_EQ(ProfileOf(last).record, freeStyles[2]);
    EXPECT_EQ(SkinOf(last).GetCostumesString(), (std::vector<std::string>{"shirt/b"}));
}

TEST_F(SpawnerTest, TabsShowOneRowAndADroppedCharacterReturnsToItsRow) {
    game::CharacterSpawner& bar = Bar();
    const auto shown = [&] {
        return std::vector<bool>{bar.rootBaby()->activeSelf(), bar.rootTeen()->activeSelf(),
                                 bar.rootAdult()->activeSelf(), bar.rootUser()->activeSelf()};
    };
    game::StaticBus<game::EventCharacterTabSelection>::Post({2, false});
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false}));
    // With the flag set the player row is shown, although the index is 0.
    game::StaticBus<game::EventCharacterTabSelection>::Post({0, true});
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true}));
    game::StaticBus<game::EventCharacterTabSelectionEnd>::Post();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false}));

    // A baby taken into the room and dropped back: its row alone shows, laid out again.
    engine::Node& baby = *bar.rootBaby()->GetChild(0);
    baby.SetParent(nullptr);
    // Moved well away from its place, so the final positions show that the row was laid out again.
    baby.transform().SetPosition({5, 5, 0});
    game::StaticBus<game::EventCharacterStack>::Post(
        {game::BodySize::Small, false, &baby.transform()});
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(baby.parent(), bar.rootBaby());
    EXPECT_EQ(ProfileOf(baby).idles, 1);
    EXPECT_EQ(ProfileOf(baby).releases, 1);
    // Gives the move back time to end, since the positions are compared exactly.
    Seconds(0.6f);
    // Two babies here against one in the first test: no record keeps 11, so it stands in this row
    // beside 14.
    EXPECT_EQ(Xs(*bar.rootBaby()), (std::vector<float>{-2, 0}));
}

}  // namespace
}  // namespace characters_testing
