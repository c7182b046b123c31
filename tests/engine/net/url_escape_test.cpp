// Query and path escaping: unreserved characters stay, every other byte is %XX.
#include "engine/net/url_escape.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlEscapeTest, KeepsOnlyUnreservedCharacters) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b+c", "a%20b%2Bc"},
        {"k=v&x;y/z?#%", "k%3Dv%26x%3By%2Fz%3F%23%25"},
        {"é✓", "%C3%A9%E2%9C%93"},
        {std::string_view("\0\n\xff", 3), "%00%0A%FF"},
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(engine::UrlEscape(text), escaped);
}

}  // namespace
