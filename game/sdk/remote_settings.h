#pragma once
// Where the remote configuration and the remote tables come from, read from the SDK settings
// file ("sdk_settings.json" in the data directory) beside the log service's keys:
//
//   {
//     "remoteConfig": "https://config.example.com/playtown.json",   // or "remote_config.json"
//     "remoteTables": { "RemoteCSVHair": "https://config.example.com/hair.csv" }
//   }
//
// "remoteConfig" is an https URL or a file path (relative paths are inside the data directory);
// without it the embedded defaults stand. A table named under "remoteTables" downloads from that
// URL instead of its designer-set one. A missing file gives the defaults; a file that is not JSON
// or a value of the wrong type is one warning line and leaves that value out.

#include <map>
#include <string>
#include <string_view>

namespace game {

struct RemoteSettings {
    // The SDK settings file, shared with the log service's settings.
    static constexpr std::string_view kFileName = "sdk_settings.json";

    std::string remoteConfig;
    std::map<std::string, std::string, std::less<>> remoteTables;

    // The settings file of the data directory of this moment.
    [[nodiscard]] static RemoteSettings Load();

    // Whether a remote URL may be fetched: https, or plain http while
    // HttpClient::AllowPlainHttpForTests.
    [[nodiscard]] static bool IsAllowedUrl(std::string_view url);
    [[nodiscard]] static bool IsUrl(std::string_view source);
};

}  // namespace game
