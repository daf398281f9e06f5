#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>

namespace engine {

// A one-connection relay on this machine between the HTTP client and the server it asks, which holds the
// whole exchange to a deadline and to a number of bytes from the server: at the deadline, or once the
// server has sent more than the limit (status line, headers, body and any TLS records together), both
// connections are closed, so the client's read ends however the server sends. The client connects to
// 127.0.0.1:port() in place of the server; TLS runs through the relay untouched.
class ReplyRelay {
public:
    using Clock = std::chrono::steady_clock;

    ReplyRelay(std::string host, int port, Clock::time_point deadline, size_t maxBytes);
    ~ReplyRelay();
    ReplyRelay(const ReplyRelay&) = delete;
    ReplyRelay& operator=(const ReplyRelay&) = delete;

    // The local port to connect to; 0 when the relay could not listen.
    int port() const { return port_; }
    // Why the relay cut the exchange: too many bytes or too late; false while it has not.
    bool cutForSize() const { return cutForSize_; }
    bool cutForTime() const { return cutForTime_; }

private:
    void run();

    std::string host_;
    int serverPort_;
    Clock::time_point deadline_;
    size_t maxBytes_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> cutForSize_{false}, cutForTime_{false}, stop_{false};
    std::thread thread_;
};

}  // namespace engine
