// Base64 against the RFC 4648 vectors, and the texts it must refuse.
#include "engine/storage/base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Base64Decode;
using engine::Base64Encode;

// Runs one table of byte and text pairs through the codec in both directions, then checks that
// decoding gives nothing for malformed text.
TEST(Base64Test, MatchesTheStandardVectors) {
    // The last row states its length, since a plain literal would end at its leading zero byte.
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\0\xff\xfe", 3), "AP/+"},
    };
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(Base64Encode(bytes), text);
        EXPECT_EQ(Base64Decode(text), bytes) << text;
    }
}

TEST(Base64Test, RefusesTextThatIsNotCanonical) {
    // Zh== differs from the accepted Zg== only in the four bits that a single byte leaves over, so
    // those bits must be zero.
    for (const char* text :
         {"Zg=", "Zm9", "Zg==Zg==", "Z===", "Zm=v", "Zh==", "Zm9=", "Zm9v!A==", "Zm 9v", "===="}) {
        EXPECT_EQ(Base64Decode(text), std::nullopt) << text;
    }
}

}  // namespace
