/*
 * Turns events and property updates into GET URLs and gets them to the log service through one
 * component. Send is the gate: without a session a URL goes into the queue, with one it goes out
 * directly or joins the queue behind older entries. OnSessionStartReply opens the gate and starts
 * the queue, and from then on each queued reply triggers the next send through OnQueuedReply. The
 * two flags behind processPending() keep that chain single, so they must be cleared before
 * ProcessPending is called again.
 */
#include "game/sdk/vantle_log.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <random>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/net/http_client.h"
#include "engine/net/url_escape.h"
#include "engine/storage/preferences.h"
#include "game/sdk/log_url.h"
#include "game/sdk/sdk_settings.h"

namespace game {
namespace {

engine::Ref<VantleLog> s_instance;

// A body quoted in a log line is cut here: a reply may be large.
constexpr size_t kLoggedBodyChars = 300;

// Upper-case letters fail as well as a wrong length, since CHARS holds only lower-case letters and
// digits.
bool IsClientId(std::string_view id) {
    return id.size() == VantleLog::CLIENT_ID_LENGTH &&
           std::all_of(id.begin(), id.end(),
                       [](char c) { return VantleLog::CHARS.find(c) != std::string_view::npos; });
}

std::string NewClientId() {
    std::random_device device;
    // Both bounds are inclusive, hence the minus one: the 36 characters have indexes 0 to 35.
    std::uniform_int_distribution<size_t> pick(0, VantleLog::CHARS.size() - 1);
    std::string id;
    for (size_t i = 0; i < VantleLog::CLIENT_ID_LENGTH; ++i)
        id += VantleLog::CHARS[pick(device)];
    return id;
}

// The whole text must be a number: "12a" fails although from_chars reads the 12, and so does an
// empty text. A minus sign is accepted, so callers check the range. On failure `out` may already
// hold the part that was read.
bool ParseInt(std::string_view text, int64_t& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Only `text` is lowered, so `prefix` must be given in lower case. The cast is needed because
// tolower is undefined for negative char values.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
               return std::tolower(static_cast<unsigned char>(c)) == lower;
           });
}

}  // namespace

VantleLog::VantleLog(Config config)
    : _baseUrl(std::move(config.baseUrl)),
      _appToken(std::move(config.appToken)),
      _appVersion(config.appVersion),
      _autoStart(config.autoStart) {}

VantleLog* VantleLog::Init(engine::World& world, Config config) {
    // A second call gets the running instance and its config is ignored.
    if (VantleLog* running = Instance()) return running;
    if (!IsAcceptedBaseUrl(config.baseUrl)) {
        engine::Log::Warning(
            "VantleLog: the log service URL is not an https URL; the log "
            "service is off for this run");
        return nullptr;
    }
    if (config.appToken.empty()) {
        engine::Log::Warning("VantleLog: no app token is set; the placeholder token is used");
        // This token also turns verbose() on, so such a run writes its requests and replies to the
        // engine log.
        config.appToken = SdkSettings::kPlaceholderAppToken;
    }
    engine::Log::Info("VantleLog Init");
    engine::Node& node = world.CreateNode("VantleLog");
    world.DontDestroyOnLoad(node);
    return &node.AddComponent<VantleLog>(std::move(config));
}

VantleLog* VantleLog::Instance() {
    return s_instance.get();
}

void VantleLog::Awake() {
    s_instance = this;
    _platform = kPlatform;
    // Must come before SessionStart, which puts the client id into its path.
    LoadClientId();
    if (_autoStart) SessionStart();
}

void VantleLog::LoadClientId() {
    auto& preferences = world().System<engine::Preferences>();
    _clientId = preferences.GetString(CLIENT_ID);
    if (IsClientId(_clientId)) return;
    // Anything else would go into every request path as it is.
    if (!_clientId.empty())
        engine::Log::Warning(
            "VantleLog: the stored client id is not 24 letters and digits; a new "
            "one replaces it");
    _clientId = NewClientId();
    // Stored at once, so the next start finds the same id.
    preferences.SetString(CLIENT_ID, _clientId);
}

// Splits at the dots and uses the second part. "1.12" gives 12 without a test id and 12 * 1000 + 7
// = 12007 with abTestId 7.
int VantleLog::VersionNumber(std::string_view version, int abTestId) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t dot = version.find('.', start);
        // Without a further dot, `dot` is npos and the length is huge; substr cuts it to the end
        // of the text. There is thus at least one part, and "1." yields an empty second one, which
        // fails to parse.
        parts.push_back(version.substr(start, dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    const auto parseError = [](std::string_view part) {
        engine::Log::Error("Version Code parse error: '" + std::string(part) +
                           "' is not a whole number");
        return 1;
    };
    int64_t major = 0;
    // With exactly two parts the major number is not looked at, so "3.7" gives 7. Any other count
    // needs a major of 1 and a second part: "1.4.2" gives 4, while "2.4.2" and "1" give 1 with an
    // error line.
    if (parts.size() != 2) {
        if (!ParseInt(parts[0], major)) return parseError(parts[0]);
        if (major != 1 || parts.size() < 2) {
            engine::Log::Error(
                "Version Code format invalid. You murst use format: 1.1, 1.2, 1.3, ...");
            return 1;
        }
    }
    int64_t minor = 0;
    if (!ParseInt(parts[1], minor)) return parseError(parts[1]);
    // Worked out in 64 bits so that the range test below can see a result too large for int: minor
    // 3000000 with abTestId 0 is 3000000000, above 2147483647, and is refused.
    const int64_t number = abTestId >= 0 ? minor * 1000 + abTestId : minor;
    if (minor < 0 || number > std::numeric_limits<int>::max()) return parseError(parts[1]);
    return static_cast<int>(number);
}

bool VantleLog::IsAcceptedBaseUrl(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (engine::HttpClient::plainHttpAllowedForTests() && StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    // Paths and queries are appended to this URL, so a '?' or '#' already in it would swallow
    // them.
    const bool clean = std::none_of(rest.begin(), rest.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7f || c == '?' || c == '#' || c == '\\';
    });
    return clean && !rest.empty() && rest.front() != '/';
}

// ---- Session -------------------------------------------------------------------------------

void VantleLog::SessionStart() {
    // Repeated calls do nothing while a session exists or a start is on its way, which lets the
    // retry task call this without checking.
    if (_sessionId || _sessionStarting) return;
    _sessionStarting = true;
    const std::string url = BuildLogUrl(_baseUrl, LogPath({"session_start", _appToken, _clientId}),
                                        {"version", _appVersion, "platform", _platform});
    Request(url, [this](const std::optional<std::string>& body) { OnSessionStartReply(body); });
}

// Three outcomes: an accepted redirect starts again at once on the new URL, an OK with a session
// id opens the queue, and everything else, an OK with an empty id included, falls through to the
// timed retry.
void VantleLog::OnSessionStartReply(const std::optional<std::string>& body) {
    // Cleared first, or the SessionStart call after a redirect would return at its own guard.
    _sessionStarting = false;
    std::optional<SessionStartResponse> reply;
    if (body) {
        std::string error;
        reply = ParseSessionStartResponse(*body, error);
        if (!reply) engine::Log::Warning("VantleLog: session start: " + error);
    }
    if (reply && reply->status == SessionStartResponse::STATUS_REDIRECT) {
        if (!IsAcceptedBaseUrl(reply->baseUrl)) {
            engine::Log::Warning("VantleLog: a redirect to a URL that is not https is ignored");
        } else if (_redirectsInARow >= kMaxRedirectsInARow) {
            engine::Log::Warning("VantleLog: too many redirects in a row; the session start waits");
        } else {
            // Counts the redirects followed since the last success or wait. After five, a sixth
            // takes the branch above and leaves the base URL as it is.
            ++_redirectsInARow;
            _baseUrl = reply->baseUrl;
            if (verbose()) engine::Log::Info("VantleLog redirect: " + Masked(_baseUrl));
            SessionStart();
            return;
        }
    } else if (reply && reply->status == SessionStartResponse::STATUS_OK &&
               !reply->sessionId.empty()) {
        _redirectsInARow = 0;
        _sessionId = reply->sessionId;
        if (verbose()) engine::Log::Info("sessionId: " + *_sessionId);
        // Starts the chain that empties what was queued before the session existed.
        ProcessPending();
        return;
    }
    // The wait ends the row, so the next attempt may follow five redirects again.
    _redirectsInARow = 0;
    StartTask(RetrySessionStart());
}

engine::FrameTask VantleLog::RetrySessionStart() {
    co_await engine::WaitRealSeconds{SESSION_START_RETRY_TIME};
    SessionStart();
}

// ---- Events and properties -----------------------------------------------------------------

void VantleLog::Log(std::string_view eventName, const LogParameters& keyValues) {
    VantleLog* log = Instance();
    if (!log) return;
    log->Send(LogPath({"log", log->_appToken, log->_clientId, eventName}), keyValues);
}

void VantleLog::SetProperties(const LogParameters& keyValues) {
    VantleLog* log = Instance();
    if (!log) return;
    log->Send(LogPath({"set", log->_appToken, log->_clientId}), keyValues);
}

void VantleLog::GetProperties(PropertiesDone done, const std::vector<std::string>& keys) {
    VantleLog* log = Instance();
    // Checked before the keys, so without a session `done` is called even for an empty key list.
    if (!log || !log->_sessionId) {
        GetPropertiesResponse noSession;
        noSession.status = 1;
        noSession.message = "Session null. Call Start first";
        if (done) done(noSession);
        return;
    }
    if (keys.empty()) {
        if (log->verbose()) engine::Log::Info("Empty keys. Ignore request!");
        return;
    }
    const std::string url = BuildLogUrl(
        log->_baseUrl, LogPath({"get", log->_appToken, log->_clientId}), {"keys", keys});
    // Reads bypass the queue: a failed one is not sent again, and `done` then gets nullopt.
    log->Request(url, [done = std::move(done)](const std::optional<std::string>& body) {
        std::optional<GetPropertiesResponse> reply;
        if (body) {
            std::string error;
            reply = ParseGetPropertiesResponse(*body, error);
            if (!reply) engine::Log::Warning("VantleLog: get properties: " + error);
        }
        if (done) done(reply);
    });
}

void VantleLog::Send(std::string_view path, const LogParameters& parameters) {
    std::string url = BuildLogUrl(_baseUrl, path, parameters);
    if (!_sessionId) {
        if (verbose()) engine::Log::Info("add queue: " + Masked(url));
        Enqueue({std::move(url), 0});
        return;
    }
    // Sent beside the queue only while nothing waits in it, so events keep their order.
    if (!_pendingRequests.empty() || processPending() || _directSends >= kMaxDirectSends) {
        // With four direct sends out and an empty queue, this entry leaves at once as the queued
        // request, so five are in flight; the next event has to wait.
        Enqueue({std::move(url), 0});
        ProcessPending();
        return;
    }
    SendDirect(std::move(url));
}

// Sends beside the queue and counts itself in _directSends until the reply. The URL is copied into
// the callback because a failure needs it again.
void VantleLog::SendDirect(std::string url) {
    ++_directSends;
    Request(url, [this, url](const std::optional<std::string>& body) {
        --_directSends;
        if (Delivered(body)) return;
        // Enters with one failed send already counted, so four more remain before it is discarded.
        Enqueue({url, 1});
        ProcessPending();
    });
}

// ---- The queue -----------------------------------------------------------------------------

void VantleLog::Enqueue(UrlEntry entry) {
    // Makes room before adding, so the queue never exceeds kMaxPendingRequests. Only the first
    // drop since the last report writes a line here; ReportDrops gives the sum later.
    if (_pendingRequests.size() >= kMaxPendingRequests) {
        _pendingRequests.pop_front();
        ++_droppedTotal;
        if (_droppedUnreported++ == 0)
            engine::Log::Warning("VantleLog: the queue is full (" +
                                 std::to_string(kMaxPendingRequests) +
                                 " requests); the oldest are dropped");
    }
    _pendingRequests.push_back(std::move(entry));
}

void VantleLog::ProcessPending() {
    if (processPending() || !_sessionId) return;
    if (verbose()) engine::Log::Info("queue: " + std::to_string(_pendingRequests.size()));
    if (_pendingRequests.empty()) return;
    // Taken out of the queue while in flight, so Enqueue cannot drop it; a failure puts it back at
    // the head.
    UrlEntry entry = std::move(_pendingRequests.front());
    _pendingRequests.pop_front();
    _processPending = true;
    // A copy, because `entry` is moved into the callback within the same call that reads the URL.
    const std::string url = entry.url;
    Request(url, [this, entry = std::move(entry)](const std::optional<std::string>& body) mutable {
        // ProcessPending returns while this is set, so it must be cleared before the reply is
        // handled.
        _processPending = false;
        OnQueuedReply(std::move(entry), Delivered(body));
    });
}

void VantleLog::OnQueuedReply(UrlEntry entry, bool delivered) {
    if (delivered) {
        ReportDrops();
        ProcessPending();
        return;
    }
    // retryCount counts the failed sends: an entry gets MAX_LOG_RETRIES sends in all.
    if (++entry.retryCount < MAX_LOG_RETRIES) {
        // Back at the head; when the queue filled up meanwhile, it is the oldest and goes first.
        if (_pendingRequests.size() >= kMaxPendingRequests) {
            ++_droppedTotal;
            ++_droppedUnreported;
        } else {
            _pendingRequests.push_front(std::move(entry));
        }
        // Keeps processPending() true during the wait, so new events line up behind the failed one
        // instead of being sent directly.
        _retryWaiting = true;
        StartTask(RetryQueue());
        return;
    }
    // Reached on the fifth failed send; the next entry starts without a wait.
    if (verbose()) engine::Log::Info("discard log: " + Masked(entry.url));
    ProcessPending();
}

engine::FrameTask VantleLog::RetryQueue() {
    co_await engine::WaitRealSeconds{LOG_RETRY_TIME};
    _retryWaiting = false;
    ProcessPending();
}

// Runs after a queued request was delivered, when the service is known to answer again. Only the
// unreported count is reset; _droppedTotal keeps the sum for droppedRequests().
void VantleLog::ReportDrops() {
    if (_droppedUnreported == 0) return;
    engine::Log::Warning("VantleLog: " + std::to_string(_droppedUnreported) +
                         " requests were dropped while the queue was full");
    _droppedUnreported = 0;
}

// At most kMaxDirectSends + 1, which is 5. Session starts and property reads are not counted.
size_t VantleLog::requestsInFlight() const {
    return _directSends + (_processPending ? 1 : 0);
}

// ---- Requests ------------------------------------------------------------------------------

void VantleLog::Request(const std::string& url, ReplyBody onBody) {
    if (verbose()) engine::Log::Info("VantleLog request: " + Masked(url));
    // The reply can come after the node is gone. Callers capture a plain `this` in onBody, which
    // holds only because onBody is skipped once this reference is empty.
    engine::Ref<VantleLog> self(this);
    world().System<engine::HttpClient>().Get(
        url, {}, [self, onBody = std::move(onBody)](const engine::HttpResponse& response) {
            VantleLog* log = self.get();
            if (!log) return;  // gone with its node: nothing waits for the answer
            if (!response.error.empty()) {
                onBody(std::nullopt);
                return;
            }
            if (log->verbose())
                engine::Log::Info("VantleLog reply: " + response.body.substr(0, kLoggedBodyChars));
            onBody(response.body);
        });
}

// Decides whether a request is sent again: a missing body or one that does not parse counts as a
// failure.
bool VantleLog::Delivered(const std::optional<std::string>& body) const {
    if (!body) return false;
    std::string error;
    if (ParseLogServiceResponse(*body, error)) return true;
    engine::Log::Warning("VantleLog: " + error);
    return false;
}

bool VantleLog::verbose() const {
    return _appToken == SdkSettings::kPlaceholderAppToken;
}

std::string VantleLog::Masked(std::string_view url) const {
    const std::string token = "/" + engine::UrlEscape(_appToken) + "/";
    std::string out(url);
    for (size_t at = out.find(token); at != std::string::npos; at = out.find(token, at + 4))
        out.replace(at, token.size(), "/***/");
    return out;
}

}  // namespace game
