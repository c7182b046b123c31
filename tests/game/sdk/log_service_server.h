#pragma once
// A real log service on 127.0.0.1 for the SDK's tests, over plain HTTP (VantleLog accepts it
// only behind its test switch). It records the target (path and query, as sent) of every request
// in arrival order and answers from scripts: session starts and other requests each take the
// next reply of their script, then answer OK. It can stall every request but session starts until
// released, and be stopped and started again on the same port, as a service that goes away.

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sdk_test {

struct Reply {
    int status = 200;
    std::string body;
};

inline Reply SessionOk(const std::string& id = "session-1") {
    return {200, R"({"status":0,"sessionId":")" + id + R"("})"};
}
inline Reply SessionRedirect(const std::string& baseUrl) {
    return {200, R"({"status":1,"baseUrl":")" + baseUrl + R"("})"};
}
inline Reply ServerError() {
    return {500, "<html>busy</html>"};
}
inline Reply BadJson() {
    return {200, "{\"status\": 0,"};
}

class LogServiceServer {
public:
    LogServiceServer() { Start(0); }
    LogServiceServer(const LogServiceServer&) = delete;  // owns its thread
    LogServiceServer& operator=(const LogServiceServer&) = delete;
    ~LogServiceServer() { Stop(); }

    // "http://127.0.0.1:PORT" + path.
    [[nodiscard]] std::string Url(const std::string& path = "/log/v1") const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

    void ScriptSessionStarts(std::deque<Reply> replies) {
        std::lock_guard lock(_mutex);
        _sessionReplies = std::move(replies);
    }
    void ScriptOtherRequests(std::deque<Reply> replies) {
        std::lock_guard lock(_mutex);
        _otherReplies = std::move(replies);
    }
    // Requests other than session starts wait, once recorded, until Release (or Stop).
    void Stall() {
        std::lock_guard lock(_mutex);
        _stalled = true;
    }
    void Release() {
        {
            std::lock_guard lock(_mutex);
            _stalled = false;
        }
        _released.notify_all();
    }

    // Goes away: the port refuses connections until Start.
    void Stop() {
        Release();
        if (!_thread.joinable()) return;
        // stop() before the loop has begun would be lost and the join would never end.
        while (!_server->is_running())
            std::this_thread::yield();
        _server->stop();
        _thread.join();
    }
    // Serves again on the same port (a new one the first time).
    void Start() { Start(_port); }

    [[nodiscard]] std::vector<std::string> targets() const {
        std::lock_guard lock(_mutex);
        return _targets;
    }
    // The targets holding `part` ("/log/", "/session_start/").
    [[nodiscard]] std::vector<std::string> TargetsWith(const std::string& part) const {
        std::vector<std::string> out;
        for (const std::string& target : targets())
            if (target.find(part) != std::string::npos) out.push_back(target);
        return out;
    }

private:
    void Start(int port) {
        _server = std::make_unique<httplib::Server>();
        // One request per connection: a kept-alive connection would hold a server thread.
        _server->set_keep_alive_max_count(1);
        _server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const Reply reply = Answer(request.target);
            response.status = reply.status;
            response.set_content(reply.body, "application/json");
        });
        if (port == 0) {
            _port = _server->bind_to_any_port("127.0.0.1");
        } else {
            _server->bind_to_port("127.0.0.1", port);
        }
        _thread = std::thread([this] { _server->listen_after_bind(); });
    }

    Reply Answer(const std::string& target) {
        std::unique_lock lock(_mutex);
        _targets.push_back(target);
        const bool sessionStart = target.find("/session_start/") != std::string::npos;
        if (!sessionStart) _released.wait(lock, [this] { return !_stalled; });
        std::deque<Reply>& script = sessionStart ? _sessionReplies : _otherReplies;
        if (script.empty()) return sessionStart ? SessionOk() : Reply{200, R"({"status":0})"};
        Reply reply = script.front();
        script.pop_front();
        return reply;
    }

    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;

    mutable std::mutex _mutex;  // guards what follows
    std::condition_variable _released;
    bool _stalled = false;
    std::deque<Reply> _sessionReplies;
    std::deque<Reply> _otherReplies;
    std::vector<std::string> _targets;
};

}  // namespace sdk_test
