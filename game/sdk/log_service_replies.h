#pragma once
// The log service's replies, read from the JSON body by field name. A missing field keeps its
// default; a body that is not a JSON object, or a field of the wrong type, is no reply (nothing,
// with the reason in `error`).

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace game {

struct LogServiceResponse {
    int status = 0;
    std::string message;
};

struct SessionStartResponse : LogServiceResponse {
    static constexpr int STATUS_OK = 0;
    static constexpr int STATUS_REDIRECT = 1;

    std::string sessionId;
    std::string baseUrl;
};

// The properties asked for arrive as the JSON value `clientData` (null when the reply had none).
struct GetPropertiesResponse : LogServiceResponse {
    nlohmann::json clientData;
};

[[nodiscard]] std::optional<LogServiceResponse> ParseLogServiceResponse(std::string_view body,
                                                                        std::string& error);
[[nodiscard]] std::optional<SessionStartResponse> ParseSessionStartResponse(std::string_view body,
                                                                            std::string& error);
[[nodiscard]] std::optional<GetPropertiesResponse> ParseGetPropertiesResponse(std::string_view body,
                                                                              std::string& error);

}  // namespace game
