#pragma once
// HTTP GET requests, run on a worker thread and answered on the main thread.
//
// Every request runs with libcurl on one worker thread that drives all transfers side by side, so
// a slow server holds up only its own requests. Answers wait on the worker until the main thread
// takes them: at the start of the next frame (BeginFrame), or in WaitIdle / DeliverAnswers. A
// callback therefore never runs inside Get, never on the worker, and sees the frame's state.
//
// Safety: TLS peers and host names are verified; only http and https are spoken. Redirects are
// followed at most kMaxRedirects times and only to https, so a reply can never move a request off
// TLS (plain http too while AllowPlainHttpForTests). Each request has a total timeout and
// a connect timeout (kConnectTimeoutSeconds, or the total when that is shorter). A failure (an
// unreachable or refusing host, TLS, a timeout, a refused URL, redirect or header) is an answer
// with its error text set, never an exception; the log gets one line with the URL's scheme, host
// and port only, as query strings and header values may carry ids and keys.
//
// Made by world.System<HttpClient>(). When it ends (with its world), the transfers still running
// are aborted at once and their callbacks are never called.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/world_system.h"
#include "engine/net/http_response.h"

namespace engine {

class HttpWorker;

// Request headers as (name, value) pairs, sent in this order.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

class HttpClient final : public WorldSystem {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static constexpr double kDefaultTimeoutSeconds = 10;
    static constexpr double kMaxTimeoutSeconds = 300;
    static constexpr double kConnectTimeoutSeconds = 10;
    static constexpr long kMaxRedirects = 5;
    // A longer body fails the transfer rather than filling a phone's memory.
    static constexpr size_t kMaxBodyBytes = 8 * 1024 * 1024;

    // Starts the worker thread (and libcurl, once per process).
    explicit HttpClient(World&);
    HttpClient(const HttpClient&) = delete;  // owns a thread
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient() override;

    // Sends a GET of the URL with these headers; the callback (may be empty) gets the answer on
    // the main thread. A timeout that is not positive means kDefaultTimeoutSeconds; longer than
    // kMaxTimeoutSeconds means that. A header whose name or value holds a line break, or whose
    // name is empty or holds ':', fails the request without sending it.
    void Get(std::string url, HttpHeaders headers, Callback callback,
             double timeoutSeconds = kDefaultTimeoutSeconds);

    // For tests against a local plain-HTTP server: redirects may lead to plain http, and the
    // game's own URL checks let http URLs through. Never set by the game.
    static void AllowPlainHttpForTests(bool allow);
    [[nodiscard]] static bool plainHttpAllowedForTests();

    // Requests whose callbacks have not run yet.
    [[nodiscard]] size_t pending() const { return _pending.size(); }

    // Blocks until every request sent has its answer waiting, at most maxSeconds; true when all
    // have. Calls no callback.
    bool WaitAnswered(double maxSeconds);
    // Calls the callbacks of the answers waiting, in the order they arrived.
    void DeliverAnswers();
    // WaitAnswered, then DeliverAnswers: for tests and a clean shutdown.
    bool WaitIdle(double maxSeconds);

    void BeginFrame() override { DeliverAnswers(); }

private:
    struct Pending {
        Callback callback;
        std::string url;  // for the failure's log line, which names its origin only
    };

    std::unique_ptr<HttpWorker> _worker;
    std::map<uint64_t, Pending> _pending;  // by request id
    uint64_t _lastId = 0;
};

}  // namespace engine
