// The log service's request URLs: value encoding, the query, escaping, version numbers and the
// base URLs the service accepts.
#include "game/sdk/log_url.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <string>

#include "engine/net/http_client.h"
#include "game/sdk/vantle_log.h"
#include "tests/support/log_capture.h"

namespace {

using game::BuildLogUrl;
using game::LogParameters;
using game::LogPath;
using game::LogValue;
using game::VantleLog;

// A single value carries an underscore and a lower-case type letter, a list the upper-case letter,
// and a plain string no mark. List items are joined by semicolons, so a semicolon inside a string
// item has to be escaped: "c;d" becomes c%3Bd and still counts as one item. An empty list keeps
// its mark, so its type survives.
TEST(LogValueTest, EachTypeHasItsEncoding) {
    struct Case {
        const char* what;
        LogValue value;
        const char* encoded;
    };
    const Case cases[] = {
        {"int", 42, "_i42"},
        {"negative int", -7, "_i-7"},
        {"int64", int64_t{1718000000123}, "_l1718000000123"},
        {"float", 1.5f, "_f1.5"},
        {"float shortest", 0.1f, "_f0.1"},
        {"float whole", 100000.0f, "_f100000"},
        {"float tiny", 1e-7f, "_f1E-07"},
        {"double", -2.25, "_d-2.25"},
        {"double large", 1e20, "_d1E+20"},
        {"double zero", 0.0, "_d0"},
        {"double not a number", std::nan(""), "_dNaN"},
        {"double infinite", -std::numeric_limits<double>::infinity(), "_d-Infinity"},
        {"bool true", true, "_bTrue"},
        {"bool false", false, "_bFalse"},
        {"ints", std::vector<int32_t>{1, -2, 3}, "_I1;-2;3"},
        {"int64s", std::vector<int64_t>{5, 6}, "_L5;6"},
        {"floats", std::vector<float>{0.5f, 2}, "_F0.5;2"},
        {"doubles", std::vector<double>{0.25, 1e-9}, "_D0.25;1E-09"},
        {"bools", std::vector<bool>{true, false}, "_BTrue;False"},
        {"strings", std::vector<std::string>{"a b", "c;d", "é"}, "_Sa%20b;c%3Bd;%C3%A9"},
        {"empty ints", std::vector<int32_t>{}, "_I"},
        {"plain string", "Bedroom", "Bedroom"},
        {"string with a space", "City Map", "City%20Map"},
        {"reserved characters", "a&b=c?d#e/f%g+h", "a%26b%3Dc%3Fd%23e%2Ff%25g%2Bh"},
        {"unreserved kept", "A-z_0.9~", "A-z_0.9~"},
        {"empty string", "", ""},
    };
    for (const Case& c : cases) {
        // The checks do not stop the loop, so the trace is what tells which row a failure belongs
        // to.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.value.Encoded(), c.encoded);
    }
}

// A comma-decimal locale for the C library and for C++ streams.
class CommaDecimal : public std::numpunct<char> {
protected:
    // Just the decimal point differs from the classic locale, so a stream that follows the global
    // locale would write 1.5 as 1,5.
    char do_decimal_point() const override { return ','; }
};

// The request format needs a dot whatever the player's locale is. Both locales changed here are
// process-wide, so they are put back at the end. The checks are EXPECT, which let the test run on
// to that point after a failure.
TEST(LogValueTest, NumbersKeepTheirDotInACommaDecimalLocale) {
    // The locale object owns the facet passed to it and deletes it, so the plain new needs no
    // matching delete.
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    // Where the system has a comma locale, the C library uses it too.
    const std::string cPrevious = std::setlocale(LC_NUMERIC, nullptr);
    // Where this locale is not installed the call returns null and changes nothing, and the C++
    // locale alone is tested. The earlier name was copied into a string because a later setlocale
    // may overwrite the buffer it came from.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(LogValue(1.5f).Encoded(), "_f1.5");
    EXPECT_EQ(LogValue(-0.125).Encoded(), "_d-0.125");
    EXPECT_EQ(LogValue(std::vector<double>{1.5, 2.5}).Encoded(), "_D1.5;2.5");
    // Text gives the bare number, without the type mark that Encoded puts in front.
    EXPECT_EQ(LogValue(2.5).Text(), "2.5");
    std::setlocale(LC_NUMERIC, cPrevious.c_str());
    std::locale::global(previous);
}

// The parameters are read as a flat list of key, value, key, value, so an odd last entry is a key
// with no value. Type marks belong to values alone: the key 7 is written as 7, not _i7. Without
// parameters the URL has no question mark.
TEST(LogUrlTest, BuildsPathAndQueryInTheOrderGiven) {
    struct Case {
        const char* what;
        LogParameters parameters;
        const char* url;
    };
    const Case cases[] = {
        {"no parameters", {}, "https://h/log/v1/log/tok/cid/Room_Click"},
        {"the room event",
         {"Location", "Bedroom", "eventName", "Room_Click", "countPlay", 0},
         "https://h/log/v1/log/tok/cid/Room_Click?Location=Bedroom&eventName=Room_Click&"
         "countPlay=_i0"},
        {"a key twice keeps its first place and last value",
         {"a", 1, "b", 2, "a", 3},
         "https://h/log/v1/log/tok/cid/Room_Click?a=_i3&b=_i2"},
        {"a last key without value is left out",
         {"a", 1, "lonely"},
         "https://h/log/v1/log/tok/cid/Room_Click?a=_i1"},
        {"keys with reserved characters are escaped",
         {"a&b", 1, "c=d", "x y", "e?", true},
         "https://h/log/v1/log/tok/cid/Room_Click?a%26b=_i1&c%3Dd=x%20y&e%3F=_bTrue"},
        {"a number as key is its text",
         {7, "seven"},
         "https://h/log/v1/log/tok/cid/Room_Click?7=seven"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Neither the base nor the path brings the slash between them; BuildLogUrl adds it.
        EXPECT_EQ(BuildLogUrl("https://h/log/v1", LogPath({"log", "tok", "cid", "Room_Click"}),
                              c.parameters),
                  c.url);
    }
}

// A slash inside a part must not look like a separator: "to/k" becomes to%2Fk, so the path still
// splits into four parts.
TEST(LogUrlTest, PathPartsWithReservedCharactersStayOnePart) {
    EXPECT_EQ(LogPath({"log", "to/k", "cid", "a b?c#d"}), "log/to%2Fk/cid/a%20b%3Fc%23d");
    EXPECT_EQ(LogPath({"set", "tok", "cid"}), "set/tok/cid");
}

// With a test group the result is the minor part times 1000 plus the group: 12 and group 3 give
// 12003, while -1 means no group. A refused version gives 1 with the group left out. In the last
// row 99999999 times 1000 would not fit a 32-bit int, so it is refused as well.
TEST(VersionNumberTest, MinorPartWithTheTestGroup) {
    struct Case {
        const char* version;
        int abTestId;
        int number;
        bool error;
    };
    const Case cases[] = {
        {"1.12", -1, 12, false}, {"1.12", 3, 12003, false}, {"1.4.2", -1, 4, false},
        {"2.3", -1, 3, false},   {"1.0", 0, 0, false},      {"2.3.1", -1, 1, true},
        {"7", -1, 1, true},      {"0.1.0", -1, 1, true},    {"1.x", -1, 1, true},
        {"a.b.c", -1, 1, true},  {"", -1, 1, true},         {"1.99999999", 5, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // A new capture for each row keeps the errors of earlier versions out of the count.
        testing_support::LogCapture log;
        EXPECT_EQ(VantleLog::VersionNumber(c.version, c.abTestId), c.number);
        EXPECT_EQ(log.At(engine::LogLevel::Error).size(), c.error ? 1u : 0u);
    }
}

// The log path is appended to the base, so a base with a query or fragment is refused: the
// appended part would end up inside it. The scheme is matched without regard to case. The test
// switch lets in plain http and nothing else in the table, so ftp and file stay refused.
TEST(BaseUrlTest, OnlyHttpsWithAHostUnlessTestsAllowHttp) {
    struct Case {
        const char* url;
        bool accepted;
        bool acceptedWithPlainHttp;
    };
    const Case cases[] = {
        {"https://logs.example.com/log/v1", true, true},
        {"HTTPS://logs.example.com:8443/log/v1", true, true},
        {"http://127.0.0.1:8080/log/v1", false, true},
        {"ftp://logs.example.com/log/v1", false, false},
        {"file:///etc/passwd", false, false},
        {"https://", false, false},
        {"https:///log/v1", false, false},
        {"//logs.example.com/log/v1", false, false},
        {"https://logs.example.com/log v1", false, false},
        {"https://logs.example.com/log/v1?x=1", false, false},
        {"https://logs.example.com/log/v1#top", false, false},
        {"https://logs.example.com/\nlog", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(VantleLog::IsAcceptedBaseUrl(c.url), c.accepted);
        // The switch is process-wide. It goes off again before the next row, whose first check
        // expects it off.
        engine::HttpClient::AllowPlainHttpForTests(true);
        EXPECT_EQ(VantleLog::IsAcceptedBaseUrl(c.url), c.acceptedWithPlainHttp);
        engine::HttpClient::AllowPlainHttpForTests(false);
    }
}

}  // namespace
