#pragma once
// UTF-8 checks shared by the save file reader and writer.

#include <cstddef>
#include <string_view>

namespace game::internal {

// U+FFFD in UTF-8: what stands in for bytes that are not UTF-8.
inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// The length of the well-formed UTF-8 sequence (2 to 4 bytes, no overlong forms, no surrogates,
// nothing above U+10FFFF) at the start of `text`, or 0 when it does not start with one.
[[nodiscard]] size_t Utf8SequenceLength(std::string_view text) noexcept;

// Appends the code point (at most U+10FFFF) to `out` in UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace game::internal
