// Type names as the game writes them: full dotted names and short names.
#include <gtest/gtest.h>

#include <string>

#include "game/framework/type_name.h"

namespace game {
namespace {

// Sits in an unnamed namespace, which is why that part shows up in the expected names of the real
// types below.
struct Outer {
    struct Inner {};
};
template <class T>
struct Box {};

TEST(TypeNameTest, ShortNamesDropNamespacesAndEnclosingClasses) {
    struct Row {
        const char* cppName;
        const char* shortName;
    };
    // Only separators outside the angle brackets count: a template's arguments keep their
    // qualifiers, as in Box<game::Item>.
    const Row rows[] = {
        {"Plain", "Plain"},
        {"game::GameVariables", "GameVariables"},
        {"game::Outer::Inner", "Inner"},
        {"game::(anonymous namespace)::Probe", "Probe"},
        {"game::Box<game::Item>", "Box<game::Item>"},
        {"std::map<int, a::b<c::d> >", "map<int, a::b<c::d> >"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(UnqualifiedTypeName(row.cppName), row.shortName) << row.cppName;
}

TEST(TypeNameTest, OfRealTypes) {
    EXPECT_EQ(ShortTypeName<Outer::Inner>(), "Inner");
    EXPECT_EQ(ShortTypeName<Box<Outer>>(), "Box<game::(anonymous namespace)::Outer>");
    // The full name joins its parts with dots and writes the leading game as Game.
    EXPECT_EQ(FullTypeName<Outer::Inner>(), "Game.(anonymous namespace).Outer.Inner");
}

}  // namespace
}  // namespace game
