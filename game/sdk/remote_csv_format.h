#pragma once
// The text of a remote table: lines split at "\r\n", "\r" or "\n" (an empty line still counts,
// also after a final line break), fields split at ",". A field that starts with a double quote
// runs to its closing quote, commas included, with "" standing for one quote; other fields are
// taken as they are, not trimmed. There is no header row.

#include <string>
#include <string_view>
#include <vector>

namespace game::RemoteCsvFormat {

[[nodiscard]] std::vector<std::string_view> Lines(std::string_view body);
[[nodiscard]] std::vector<std::string> Fields(std::string_view line);

}  // namespace game::RemoteCsvFormat
