#pragma once
// A real HTTP server on 127.0.0.1 for the client's tests, and a gate its handlers can wait on.

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace net_test {

// Closed until opened, then open for good. A handler waits on it to play a slow server.
class Gate {
public:
    void Open() {
        {
            std::lock_guard lock(_mutex);
            _open = true;
        }
        _opened.notify_all();
    }
    // True when the gate is open within the limit.
    bool Wait(std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        std::unique_lock lock(_mutex);
        return _opened.wait_for(lock, limit, [this] { return _open; });
    }

private:
    std::mutex _mutex;
    std::condition_variable _opened;
    bool _open = false;
};

// Add routes to server(), then Start(). It serves on its own thread until it ends.
class LocalServer {
public:
    LocalServer() = default;
    LocalServer(const LocalServer&) = delete;  // owns its thread
    LocalServer& operator=(const LocalServer&) = delete;
    ~LocalServer() {
        if (!_thread.joinable()) return;
        // stop() before the loop has begun would be lost and the join would never end.
        while (!_server.is_running())
            std::this_thread::yield();
        _server.stop();
        _thread.join();
    }

    [[nodiscard]] httplib::Server& server() { return _server; }
    void Start() {
        _port = _server.bind_to_any_port("127.0.0.1");  // listening from here on
        _thread = std::thread([this] { _server.listen_after_bind(); });
    }
    [[nodiscard]] int port() const { return _port; }
    [[nodiscard]] std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
};

// A port on 127.0.0.1 that nothing listens on: bound by the system's choice, then let go.
inline int ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), size);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}

}  // namespace net_test
