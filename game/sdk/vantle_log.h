#pragma once
// The client of the publisher's log service: plain GET requests whose path and query carry the
// event, after a session handshake.
//
//   session_start/{appToken}/{clientId}?version=_i{appVersion}&platform=_i4
//   log/{appToken}/{clientId}/{event}?{parameters}      (Log)
//   set/{appToken}/{clientId}?{parameters}              (SetProperties)
//   get/{appToken}/{clientId}?keys=_S{keys}             (GetProperties)
//
// One component on the node "VantleLog", kept over scene changes. Until the session starts every
// event waits in the queue, and the queue is sent one request at a time, oldest first, once it
// has. A session start that fails is sent again every SESSION_START_RETRY_TIME seconds for as
// long as the app runs; a reply that names a new base URL (an https one) moves the service there.
// A request that gets no reply (the transfer failed or the body is not a reply) is sent again
// through the queue, after LOG_RETRY_TIME seconds from its second failure on, and dropped after
// MAX_LOG_RETRIES failed sends in all; the next one is then sent at once. Any
// reply counts as delivered, whatever its status. Waits run on real time, so a paused game still
// sends.
//
// Memory stays bounded when the service is away: at most kMaxPendingRequests requests wait (the
// oldest is dropped first, and the drops are counted in a log line) and at most kMaxDirectSends
// new events are in flight beside the queue; a new event waits behind the queue rather than
// overtaking it.
//
// The app token is never written to the log: URLs in log lines show it as "***". Main thread
// only; the replies arrive through the world's HttpClient at the start of a frame.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/frame_task.h"
#include "game/sdk/log_service_replies.h"
#include "game/sdk/log_value.h"

namespace engine {
class World;
}

namespace game {

class VantleLog final : public engine::Component {
public:
    static constexpr std::string_view CLIENT_ID = "VantleSdk.Log.clientId";
    static constexpr float SESSION_START_RETRY_TIME = 5;  // seconds
    static constexpr int MAX_LOG_RETRIES = 5;
    static constexpr float LOG_RETRY_TIME = 2;  // seconds
    static constexpr std::string_view CHARS = "abcdefghijklmnopqrstuvwxyz0123456789";
    static constexpr size_t CLIENT_ID_LENGTH = 24;
    static constexpr int kPlatform = 4;
    static constexpr size_t kMaxPendingRequests = 1000;
    static constexpr size_t kMaxDirectSends = 4;
    // Redirect replies followed one after another before the start waits its retry time.
    static constexpr int kMaxRedirectsInARow = 5;

    struct UrlEntry {
        std::string url;
        int retryCount = 0;
        bool operator==(const UrlEntry&) const = default;
    };

    struct Config {
        std::string
            baseUrl;  // an https URL; http only in tests (HttpClient::AllowPlainHttpForTests)
        std::string appToken;
        int appVersion = 1;  // VersionNumber of the app's version
        bool autoStart = true;
    };

    using PropertiesDone = std::function<void(const std::optional<GetPropertiesResponse>&)>;

    explicit VantleLog(Config config);

    // Makes the node "VantleLog" with the component, which starts at once: its client id, then
    // the session start when autoStart. A base URL that is not an accepted one leaves the service
    // off (nullptr, one warning line).
    static VantleLog* Init(engine::World& world, Config config);
    // The running instance, or nullptr.
    [[nodiscard]] static VantleLog* Instance();

    // Send or queue an event, a property update; with no instance, nothing happens.
    static void Log(std::string_view eventName, const LogParameters& keyValues);
    static void SetProperties(const LogParameters& keyValues);
    // Reads properties: `done` gets the reply, or nothing when none came. Without a session it
    // gets at once a reply with status 1 and "Session null. Call Start first"; with no keys
    // nothing is sent and `done` is not called.
    static void GetProperties(PropertiesDone done, const std::vector<std::string>& keys);

    void SessionStart();

    // The version number sent at session start: the minor part of "1.MINOR" (or of any
    // "MAJOR.MINOR"), times 1000 plus abTestId when that is 0 or more; 1 with an error line for
    // any other form.
    [[nodiscard]] static int VersionNumber(std::string_view version, int abTestId);
    // An https URL with a host and no query, fragment, space or control character (http too
    // while HttpClient::AllowPlainHttpForTests).
    [[nodiscard]] static bool IsAcceptedBaseUrl(std::string_view url);

    [[nodiscard]] const std::string& baseUrl() const { return _baseUrl; }
    [[nodiscard]] const std::optional<std::string>& sessionId() const { return _sessionId; }
    [[nodiscard]] const std::string& clientId() const { return _clientId; }
    [[nodiscard]] int appVersion() const { return _appVersion; }
    [[nodiscard]] int platform() const { return _platform; }
    [[nodiscard]] const std::deque<UrlEntry>& pendingRequests() const { return _pendingRequests; }
    // A queued request is in flight or waiting for its retry.
    [[nodiscard]] bool processPending() const { return _processPending || _retryWaiting; }
    // Requests sent and not yet answered, queued or direct.
    [[nodiscard]] size_t requestsInFlight() const;
    // Requests dropped for a full queue since the start.
    [[nodiscard]] size_t droppedRequests() const { return _droppedTotal; }

protected:
    void Awake() override;

private:
    using ReplyBody = std::function<void(const std::optional<std::string>& body)>;

    void LoadClientId();
    void Send(std::string_view path, const LogParameters& parameters);
    void SendDirect(std::string url);
    void Request(const std::string& url, ReplyBody onBody);
    void OnSessionStartReply(const std::optional<std::string>& body);
    void Enqueue(UrlEntry entry);
    void ProcessPending();
    void OnQueuedReply(UrlEntry entry, bool delivered);
    void ReportDrops();
    [[nodiscard]] bool Delivered(const std::optional<std::string>& body) const;
    [[nodiscard]] std::string Masked(std::string_view url) const;
    [[nodiscard]] bool verbose() const;
    engine::FrameTask RetrySessionStart();
    engine::FrameTask RetryQueue();

    std::string _baseUrl;
    std::optional<std::string> _sessionId;
    std::string _clientId;
    std::string _appToken;
    int _appVersion = 1;
    int _platform = 0;
    bool _autoStart = true;
    bool _processPending = false;
    bool _retryWaiting = false;
    bool _sessionStarting = false;
    int _redirectsInARow = 0;
    size_t _directSends = 0;
    size_t _droppedTotal = 0;
    size_t _droppedUnreported = 0;
    std::deque<UrlEntry> _pendingRequests;
};

}  // namespace game
