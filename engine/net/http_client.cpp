/*
 * Hands GET requests to a worker thread and runs their callbacks on the thread that collects the
 * answers. Get files the callback and URL under a fresh id before submitting; the answer carries
 * that id back, and DeliverAnswers uses it to take the entry out. The pending map has no lock, so
 * Get and DeliverAnswers must be called from the same thread.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <chrono>
#include <cmath>

#include "engine/core/log.h"
#include "engine/net/http_worker.h"

namespace engine {
namespace {

// Read by the worker thread as it sets up each transfer.
std::atomic<bool> s_plainHttpAllowed = false;

// "scheme://host:port" of a URL: what a log line may show of it.
std::string OriginOf(const std::string& url) {
    std::string origin = "(a URL that does not parse)";
    CURLU* parsed = curl_url();
    if (parsed &&
        curl_url_set(parsed, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK) {
        char* scheme = nullptr;
        char* host = nullptr;
        char* port = nullptr;
        if (curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK) {
            origin = std::string(scheme) + "://";
            if (curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) origin += host;
            if (curl_url_get(parsed, CURLUPART_PORT, &port, 0) == CURLUE_OK)
                origin += std::string(":") + port;
        }
        curl_free(scheme);
        curl_free(host);
        curl_free(port);
    }
    curl_url_cleanup(parsed);
    return origin;
}

// A wait of this many seconds; none for a wait that is not positive, a day at most, so the
// conversion cannot overflow.
std::chrono::steady_clock::duration WaitOf(double seconds) {
    constexpr double kLongestWait = 24 * 60 * 60;
    // Written as a negation so that NaN also means no wait.
    if (!(seconds > 0)) return {};
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(std::min(seconds, kLongestWait)));
}

}  // namespace

void HttpClient::AllowPlainHttpForTests(bool allow) {
    s_plainHttpAllowed = allow;
}

bool HttpClient::plainHttpAllowedForTests() {
    return s_plainHttpAllowed;
}

HttpClient::HttpClient(World&) : _worker(std::make_unique<HttpWorker>()) {}

// Defined here because destroying the unique_ptr needs HttpWorker's full type, which the header
// only declares.
HttpClient::~HttpClient() = default;

void HttpClient::Get(std::string url, HttpHeaders headers, Callback callback,
                     double timeoutSeconds) {
    if (!(timeoutSeconds > 0)) timeoutSeconds = kDefaultTimeoutSeconds;
    timeoutSeconds = std::min(timeoutSeconds, kMaxTimeoutSeconds);
    const uint64_t id = ++_lastId;
    // The URL is copied, since the next line moves the original to the worker.
    _pending.emplace(id, Pending{std::move(callback), url});
    _worker->Submit({id, std::move(url), std::move(headers), timeoutSeconds});
}

bool HttpClient::WaitAnswered(double maxSeconds) {
    return _worker->WaitAnswered(WaitOf(maxSeconds));
}

void HttpClient::DeliverAnswers() {
    for (const HttpAnswer& answer : _worker->TakeAnswers()) {
        // The entry leaves the map before its callback runs, so the callback may call Get; that
        // new request's answer waits for a later delivery.
        auto node = _pending.extract(answer.id);
        assert(!node.empty() && "every answer belongs to a request of this client");
        if (!answer.response.error.empty()) {
            Log::Info("HttpClient: GET " + OriginOf(node.mapped().url) +
                      " failed: " + answer.response.error);
        }
        if (node.mapped().callback) node.mapped().callback(answer.response);
    }
}

bool HttpClient::WaitIdle(double maxSeconds) {
    // Read before delivery: callbacks may send new requests, so true does not promise that
    // pending() is 0.
    const bool answered = WaitAnswered(maxSeconds);
    DeliverAnswers();
    return answered;
}

}  // namespace engine
