// The save file encoding: every kind of stored value round trips, the text is standard JSON both
// ways, faults are refused with a reason, unknown members are kept and shared objects stay shared.
#include "game/persistence/record_codec.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/persistence/date_time.h"
#include "game/persistence/unknown_fields.h"
#include "game/persistence/v_value.h"

namespace game::codec_testing {

// Encodes records to JSON text and decodes them again, with Everything as the record under test
// and Leaf as the object nested in it. Both list their members in a Fields method that the codec
// reaches through internal::FieldAccess. Fill sets the fields other than more, and RoundTrip
// decodes the encoded text into a fresh record for comparison. The fault tests hand written text
// straight to DecodeRecord and check the reason it gives, while the sharing tests look at the
// "$id" and "$ref" marks as well as at the pointers that come back.
enum class Shade : int { Red = 0, Blue = 7 };

struct Leaf {
    int n = 0;
    // Holds the members found in the text that Fields does not name, so that encoding can write
    // them back. It is not visited itself.
    UnknownFields unknownFields;

private:
    friend struct internal::FieldAccess;
    // Self is deduced, so the same list serves a const record being written and a mutable one
    // being read. The string is the member's name in the JSON, and changing it changes the format.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("n", self.n);
    }
};

// One field of every kind the save files store.
struct Everything {
    bool flag = false;
    int count = 0;
    int64_t big = 0;
    Shade shade = Shade::Red;
    float ratio = 0;
    std::string text;
    engine::Vec3 where;
    engine::Color tint;
    DateTime when;
    // The default is 3 rather than 0 so that a null which keeps the default can be told from one
    // that resets the number.
    VValue<int> watched{3};
    std::optional<std::vector<std::string>> maybe;
    std::vector<Leaf> leaves;
    std::map<std::string, Leaf> byName;
    std::map<int, bool> byId;
    std::map<Shade, engine::Color> byShade;
    // Two single pointers and a list of pointers let one Leaf be held from several places in the
    // record.
    std::shared_ptr<Leaf> first;
    std::shared_ptr<Leaf> second;
    std::vector<std::shared_ptr<Leaf>> more;
    UnknownFields unknownFields;

private:
    friend struct internal::FieldAccess;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("flag", self.flag);
        visit("count", self.count);
        visit("big", self.big);
        visit("shade", self.shade);
        visit("ratio", self.ratio);
        visit("text", self.text);
        visit("where", self.where);
        visit("tint", self.tint);
        visit("when", self.when);
        visit("watched", self.watched);
        visit("maybe", self.maybe);
        visit("leaves", self.leaves);
        visit("byName", self.byName);
        visit("byId", self.byId);
        visit("byShade", self.byShade);
        visit("first", self.first);
        visit("second", self.second);
        visit("more", self.more);
    }
};

}  // namespace game::codec_testing

namespace {

using game::DecodeRecord;
using game::EncodeRecord;
using game::codec_testing::Everything;
using game::codec_testing::Leaf;
using game::codec_testing::Shade;
using nlohmann::json;
using testing::HasSubstr;

void Fill(Everything& e) {
    e.flag = true;
    e.count = -123456;
    // Far outside the 32-bit range, so a detour through int would show.
    e.big = int64_t{1} << 60;
    e.shade = Shade::Blue;
    // 0.1 has no exact binary form, so the text needs enough digits to give back the same float.
    e.ratio = 0.1f;
    // Covers the characters JSON must escape, and characters of two, three and four UTF-8 bytes:
    // é, ✓ and 🎈.
    e.text = "quote \" slash \\ line\n tab\t é ✓ 🎈";
    e.where = {1.5f, -2.25f, -1000};
    e.tint = {0.25f, 0.5f, 0.75f, 1};
    e.when = game::DateTime::FromTicks(638'000'000'000'000'000);
    e.watched.SetValue(9);
    e.maybe = std::vector<std::string>{"hair_1", ""};
    e.leaves = {Leaf{.n = 1}, Leaf{.n = 2}};
    e.byName = {{"b", Leaf{.n = 20}}, {"a", Leaf{.n = 10}}};
    // JSON keys are strings, so these numbers are written as "-3", "9" and "10" and have to be
    // read back as integers.
    e.byId = {{9, true}, {10, false}, {-3, true}};
    e.byShade = {{Shade::Blue, {0, 0, 1, 1}}};
    e.first = std::make_shared<Leaf>(Leaf{.n = 5});
    e.second = std::make_shared<Leaf>(Leaf{.n = 6});
}

// Everything holds an observable value, which is never copied: answered on the heap.
std::unique_ptr<Everything> RoundTrip(const Everything& e) {
    auto back = std::make_unique<Everything>();
    std::string error;
    // Not fatal, so on failure the partly read record is still returned and the caller's
    // comparisons run too.
    EXPECT_TRUE(DecodeRecord(EncodeRecord(e), *back, error)) << error;
    return back;
}

TEST(RecordCodecTest, EveryKindOfValueComesBack) {
    Everything e;
    Fill(e);
    // Owns the record that back refers to, so it has to outlive the checks.
    const auto held = RoundTrip(e);
    const Everything& back = *held;
    EXPECT_EQ(back.flag, e.flag);
    EXPECT_EQ(back.count, e.count);
    EXPECT_EQ(back.big, e.big);
    EXPECT_EQ(back.shade, e.shade);
    EXPECT_EQ(back.ratio, e.ratio);
    EXPECT_EQ(back.text, e.text);
    EXPECT_EQ(back.where, e.where);
    EXPECT_EQ(back.tint, e.tint);
    EXPECT_EQ(back.when, e.when);
    EXPECT_EQ(back.watched.value(), 9);
    EXPECT_EQ(back.maybe, e.maybe);
    // Fatal, because the next line would index past the end of a shorter list.
    ASSERT_EQ(back.leaves.size(), 2u);
    EXPECT_EQ(back.leaves[1].n, 2);
    EXPECT_EQ(back.byName.at("a").n, 10);
    EXPECT_EQ(back.byId, e.byId);
    EXPECT_EQ(back.byShade, e.byShade);
    ASSERT_TRUE(back.first && back.second);
    EXPECT_EQ(back.first->n, 5);
    EXPECT_EQ(back.second->n, 6);
    EXPECT_NE(back.first, back.second);
}

TEST(RecordCodecTest, TheTextIsStandardJsonWithNumbersForEnumerations) {
    Everything e;
    Fill(e);
    // The parser throws on text that is not valid JSON, so reaching the checks below already
    // proves the syntax.
    const json doc = json::parse(EncodeRecord(e));
    EXPECT_EQ(doc["shade"], 7);
    EXPECT_EQ(doc["where"], json::parse("[1.5, -2.25, -1000]"));
    EXPECT_EQ(doc["text"], e.text);
    EXPECT_EQ(doc["when"], 638'000'000'000'000'000);
    EXPECT_EQ(doc["watched"], 9);
    EXPECT_EQ(doc["byId"], json::parse(R"({"-3": true, "9": true, "10": false})"));
    EXPECT_EQ(doc["byShade"], json::parse(R"({"7": [0, 0, 1, 1]})"));
    EXPECT_EQ(doc["first"], json::parse(R"({"n": 5})"));
    EXPECT_EQ(doc["maybe"], json::parse(R"(["hair_1", ""])"));
}

TEST(RecordCodecTest, JsonWrittenElsewhereReads) {
    Everything e;
    Fill(e);
    // Escaped as \u sequences (with a surrogate pair for the balloon) and pretty-printed.
    const std::string text = json::parse(EncodeRecord(e)).dump(2, ' ', true);
    // Makes sure the input really holds escapes. The balloon is U+1F388, written as the pair d83c
    // df88, which the decoder must join into one character to match the original text.
    ASSERT_THAT(text, HasSubstr("\\ud83c\\udf88"));
    Everything back;
    std::string error;
    ASSERT_TRUE(DecodeRecord(text, back, error)) << error;
    EXPECT_EQ(back.text, e.text);
    EXPECT_EQ(back.ratio, e.ratio);
}

// The fixed seed makes a failure repeatable. Random bit patterns also reach negative zero and very
// small numbers, and NaN and infinity are drawn again because they have no JSON number.
TEST(RecordCodecTest, FloatsComeBackToTheBit) {
    std::mt19937 random(20240601);
    for (int i = 0; i < 2000; ++i) {
        Everything e;
        do {
            e.ratio = std::bit_cast<float>(static_cast<uint32_t>(random()));
        } while (!std::isfinite(e.ratio));
        // Compares bits, since 0.0 and -0.0 are equal as floats and a lost sign would go
        // unnoticed.
        EXPECT_EQ(std::bit_cast<uint32_t>(RoundTrip(e)->ratio), std::bit_cast<uint32_t>(e.ratio))
            << EncodeRecord(e);
    }
}

TEST(RecordCodecTest, NonFiniteFloatsAreWrittenAsNullAndReadAsTheDefault) {
    for (float odd :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
          -std::numeric_limits<float>::infinity()}) {
        Everything e;
        e.ratio = odd;
        e.where = {odd, 1, 2};
        const std::string text = EncodeRecord(e);
        EXPECT_THAT(text, HasSubstr(R"("ratio":null)"));
        Everything back;
        std::string error;
        // A null inside a vector is not a number: the vector does not read.
        EXPECT_FALSE(DecodeRecord(text, back, error));
        // With the vector finite again, the null ratio is the one odd value left and the text
        // reads.
        e.where = {};
        ASSERT_TRUE(DecodeRecord(EncodeRecord(e), back, error)) << error;
        EXPECT_EQ(back.ratio, 0);
    }
}

TEST(RecordCodecTest, BytesThatAreNotUtf8AreWrittenAsReplacementCharacters) {
    Everything e;
    // The 20 bytes hold a good é (C3 A9), then FF, which can start no character, and C3 without
    // its second byte. ED A0 80 would be a surrogate, which UTF-8 forbids. Bad bytes are replaced
    // one by one, hence two marks and then three.
    e.text = std::string("ok \xC3\xA9 bad \xFF\xC3 end \xED\xA0\x80", 20);
    const std::string text = EncodeRecord(e);
    EXPECT_EQ(json::parse(text)["text"], "ok é bad \uFFFD\uFFFD end \uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(RoundTrip(e)->text, "ok é bad \uFFFD\uFFFD end \uFFFD\uFFFD\uFFFD");
}

// Null does different things by kind: a number and an observable keep their defaults, an optional
// and a pointer end up empty, and a null in a list still makes one element with default values.
TEST(RecordCodecTest, NullLeavesTheDefaultOrEmpties) {
    Everything back;
    std::string error;
    ASSERT_TRUE(DecodeRecord(
        R"({"count": null, "watched": null, "maybe": null, "first": null, "leaves": [null]})", back,
        error))
        << error;
    EXPECT_EQ(back.count, 0);
    EXPECT_EQ(back.watched.value(), 3);
    EXPECT_FALSE(back.maybe.has_value());
    EXPECT_EQ(back.first, nullptr);
    ASSERT_EQ(back.leaves.size(), 1u);
    EXPECT_EQ(back.leaves[0].n, 0);
}

TEST(RecordCodecTest, FaultsAreRefusedWithTheReason) {
    struct Row {
        std::string text;
        const char* reason;
    };
    // Each text is paired with part of the message expected for it. 3000000000 is over the int
    // limit of 2147483647 and 1e39 over the float limit of about 3.4e38. "01" is read as 0, after
    // which a comma is expected instead of the 1. The rows with "unknown" show that a member no
    // field claims is still checked for syntax and nesting depth.
    const Row rows[] = {
        {"", "expected an object"},
        {"[]", "expected an object"},
        {R"({"count": 1,})", "expected a string"},
        {R"({"count" 1})", "expected a colon"},
        {R"({"count": 01})", "expected a comma"},
        {R"({"count": 1} x)", "unexpected text"},
        {R"({"count": 1)", "expected a comma or the end of the object"},
        {R"({"text": "abc)", "unfinished string"},
        {"{\"text\": \"a\x01\"}", "control character"},
        {"{\"text\": \"\xFF\"}", "not UTF-8"},
        {R"({"text": "\ud800"})", "lone high surrogate"},
        {R"({"text": "\udc00"})", "lone low surrogate"},
        {R"({"text": "\q"})", "unknown escape"},
        {R"({"count": "1"})", "expected an integer"},
        {R"({"count": 1.5})", "expected an integer"},
        {R"({"count": 3000000000})", "out of range"},
        {R"({"big": 99999999999999999999})", "out of range"},
        {R"({"shade": true})", "expected an integer"},
        {R"({"ratio": 1e39})", "float range"},
        {R"({"ratio": -})", "expected a number"},
        {R"({"ratio": 1.})", "digits after the decimal point"},
        {R"({"ratio": 1e})", "digits in the exponent"},
        {R"({"flag": 1})", "expected true or false"},
        {R"({"flag": tru})", "expected a value"},
        {R"({"where": [1, 2]})", "3 numbers"},
        {R"({"where": [1, 2, 3, 4]})", "3 numbers"},
        {R"({"leaves": [1]})", "expected an object"},
        {R"({"byId": {"x": true}})", "expected a number as the key"},
        {R"({"byId": {"1x": true}})", "expected a number as the key"},
        {R"({"first": {"$ref": 4}})", "$ref"},
        {R"({"more": [{"$id": 1, "n": 1}, {"$id": 1, "n": 2}]})", "given twice"},
        {R"({"unknown": [1, 2,]})", "expected a value"},
        {R"({"unknown": )" + std::string(200, '[') + std::string(200, ']') + "}",
         "nested too deeply"},
    };
    for (const Row& row : rows) {
        // A new record for each row keeps a half-read one from influencing the next.
        Everything back;
        std::string error;
        EXPECT_FALSE(DecodeRecord(row.text, back, error)) << row.text;
        EXPECT_THAT(error, HasSubstr(row.reason)) << row.text;
        EXPECT_THAT(error, HasSubstr("at offset")) << row.text;
    }
}

TEST(RecordCodecTest, UnknownMembersAreKeptAndWrittenBack) {
    // Places a member that Fields does not name at four levels: the record itself, a list element,
    // a map value and an object behind a pointer.
    const std::string text = R"({"count": 4, "later": {"deep": [1, "two", null]},
        "leaves": [{"n": 1, "colour": "red"}],
        "byName": {"a": {"n": 2, "size": 3.5}}, "first": {"n": 1, "tag": false}})";
    Everything read;
    std::string error;
    ASSERT_TRUE(DecodeRecord(text, read, error)) << error;
    const json again = json::parse(EncodeRecord(read));
    EXPECT_EQ(again["count"], 4);
    EXPECT_EQ(again["later"], json::parse(R"({"deep": [1, "two", null]})"));
    EXPECT_EQ(again["leaves"][0]["colour"], "red");
    EXPECT_EQ(again["byName"]["a"]["size"], 3.5);
    EXPECT_EQ(again["first"]["tag"], false);
}

TEST(RecordCodecTest, AnObjectHeldTwiceIsWrittenOnceAndComesBackShared) {
    Everything e;
    auto shared = std::make_shared<Leaf>(Leaf{.n = 8});
    e.first = shared;
    e.second = std::make_shared<Leaf>(Leaf{.n = 9});
    e.more = {shared, e.second, std::make_shared<Leaf>(Leaf{.n = 10})};

    const std::string text = EncodeRecord(e);
    const json doc = json::parse(text);
    // Numbers follow the order in which Fields visits the members. The object is written in full
    // where it is met first, already with its "$id", so sharing has to be known before that point.
    // The Leaf with 10 is held once and gets no mark.
    EXPECT_EQ(doc["first"], json::parse(R"({"$id": 1, "n": 8})"));
    EXPECT_EQ(doc["second"], json::parse(R"({"$id": 2, "n": 9})"));
    EXPECT_EQ(doc["more"], json::parse(R"([{"$ref": 1}, {"$ref": 2}, {"n": 10}])"));

    const auto held = RoundTrip(e);
    const Everything& back = *held;
    ASSERT_EQ(back.more.size(), 3u);
    EXPECT_EQ(back.first, back.more[0]);
    EXPECT_EQ(back.second, back.more[1]);
    EXPECT_NE(back.first, back.second);
    // Writing through one pointer and reading through the other proves that they lead to one
    // object.
    back.first->n = 80;
    EXPECT_EQ(back.more[0]->n, 80);
}

TEST(RecordCodecTest, ABufferKeptBetweenEncodingsHoldsOnlyTheLatestText) {
    Everything big;
    big.text = std::string(100000, 'x');  // grows the buffer several times from nothing
    Everything small;
    small.count = 1;
    std::string text;
    game::EncodeRecord(big, text);
    EXPECT_EQ(json::parse(text)["text"].get<std::string>().size(), 100000u);
    // The second text is far shorter than the first, so leftovers of the 100000 characters would
    // show if the buffer were not cut to length.
    game::EncodeRecord(small, text);
    EXPECT_EQ(text, EncodeRecord(small));
    EXPECT_EQ(json::parse(text)["count"], 1);
}

// Three pointers own the Leaf here, but one of them is in the record. Marking depends on holders
// within the record, so a decision by use_count would wrongly write an "$id".
TEST(RecordCodecTest, AnObjectHeldOutsideTheRecordIsNotMarked) {
    Everything e;
    auto held = std::make_shared<Leaf>(Leaf{.n = 1});
    const auto elsewhere = held;  // the live scene holds it too
    e.first = held;
    EXPECT_EQ(json::parse(EncodeRecord(e))["first"], json::parse(R"({"n": 1})"));
}

}  // namespace
