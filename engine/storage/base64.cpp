/*
 * Packs bytes three at a time into a 24-bit group written as four 6-bit characters, and unpacks
 * them again. Decoding looks characters up in a table built from the encoder's alphabet, so the
 * two directions agree. It accepts just the spelling the encoder would produce, so a byte string
 * has one valid text.
 */
#include "engine/storage/base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kNotBase64 = -1;

constexpr std::array<int, 256> MakeDecodeTable() {
    std::array<int, 256> table{};
    table.fill(kNotBase64);
    for (size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    return table;
}

constexpr std::array<int, 256> kDecodeTable = MakeDecodeTable();

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    // "Ma" fills the group as 0x4D6100; count is 2, so sextets 19, 22 and 4 give "TWE" and the
    // fourth place becomes "=".
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = 0;
        for (size_t k = 0; k < 3; ++k)
            group = group << 8 | (k < count ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (size_t k = 0; k < 4; ++k)
            out += k <= count ? kAlphabet[group >> (18 - 6 * k) & 0x3f] : '=';
    }
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // "=" counts as padding in the last group alone; elsewhere the table lookup rejects it.
        const size_t padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
        uint32_t group = 0;
        for (size_t k = 0; k < 4; ++k) {
            const bool isPadding = k >= 4 - padding;
            const int sextet =
                isPadding ? 0 : kDecodeTable[static_cast<unsigned char>(text[i + k])];
            if (sextet == kNotBase64) return std::nullopt;
            group = group << 6 | static_cast<uint32_t>(sextet);
        }
        // Padding after a data character ("=A") or bits the padding should have cleared.
        if (padding == 1 && text[i + 2] == '=') return std::nullopt;
        // "TWE=" leaves a zero low byte and passes; "TWF=" gives 0x4D6140, whose 0x40 would be
        // lost, so it fails.
        if ((padding == 1 && (group & 0xff)) || (padding == 2 && (group & 0xffff)))
            return std::nullopt;
        for (size_t k = 0; k < 3 - padding; ++k)
            out += static_cast<char>(group >> (16 - 8 * k) & 0xff);
    }
    return out;
}

}  // namespace engine
