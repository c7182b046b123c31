#pragma once
// Base64 (RFC 4648, standard alphabet, with "=" padding): bytes as printable text.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

[[nodiscard]] std::string Base64Encode(std::string_view bytes);
// The bytes of a Base64 text, or nothing when it is not canonical Base64 (a character outside
// the alphabet, a length that is not a multiple of 4, misplaced padding, stray bits at the end).
[[nodiscard]] std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace engine
