/*
 * Reads the remote sources out of the shared SDK settings file and judges source strings. Load
 * starts from empty settings and fills in what it can read, so a missing or broken file still
 * gives a usable result.
 */
#include "game/sdk/remote_settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "engine/storage/data_files.h"

namespace game {
namespace {

void Warn(std::string_view key) {
    engine::Log::Warning("remote settings: " + std::string(key) + " in " +
                         std::string(RemoteSettings::kFileName) + " is not text; it is ignored");
}

}  // namespace

RemoteSettings RemoteSettings::Load() {
    RemoteSettings settings;
    const auto text = engine::DataFiles::ReadText(RemoteSettings::kFileName);
    if (!text) return settings;
    // With exceptions turned off, broken JSON comes back as a discarded value, which the object
    // check below turns away.
    const nlohmann::json file = nlohmann::json::parse(*text, nullptr, false);
    if (!file.is_object()) return settings;  // the SDK settings reader reports it
    if (auto it = file.find("remoteConfig"); it != file.end()) {
        if (it->is_string()) {
            settings.remoteConfig = it->get<std::string>();
        } else {
            Warn("remoteConfig");
        }
    }
    if (auto tables = file.find("remoteTables"); tables != file.end() && tables->is_object()) {
        for (const auto& [name, url] : tables->items()) {
            // Checked per table, so one wrong value leaves the other tables' URLs in place.
            if (url.is_string()) {
                settings.remoteTables[name] = url.get<std::string>();
            } else {
                Warn("remoteTables." + name);
            }
        }
    }
    return settings;
}

// Anything without "://" counts as a file path, such as "remote_config.json".
bool RemoteSettings::IsUrl(std::string_view source) {
    return source.find("://") != std::string_view::npos;
}

bool RemoteSettings::IsAllowedUrl(std::string_view url) {
    return url.starts_with("https://") ||
           (engine::HttpClient::plainHttpAllowedForTests() && url.starts_with("http://"));
}

}  // namespace game
