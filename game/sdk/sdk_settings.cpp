/*
 * Builds the SDK settings in layers, where a later source replaces what an earlier one gave:
 * struct defaults, designer tokens, the settings file, then the log service override. The override
 * lives in a static of this file, so it has to be set before the Load that should see it.
 */
#include "game/sdk/sdk_settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/data_files.h"
#include "game/sdk/vantle_config.h"

namespace game {
namespace {

// Unset means the file's URL stands; a set value wins even if it is empty.
std::optional<std::string> s_logServiceUrlOverride;

// Copies the file's text value of `key` into out; a value of another type is reported.
void ReadText(const nlohmann::json& file, const char* key, std::string& out) {
    auto it = file.find(key);
    // Leaves out untouched, so the value of the earlier layer survives a key the file does not
    // have.
    if (it == file.end()) return;
    if (!it->is_string()) {
        // Names the key only: a token's value never reaches the log.
        engine::Log::Warning(std::string("sdk settings: ") + key + " in " +
                             std::string(SdkSettings::kFileName) + " is not text; it is ignored");
        return;
    }
    out = it->get<std::string>();
}

}  // namespace

SdkSettings SdkSettings::Load() {
    SdkSettings settings;
    // Without a designer config, the app token stays the placeholder and the attribution token
    // stays empty.
    if (const VantleConfig* config = VantleConfig::instance()) {
        settings.appToken = config->appToken;
        settings.attributionToken = config->adjustAppToken;
    }
    if (const auto text = engine::DataFiles::ReadText(kFileName)) {
        // Broken JSON gives a discarded value here and not an exception, so it ends in the warning
        // below.
        const nlohmann::json file = nlohmann::json::parse(*text, nullptr, false);
        if (!file.is_object()) {
            engine::Log::Warning("sdk settings: " + std::string(kFileName) +
                                 " is not a JSON object; the defaults stand");
        } else {
            ReadText(file, "logServiceUrl", settings.logServiceUrl);
            ReadText(file, "appToken", settings.appToken);
            ReadText(file, "attributionToken", settings.attributionToken);
        }
    }
    // Applied last and outside the file branch, so it holds even when there is no file.
    if (s_logServiceUrlOverride) settings.logServiceUrl = *s_logServiceUrlOverride;
    return settings;
}

void SdkSettings::SetLogServiceUrlOverride(std::optional<std::string> url) {
    s_logServiceUrlOverride = std::move(url);
}

}  // namespace game
