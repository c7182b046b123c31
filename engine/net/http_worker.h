#pragma once
// The thread behind HttpClient: it drives every transfer at once through libcurl's multi
// interface and keeps the answers until the main thread takes them. Private to the net module.

#include <curl/curl.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/net/http_client.h"
#include "engine/net/http_response.h"

namespace engine {

struct HttpRequest {
    uint64_t id = 0;
    std::string url;
    HttpHeaders headers;
    double timeoutSeconds = 0;  // more than 0, at most HttpClient::kMaxTimeoutSeconds
};

struct HttpAnswer {
    uint64_t id = 0;
    HttpResponse response;
};

struct HttpTransfer;

class HttpWorker {
public:
    // Starts the thread.
    HttpWorker();
    HttpWorker(const HttpWorker&) = delete;  // owns a thread
    HttpWorker& operator=(const HttpWorker&) = delete;
    // Aborts the transfers still running and ends the thread; their answers never come.
    ~HttpWorker();

    // Any thread.
    void Submit(HttpRequest request);
    // The answers that arrived since the last call, in arrival order.
    [[nodiscard]] std::vector<HttpAnswer> TakeAnswers();
    // Blocks until every request submitted is answered, at most this long; true when all are.
    bool WaitAnswered(std::chrono::steady_clock::duration limit);

private:
    // The worker thread's loop and its steps.
    void Run();
    void Start(HttpRequest request);
    void Finish(CURL* easy, CURLcode result);
    void Answer(HttpAnswer answer);

    CURLM* _multi = nullptr;
    const std::string _userAgent;
    std::unordered_map<CURL*, std::unique_ptr<HttpTransfer>> _transfers;  // worker thread only

    std::mutex _mutex;  // guards what follows
    std::condition_variable _answered;
    std::vector<HttpRequest> _submitted;
    std::vector<HttpAnswer> _answers;
    size_t _unanswered = 0;
    bool _stopping = false;

    std::thread _thread;
};

}  // namespace engine
