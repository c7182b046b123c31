#include "engine/net/http_worker.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace engine {

// One running request: its easy handle and what the transfer fills in.
struct HttpTransfer {
    uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    bool bodyTooLarge = false;
    char error[CURL_ERROR_SIZE] = {};

    HttpTransfer(uint64_t requestId, CURL* handle) : id(requestId), easy(handle) {}
    HttpTransfer(const HttpTransfer&) = delete;  // owns its handles
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer() {
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

namespace {

// How long the worker sleeps when nothing happens; new requests and shutdown wake it at once.
constexpr int kIdleWaitMilliseconds = 1000;

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            Log::Error("HttpClient: libcurl did not start; every request will fail");
    });
}

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<HttpTransfer*>(user);
    const size_t bytes = size * count;
    if (transfer.body.size() + bytes > HttpClient::kMaxBodyBytes) {
        transfer.bodyTooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// Why the headers cannot be sent, or empty when they can: a line break or a NUL would end the
// header early and could smuggle in others.
std::string RefusedHeader(const HttpHeaders& headers) {
    constexpr std::string_view kLineEnds("\r\n\0", 3);
    for (const auto& [name, value] : headers) {
        if (name.empty() || name.find_first_of(kLineEnds) != std::string::npos ||
            name.find(':') != std::string::npos)
            return "refused a header name that is empty or holds ':', a line break or NUL";
        if (value.find_first_of(kLineEnds) != std::string::npos)
            return "refused the header \"" + name + "\": its value holds a line break or NUL";
    }
    return {};
}

// libcurl's text for a failure, with the detail of its error buffer.
std::string Describe(CURLcode result, const char* detail) {
    std::string text = curl_easy_strerror(result);
    std::string extra = detail;
    while (!extra.empty() && (extra.back() == '\n' || extra.back() == '\r'))
        extra.pop_back();
    if (!extra.empty()) text += ": " + extra;
    return text;
}

// Sets up an easy handle for a GET; false when libcurl refuses any option, since a request that
// runs without its protocol or TLS restrictions must not run at all.
bool Configure(HttpTransfer& t, const HttpRequest& request, const std::string& userAgent) {
    const auto totalMs = static_cast<long>(std::lround(request.timeoutSeconds * 1000));
    const auto connectMs = std::min(
        totalMs, static_cast<long>(std::lround(HttpClient::kConnectTimeoutSeconds * 1000)));
    CURL* e = t.easy;
    const CURLcode results[] = {
        curl_easy_setopt(e, CURLOPT_URL, request.url.c_str()),
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L),
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers),
        curl_easy_setopt(e, CURLOPT_USERAGENT, userAgent.c_str()),
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https"),
        // A redirect never leaves TLS: one to plain http fails the request.
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR,
                         HttpClient::plainHttpAllowedForTests() ? "http,https" : "https"),
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L),
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, HttpClient::kMaxRedirects),
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L),
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L),
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, totalMs),
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, connectMs),
        // Signals would reach the whole process; timeouts work without them.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L),
        // Aborting a transfer must not wait for its host name lookup thread to finish.
        curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L),
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody),
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t),
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error),
    };
    return std::all_of(std::begin(results), std::end(results),
                       [](CURLcode r) { return r == CURLE_OK; });
}

}  // namespace

HttpWorker::HttpWorker() : _userAgent("Playtown/" + Application::version()) {
    InitCurlOnce();
    _multi = curl_multi_init();
    if (_multi) _thread = std::thread(&HttpWorker::Run, this);
}

HttpWorker::~HttpWorker() {
    if (!_multi) return;
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    curl_multi_wakeup(_multi);
    _thread.join();
    curl_multi_cleanup(_multi);
}

// ---- Any thread ------------------------------------------------------------------------------

void HttpWorker::Submit(HttpRequest request) {
    const uint64_t id = request.id;
    {
        std::lock_guard lock(_mutex);
        ++_unanswered;
        if (_multi) _submitted.push_back(std::move(request));
    }
    if (!_multi) {
        Answer({id, {.error = "libcurl could not start"}});
        return;
    }
    curl_multi_wakeup(_multi);
}

std::vector<HttpAnswer> HttpWorker::TakeAnswers() {
    std::lock_guard lock(_mutex);
    return std::exchange(_answers, {});
}

bool HttpWorker::WaitAnswered(std::chrono::steady_clock::duration limit) {
    std::unique_lock lock(_mutex);
    return _answered.wait_for(lock, limit, [this] { return _unanswered == 0; });
}

void HttpWorker::Answer(HttpAnswer answer) {
    std::lock_guard lock(_mutex);
    _answers.push_back(std::move(answer));
    --_unanswered;
    _answered.notify_all();
}

// ---- Worker thread ---------------------------------------------------------------------------

void HttpWorker::Run() {
    for (;;) {
        std::vector<HttpRequest> started;
        {
            std::lock_guard lock(_mutex);
            if (_stopping) break;
            started.swap(_submitted);
        }
        for (HttpRequest& request : started)
            Start(std::move(request));

        int running = 0;
        curl_multi_perform(_multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            // The message does not survive removing its handle: copy it out first.
            CURL* easy = message->easy_handle;
            const CURLcode result = message->data.result;
            Finish(easy, result);
        }
        curl_multi_poll(_multi, nullptr, 0, kIdleWaitMilliseconds, nullptr);
    }
    // Shutting down: abort what still runs.
    for (const auto& [easy, transfer] : _transfers)
        curl_multi_remove_handle(_multi, easy);
    _transfers.clear();
}

void HttpWorker::Start(HttpRequest request) {
    if (std::string refused = RefusedHeader(request.headers); !refused.empty()) {
        Answer({request.id, {.error = std::move(refused)}});
        return;
    }
    CURL* easy = curl_easy_init();
    if (!easy) {
        Answer({request.id, {.error = "libcurl could not make a transfer"}});
        return;
    }
    auto transfer = std::make_unique<HttpTransfer>(request.id, easy);
    bool listed = true;
    for (const auto& [name, value] : request.headers) {
        // "Name:" would remove a header of libcurl's; "Name;" sends it with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        curl_slist* longer = curl_slist_append(transfer->headers, line.c_str());
        listed = listed && longer;
        if (longer) transfer->headers = longer;
    }
    if (!listed || !Configure(*transfer, request, _userAgent) ||
        curl_multi_add_handle(_multi, easy) != CURLM_OK) {
        Answer({request.id, {.error = "libcurl refused to set up the request"}});
        return;
    }
    _transfers.emplace(easy, std::move(transfer));
}

void HttpWorker::Finish(CURL* easy, CURLcode result) {
    curl_multi_remove_handle(_multi, easy);
    const auto found = _transfers.find(easy);
    HttpTransfer& transfer = *found->second;
    HttpAnswer answer{transfer.id, {}};
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    answer.response.status = static_cast<int>(status);
    if (result == CURLE_OK) {
        answer.response.body = std::move(transfer.body);
    } else if (transfer.bodyTooLarge) {
        answer.response.error = "the body is larger than the client takes";
    } else {
        answer.response.error = Describe(result, transfer.error);
    }
    _transfers.erase(found);
    Answer(std::move(answer));
}

}  // namespace engine
