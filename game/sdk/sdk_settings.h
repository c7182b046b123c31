#pragma once
// The publisher SDK's settings, read from "sdk_settings.json" in the data directory:
//
//   {
//     "logServiceUrl": "https://logs.example.com/log/v1",
//     "appToken": "...",
//     "attributionToken": "..."
//   }
//
// Every key is optional; keys this file does not know are left for other readers. The command
// line's --log-service URL wins over the file's logServiceUrl. Without a log-service URL the log
// service stays off. A file that is not JSON, or a value of the wrong type, is reported with one
// warning line and the defaults stand for what it could not give. The tokens are never written
// to the log.

#include <optional>
#include <string>
#include <string_view>

namespace game {

struct SdkSettings {
    static constexpr std::string_view kFileName = "sdk_settings.json";
    // The app token the log service knows as its placeholder: with it, requests and replies are
    // written to the log (the token itself masked).
    static constexpr std::string_view kPlaceholderAppToken = "yolk";

    // The log service's base URL (an https URL ending in "/log/v1"); empty: the service is off.
    std::string logServiceUrl;
    std::string appToken{kPlaceholderAppToken};
    // Empty: attribution stays off for the run (one warning line), the rest of the SDK starts.
    std::string attributionToken;

    // The tokens of the designer settings (VantleConfig's appToken and adjustAppToken), then the
    // file of the data directory of this moment, then the command line's choice.
    [[nodiscard]] static SdkSettings Load();

    // The command line's --log-service URL, for every later Load; nothing drops it.
    static void SetLogServiceUrlOverride(std::optional<std::string> url);
};

}  // namespace game
