#pragma once
// Reading remote values and CSV fields from their text: white space around the value is
// ignored; a bool is "true" or "false" in any case; an int is a decimal within int's range.

#include <cstdint>
#include <optional>
#include <string_view>

namespace game::RemoteText {

[[nodiscard]] std::string_view Trim(std::string_view text);
[[nodiscard]] std::optional<bool> ToBool(std::string_view text);
[[nodiscard]] std::optional<int> ToInt(std::string_view text);
[[nodiscard]] std::optional<int64_t> ToInt64(std::string_view text);
[[nodiscard]] std::optional<double> ToDouble(std::string_view text);

}  // namespace game::RemoteText
