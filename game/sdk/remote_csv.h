#pragma once
// The base of the remote tables: a component that applies its table to a save record once on
// the first start (the designer's copy, a content file "tables/NAME.csv") and again whenever the
// remote configuration names a newer version, downloaded over https.
//
// Versions: the record's versionLocal only grows. On the first frame the designer's rows are
// applied when versionLocal < _versionDefault. Once the remote configuration has loaded, the
// table is downloaded when its remote version is newer than both versionLocal and
// _versionDefault; a download that fails (no answer, a status other than 200, an empty body, or
// a body without one good row) changes nothing and is tried again at most _reloadAttempMax times,
// _reloadInterval seconds of real time apart, over the component's life. A body with some bad
// records applies its good ones. The version is recorded only once the rows were applied and the
// record saved. The body is only ever read as table text.
//
// The node is kept across scene changes, so a download begun on the splash screen ends. A URL
// named for the table in the SDK settings ("remoteTables", see RemoteSettings) replaces
// _urlDefault.

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/frame_task.h"
#include "engine/core/signal.h"

namespace engine {
class FieldReader;
}

namespace game {

class RemoteCSV : public engine::Component {
public:
    // Designer-set.
    int _versionDefault = 0;  // the version of the designer's copy
    std::string _urlDefault;  // where the table downloads from
    std::string _tableFile;   // the designer's copy: content "tables/<_tableFile>.csv"
    int _reloadAttempMax = 3;
    float _reloadInterval = 3;  // seconds of real time

    [[nodiscard]] int reloadAttempCount() const { return _reloadAttempCount; }

    // The designer fields above, for the registration of each table.
    static void ReadFields(RemoteCSV& self, const engine::FieldReader& in);

protected:
    [[nodiscard]] virtual int versionLocal() const = 0;
    virtual void SetVersionLocal(int version) = 0;
    [[nodiscard]] virtual int versionRemote() const { return 0; }
    // A URL the remote configuration gives the table; empty: _urlDefault.
    [[nodiscard]] virtual std::string urlRemote() const { return {}; }
    // Replaces the rows with the body's; false, keeping the rows, when it holds no good row.
    virtual bool ParseCSV(std::string_view data) = 0;
    // Writes the rows to the save record and saves it; false when the record was not saved.
    virtual bool SaveRemoteData() = 0;
    // Lets go of rows the table no longer needs.
    virtual void ClearCached() {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnRemoteConfigLoaded();
    void CheckRemoteVersion();
    void OnDownloadFailed(std::string_view why);
    engine::FrameTask Download(std::string url);
    engine::FrameTask ReloadAfter(float seconds);
    [[nodiscard]] std::string tableName() const;

    int _reloadAttempCount = 0;
    engine::TaskHandle _reloadTimer;
    engine::SignalToken _configLoadedToken = 0;
    bool _started = false;
    bool _configLoadedBeforeStart = false;
    bool _downloading = false;
};

}  // namespace game
