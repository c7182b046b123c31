#include "engine/storage/obscured_strings.h"

#include <cstdint>
#include <optional>

#include "engine/storage/base64.h"
#include "engine/storage/preferences.h"

namespace engine {
namespace {

// Marks the entries of this store among the other preferences.
constexpr std::string_view kKeyPrefix = "obscured.";
// Mixed into every key stream, so the streams are this game's own.
constexpr std::string_view kSalt = "playtown.obscured.v1";
// A stored value starts with this many check bytes of its text, so a foreign value is noticed.
constexpr size_t kCheckBytes = 4;

uint64_t Fnv1a(std::string_view a, std::string_view b) {
    uint64_t hash = 14695981039346656037ull;
    for (std::string_view part : {a, b}) {
        for (char c : part)
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return hash;
}

// XORs the bytes with a SplitMix64 stream seeded by the seed text: the same seed undoes it.
std::string Scramble(std::string bytes, std::string_view seed) {
    uint64_t state = Fnv1a(kSalt, seed);
    uint64_t block = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i % 8 == 0) {
            uint64_t z = (state += 0x9e3779b97f4a7c15ull);
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
            block = z ^ (z >> 31);
        }
        bytes[i] = static_cast<char>(bytes[i] ^ static_cast<char>(block >> (8 * (i % 8))));
    }
    return bytes;
}

std::string CheckOf(std::string_view text) {
    const uint64_t hash = Fnv1a(kSalt, text);
    std::string check(kCheckBytes, '\0');
    for (size_t i = 0; i < kCheckBytes; ++i)
        check[i] = static_cast<char>(hash >> (8 * i));
    return check;
}

// The preference key of an entry: the same key always gives the same stored key.
std::string StoredKey(std::string_view key) {
    return std::string(kKeyPrefix) + Base64Encode(Scramble(std::string(key), kKeyPrefix));
}

std::string Obscure(std::string_view key, std::string_view value) {
    return Base64Encode(Scramble(CheckOf(value) + std::string(value), key));
}

std::optional<std::string> Reveal(std::string_view key, std::string_view stored) {
    std::optional<std::string> bytes = Base64Decode(stored);
    if (!bytes || bytes->size() < kCheckBytes) return std::nullopt;
    std::string plain = Scramble(std::move(*bytes), key);
    std::string value = plain.substr(kCheckBytes);
    if (plain.compare(0, kCheckBytes, CheckOf(value)) != 0) return std::nullopt;
    return value;
}

}  // namespace

std::string ObscuredStrings::Get(std::string_view key, std::string_view defaultValue) const {
    const std::string stored = _preferences.GetString(StoredKey(key));
    std::optional<std::string> value = Reveal(key, stored);
    return value ? std::move(*value) : std::string(defaultValue);
}

void ObscuredStrings::Set(std::string_view key, std::string_view value) {
    _preferences.SetString(StoredKey(key), Obscure(key, value));
}

bool ObscuredStrings::HasKey(std::string_view key) const {
    return Reveal(key, _preferences.GetString(StoredKey(key))).has_value();
}

void ObscuredStrings::DeleteKey(std::string_view key) {
    _preferences.DeleteKey(StoredKey(key));
}

}  // namespace engine
