#pragma once
// The remote configuration's desktop source: the set of remote values (a JSON object of keys to
// text) read from the file or the https URL named by RemoteSettings, turned into a new
// RemoteConfig::CONFIG. Without a source, or when the source fails, CONFIG keeps what it had.
//
//   RemoteConfigLoader::eventRemoteConfigLoaded().Add([] { ... });  // a table waits for values
//   RemoteConfigLoader::InitRemoteConfig(world);                    // by the analytics start
//
// Each key that names a field of RemoteConfig sets it from its text (decimal for an int, true or
// false in any case for a bool); a value that does not convert is logged and that one field
// keeps its default. The decoded fields (adsConfig, setBlockAds, adsInterConfig) are never taken
// from the set. Main thread only: a download's answer is taken on the main thread.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/signal.h"

namespace engine {
class World;
}

namespace game {

class RemoteConfigLoader {
public:
    RemoteConfigLoader() = delete;  // only static members

    static constexpr double kFetchTimeoutSeconds = 10;

    // Logs "InitRemoteConfig" and starts reading the configured source; a download runs on the
    // world's HTTP client and ends with the world.
    static void InitRemoteConfig(engine::World& world,
                                 double timeoutSeconds = kFetchTimeoutSeconds);
    // Makes CONFIG from a remote set's JSON text and raises eventRemoteConfigLoaded; false (and
    // nothing changes) when the text is not a JSON object.
    static bool LoadRemoteConfig(std::string_view remoteSetJson);

    // Raised once a new CONFIG is in place.
    [[nodiscard]] static engine::Signal<>& eventRemoteConfigLoaded();
    // Whether a remote set has been loaded in this run (components made later ask).
    [[nodiscard]] static bool isLoaded();

    // One current remote value: the text when the key has a non-empty one, else `def`.
    [[nodiscard]] static std::string GetStringValueConfig(std::string_view key,
                                                          std::string_view def);
    // The value converted, or `def` when the key is missing or does not convert.
    [[nodiscard]] static int64_t GetIntValueConfig(std::string_view key, int64_t def);
    [[nodiscard]] static bool GetBoolValueConfig(std::string_view key, bool def);
    [[nodiscard]] static double GetFloatValueConfig(std::string_view key, double def);

    // The defaults again, no remote values, no subscribers: a fresh run, for tests.
    static void Reset();

private:
    static bool s_loaded;
    static std::map<std::string, std::string, std::less<>>& values();
};

}  // namespace game
