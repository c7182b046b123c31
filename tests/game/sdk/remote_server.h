#pragma once
// A local plain-HTTP server for the remote configuration and tables: each path answers with the
// status and body it is given, a stalled path waits until released, and every request is
// counted by path. Plain http is let through for the test's life only.

#include <map>
#include <mutex>
#include <string>

#include "engine/net/http_client.h"
#include "tests/engine/net/local_server.h"

namespace remote_testing {

class RemoteServer {
public:
    RemoteServer() {
        engine::HttpClient::AllowPlainHttpForTests(true);
        // One request per connection: an idle kept-alive one would hold up the server's stop.
        _local.server().set_keep_alive_max_count(1);
        _local.server().Get(".*",
                            [this](const httplib::Request& request, httplib::Response& response) {
                                Reply reply;
                                {
                                    std::lock_guard lock(_mutex);
                                    ++_requests[request.path];
                                    reply = _replies[request.path];
                                }
                                if (reply.stall) _release.Wait();
                                response.status = reply.status;
                                response.set_content(reply.body, "text/plain");
                            });
        _local.Start();
    }
    RemoteServer(const RemoteServer&) = delete;  // owns the server thread
    RemoteServer& operator=(const RemoteServer&) = delete;
    ~RemoteServer() {
        _release.Open();
        engine::HttpClient::AllowPlainHttpForTests(false);
    }

    void Answer(const std::string& path, std::string body, int status = 200) {
        std::lock_guard lock(_mutex);
        _replies[path] = {status, std::move(body), false};
    }
    void Stall(const std::string& path) {
        std::lock_guard lock(_mutex);
        _replies[path].stall = true;
    }
    [[nodiscard]] int requests(const std::string& path) {
        std::lock_guard lock(_mutex);
        return _requests[path];
    }
    [[nodiscard]] std::string Url(const std::string& path) const { return _local.Url(path); }

private:
    struct Reply {
        int status = 404;
        std::string body;
        bool stall = false;
    };

    std::mutex _mutex;
    std::map<std::string, Reply> _replies;
    std::map<std::string, int> _requests;
    net_test::Gate _release;
    net_test::LocalServer _local;  // last: it stops before the replies go
};

}  // namespace remote_testing
