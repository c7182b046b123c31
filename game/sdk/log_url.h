#pragma once
// The request URLs of the log service:
//
//   BuildLogUrl("https://logs.example/log/v1", LogPath({"log", token, clientId, "Room_Click"}),
//               {"Location", "City Map", "countPlay", 0})
//   == "https://logs.example/log/v1/log/TOKEN/CLIENT/Room_Click?Location=City%20Map&countPlay=_i0"
//
// Path parts and query keys are URL-escaped like values, so a part or key holding a reserved
// character ("/", "?", "&", "=", "#", a space) stays one part or key instead of breaking the URL;
// names made of letters, digits and "-._~" read unchanged.

#include <initializer_list>
#include <string>
#include <string_view>

#include "game/sdk/log_value.h"

namespace game {

// The parts, each URL-escaped, joined by "/".
[[nodiscard]] std::string LogPath(std::initializer_list<std::string_view> parts);

// baseUrl + "/" + path, then "?" and the query when there are parameters. The query holds each
// key once, at its first place, with its last value: "key=encoded value" joined by "&".
[[nodiscard]] std::string BuildLogUrl(std::string_view baseUrl, std::string_view path,
                                      const LogParameters& parameters);

}  // namespace game
