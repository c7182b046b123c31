/*
 * Carries a table's rows from the designer's file or a download into a save record, leaving the
 * row format, the record and the version numbers to the overrides. Awake parses the designer's
 * copy, Start saves it if the record is older, and from then on a loaded remote configuration
 * leads through CheckRemoteVersion to Download. ParseCSV and SaveRemoteData share the rows the
 * table holds, so parsing comes first, saving second and ClearCached last.
 */
#include "game/sdk/remote_csv.h"

#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/net/http_client.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/content.h"
#include "engine/scene/field_reader.h"
#include "engine/storage/files.h"
#include "game/sdk/remote_config_loader.h"
#include "game/sdk/remote_settings.h"

namespace game {

void RemoteCSV::ReadFields(RemoteCSV& self, const engine::FieldReader& in) {
    in("_versionDefault", self._versionDefault);
    in("_urlDefault", self._urlDefault);
    in("_tableFile", self._tableFile);
    in("_reloadAttempMax", self._reloadAttempMax);
    in("_reloadInterval", self._reloadInterval);
}

std::string RemoteCSV::tableName() const {
    return engine::ComponentRegistry::NameOf(*this);
}

void RemoteCSV::Awake() {
    world().DontDestroyOnLoad(node());
    _configLoadedToken =
        RemoteConfigLoader::eventRemoteConfigLoaded().Add([this] { OnRemoteConfigLoaded(); });
    const RemoteSettings settings = RemoteSettings::Load();
    // This replaces only the default URL; one given by urlRemote() still wins in
    // CheckRemoteVersion.
    if (auto it = settings.remoteTables.find(tableName()); it != settings.remoteTables.end())
        _urlDefault = it->second;
    if (_tableFile.empty()) return;
    const std::string file = "tables/" + _tableFile + ".csv";
    const auto text = engine::Content::IsSafeName(_tableFile)
                          ? engine::Files::ReadText(engine::Content::FullPath(file))
                          : std::nullopt;
    if (!text || !ParseCSV(*text))
        engine::Log::Warning(tableName() + ": no rows in content " + file);
}

void RemoteCSV::Start() {
    // With versionLocal 0 and _versionDefault 2 the rows are saved and 2 is recorded, so the next
    // start skips this. A failed save leaves the version at 0, and the next start tries again.
    if (versionLocal() < _versionDefault && SaveRemoteData()) SetVersionLocal(_versionDefault);
    ClearCached();
    _started = true;
    // The flag covers a configuration that arrived between Awake and Start, isLoaded one that
    // arrived before Awake subscribed.
    if (_configLoadedBeforeStart || RemoteConfigLoader::isLoaded()) CheckRemoteVersion();
}

void RemoteCSV::OnDestroy() {
    // The handler captures this, so it must not outlive the component.
    RemoteConfigLoader::eventRemoteConfigLoaded().Remove(_configLoadedToken);
    StopTask(_reloadTimer);
}

void RemoteCSV::OnRemoteConfigLoaded() {
    // The first start's rows go first, so a newer download is never overwritten by them.
    if (!_started) {
        _configLoadedBeforeStart = true;
        return;
    }
    CheckRemoteVersion();
}

void RemoteCSV::CheckRemoteVersion() {
    const int remote = versionRemote();
    // With versionLocal 3 and _versionDefault 2, remote 4 downloads and remote 3 does not. A
    // running download clears the rows itself when it ends.
    if (_downloading || versionLocal() >= remote || _versionDefault >= remote) {
        if (!_downloading) ClearCached();
        return;
    }
    const std::string remoteUrl = urlRemote();
    const std::string url = remoteUrl.empty() ? _urlDefault : remoteUrl;
    if (!RemoteSettings::IsAllowedUrl(url)) {
        // Retrying would not change the URL.
        engine::Log::Warning(tableName() + ": version " + std::to_string(remote) +
                             " has no https URL to download from; the table stays as it was");
        ClearCached();
        return;
    }
    StartTask(Download(url));
}

engine::FrameTask RemoteCSV::Download(std::string url) {
    _downloading = true;
    // Held by the answer too: a component destroyed meanwhile ends this task, not the answer.
    auto answer = std::make_shared<std::optional<engine::HttpResponse>>();
    world().System<engine::HttpClient>().Get(
        std::move(url), {{"Content-Type", "application/json"}},
        [answer](const engine::HttpResponse& response) { *answer = response; });
    // The wait's condition holds a plain pointer: a temporary with a shared_ptr inside a
    // co_await expression is destroyed twice by GCC 12.
    const std::optional<engine::HttpResponse>* arrived = answer.get();
    co_await engine::WaitUntil{[arrived] { return arrived->has_value(); }};
    // Lowered before the outcome is handled, because CheckRemoteVersion refuses to start another
    // download while it is set.
    _downloading = false;

    const engine::HttpResponse& response = **answer;
    if (!response.error.empty()) {
        OnDownloadFailed(response.error);
    } else if (response.status != 200) {
        OnDownloadFailed("status " + std::to_string(response.status));
    } else if (response.body.empty()) {
        OnDownloadFailed("an empty body");
    } else if (!ParseCSV(response.body)) {
        OnDownloadFailed("no row in the body");
    } else if (const int remote = versionRemote(); SaveRemoteData()) {
        SetVersionLocal(remote);
    } else {
        engine::Log::Warning(tableName() + ": the record was not saved; version " +
                             std::to_string(remote) + " is not recorded");
    }
    ClearCached();
}

void RemoteCSV::OnDownloadFailed(std::string_view why) {
    engine::Log::Warning(tableName() + ": the download failed (" + std::string(why) +
                         "); the table stays as it was");
    // With _reloadAttempMax 3, failures one to three each schedule a retry and the fourth does
    // not.
    if (_reloadAttempCount >= _reloadAttempMax) return;
    StopTask(_reloadTimer);
    _reloadTimer = StartTask(ReloadAfter(_reloadInterval));
    ++_reloadAttempCount;
}

engine::FrameTask RemoteCSV::ReloadAfter(float seconds) {
    co_await engine::WaitRealSeconds{seconds};
    // Goes through the version check again, so a retry uses the URL and version in force at that
    // time.
    CheckRemoteVersion();
}

}  // namespace game
