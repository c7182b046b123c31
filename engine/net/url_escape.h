#pragma once
// Escaping text for a URL's query or path.

#include <string>
#include <string_view>

namespace engine {

// The text as UTF-8 with every byte but the unreserved characters of RFC 3986 (letters, digits,
// "-", ".", "_", "~") written as %XX with upper-case hex digits. A space becomes %20.
[[nodiscard]] std::string UrlEscape(std::string_view text);

}  // namespace engine
