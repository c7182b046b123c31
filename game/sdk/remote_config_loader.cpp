/*
 * Fetches the text of a remote set, converts it field by field and installs it as
 * RemoteConfig::CONFIG. InitRemoteConfig picks the source from RemoteSettings; a file is loaded
 * during the call, a download when its answer arrives, and both end in LoadRemoteConfig. That
 * method fills a fresh RemoteConfig through the kFields table, keeps the raw texts in values() for
 * the typed getters, decodes the new CONFIG and then raises the loaded signal.
 */
#include "game/sdk/remote_config_loader.h"

#include <nlohmann/json.hpp>
#include <variant>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/net/http_client.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/files.h"
#include "game/sdk/remote_config.h"
#include "game/sdk/remote_settings.h"
#include "game/sdk/remote_text.h"

namespace game {
namespace {

using Member = std::variant<int RemoteConfig::*, bool RemoteConfig::*, std::string RemoteConfig::*>;

// Ties a remote key to a member pointer. The variant's alternative records the member's type,
// which decides how SetField converts the text, so a new int, bool or string setting needs only
// its member and one more row in kFields.
struct Field {
    const char* key;
    Member member;
};

// The fields a remote set may give, in declaration order, under their own names.
constexpr Field kFields[] = {
    {"appVersion", &RemoteConfig::appVersion},
    {"adsConfigStr", &RemoteConfig::adsConfigStr},
    {"blockAdsStr", &RemoteConfig::blockAdsStr},
    {"costumePriceConfigVersion", &RemoteConfig::costumePriceConfigVersion},
    {"costumePriceConfigURL", &RemoteConfig::costumePriceConfigURL},
    {"numberCustomCharFree", &RemoteConfig::numberCustomCharFree},
    {"emojiConfigVersion", &RemoteConfig::emojiConfigVersion},
    {"hairConfigVersion", &RemoteConfig::hairConfigVersion},
    {"clothesShopConfigVersion", &RemoteConfig::clothesShopConfigVersion},
    {"bedRoomConfigVersion", &RemoteConfig::bedRoomConfigVersion},
    {"adsInterConfigStr", &RemoteConfig::adsInterConfigStr},
    {"isShowAdsTabItem", &RemoteConfig::isShowAdsTabItem},
    {"itemAdsConfigVersion", &RemoteConfig::itemAdsConfigVersion},
};

// Sets the field from its text; false when the text does not convert to the field's type.
bool SetField(RemoteConfig& config, const Member& member, const std::string& text) {
    // std::visit picks the overload by member type. The int and bool overloads write only after a
    // successful conversion, so a bad text leaves the default in place; a string takes any text,
    // even an empty one.
    struct Setter {
        RemoteConfig& config;
        const std::string& text;
        bool operator()(int RemoteConfig::*field) const {
            const auto value = RemoteText::ToInt(text);
            if (value) config.*field = *value;
            return value.has_value();
        }
        bool operator()(bool RemoteConfig::*field) const {
            const auto value = RemoteText::ToBool(text);
            if (value) config.*field = *value;
            return value.has_value();
        }
        bool operator()(std::string RemoteConfig::*field) const {
            config.*field = text;
            return true;
        }
    };
    return std::visit(Setter{config, text}, member);
}

nlohmann::json Describe(const RemoteConfig& config) {
    nlohmann::json json = nlohmann::json::object();
    for (const Field& field : kFields)
        std::visit([&](auto member) { json[field.key] = config.*member; }, field.member);
    // kFields holds only what a set may give, so the decoded block list is added by hand for the
    // log.
    json["setBlockAds"] = config.setBlockAds;
    return json;
}

engine::Signal<>& LoadedSignal() {
    // Built on first use, so a subscriber can register however early it runs during start-up.
    static engine::Signal<> signal;
    return signal;
}

void LoadFromSource(engine::World& world, const std::string& source, double timeoutSeconds) {
    if (RemoteSettings::IsUrl(source)) {
        if (!RemoteSettings::IsAllowedUrl(source)) {
            engine::Log::Warning("remote config: only https sources are fetched; defaults stand");
            return;
        }
        world.System<engine::HttpClient>().Get(
            source, {{"Content-Type", "application/json"}},
            [](const engine::HttpResponse& response) {
                // A transport error and a status other than 200 are both refused here, so an error
                // page is never parsed as configuration.
                if (!response.error.empty() || response.status != 200) {
                    engine::Log::Warning("remote config: the download failed (" +
                                         (response.error.empty()
                                              ? "status " + std::to_string(response.status)
                                              : response.error) +
                                         "); the configuration stays as it was");
                    return;
                }
                RemoteConfigLoader::LoadRemoteConfig(response.body);
            },
            timeoutSeconds);
        return;
    }
    std::filesystem::path path(source);
    // A relative name is resolved against the data directory, not the working directory.
    if (path.is_relative()) path = engine::DataDirectory::path() / path;
    const auto text = engine::Files::ReadText(path);
    if (!text) {
        engine::Log::Warning("remote config: cannot read " + path.string() + "; defaults stand");
        return;
    }
    RemoteConfigLoader::LoadRemoteConfig(*text);
}

}  // namespace

void RemoteConfigLoader::InitRemoteConfig(engine::World& world, double timeoutSeconds) {
    engine::Log::Info("InitRemoteConfig");
    const RemoteSettings settings = RemoteSettings::Load();
    if (settings.remoteConfig.empty()) return;  // the embedded defaults stand
    LoadFromSource(world, settings.remoteConfig, timeoutSeconds);
}

bool RemoteConfigLoader::LoadRemoteConfig(std::string_view remoteSetJson) {
    engine::Log::Info("LoadRemoteConfig");
    // With exceptions off, malformed text gives a discarded value, which is not an object either,
    // so the one check below covers both cases.
    const nlohmann::json set = nlohmann::json::parse(remoteSetJson, nullptr, false);
    if (!set.is_object()) {
        engine::Log::Warning(
            "remote config: the remote values are not a JSON object; the "
            "configuration stays as it was");
        return false;
    }
    std::map<std::string, std::string, std::less<>> texts;
    // Strings are kept without their quotes and other values as their JSON text, so 5 and "5" both
    // become the text 5 and convert alike.
    for (const auto& [key, value] : set.items())
        texts[key] = value.is_string() ? value.get<std::string>() : value.dump();

    // Starting from defaults, not from CONFIG, means a key left out of this set returns to its
    // default even if an earlier set gave it.
    RemoteConfig config;
    for (const Field& field : kFields) {
        auto it = texts.find(field.key);
        if (it == texts.end()) continue;
        if (!SetField(config, field.member, it->second))
            engine::Log::Warning(std::string("remote config: ") + field.key + " = \"" + it->second +
                                 "\" does not convert; its default stands");
    }
    // Moved only here, because the loop above still reads texts.
    values() = std::move(texts);
    RemoteConfig::CONFIG = std::move(config);
    RemoteConfig::CONFIG.DecodeData();
    engine::Log::Info("LoadRemoteConfig Complete: " + Describe(RemoteConfig::CONFIG).dump(2));
    // Set after CONFIG is decoded and before the signal, so a handler sees the new values and
    // finds isLoaded() true.
    s_loaded = true;
    LoadedSignal().Raise();
    return true;
}

bool RemoteConfigLoader::s_loaded = false;

engine::Signal<>& RemoteConfigLoader::eventRemoteConfigLoaded() {
    return LoadedSignal();
}

bool RemoteConfigLoader::isLoaded() {
    return s_loaded;
}

// Works for any key of the set, not just those in kFields.
std::string RemoteConfigLoader::GetStringValueConfig(std::string_view key, std::string_view def) {
    auto it = values().find(key);
    return it != values().end() && !it->second.empty() ? it->second : std::string(def);
}

int64_t RemoteConfigLoader::GetIntValueConfig(std::string_view key, int64_t def) {
    auto it = values().find(key);
    if (it == values().end()) return def;
    return RemoteText::ToInt64(it->second).value_or(def);
}

bool RemoteConfigLoader::GetBoolValueConfig(std::string_view key, bool def) {
    auto it = values().find(key);
    if (it == values().end()) return def;
    return RemoteText::ToBool(it->second).value_or(def);
}

double RemoteConfigLoader::GetFloatValueConfig(std::string_view key, double def) {
    auto it = values().find(key);
    if (it == values().end()) return def;
    return RemoteText::ToDouble(it->second).value_or(def);
}

void RemoteConfigLoader::Reset() {
    s_loaded = false;
    values().clear();
    LoadedSignal().Clear();
    RemoteConfig::CONFIG = {};
}

std::map<std::string, std::string, std::less<>>& RemoteConfigLoader::values() {
    static std::map<std::string, std::string, std::less<>> texts;
    return texts;
}

}  // namespace game
