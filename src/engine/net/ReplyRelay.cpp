/*
 * Relays one TCP connection between a local client and a server, under a deadline and a byte
 * limit. The constructor opens the loopback listener and starts a thread on run(), which accepts
 * the client, connects to the server and copies bytes both ways. The owner and the thread share
 * only atomic flags once the thread runs. Sockets are non-blocking and waits go through poll in
 * short slices, so that the deadline and the stop flag are looked at again.
 */
#include "engine/net/ReplyRelay.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace engine {
namespace {

// Milliseconds left to the deadline, at most a tenth of a second so that a stop is seen soon; 0 past it.
int WaitMs(ReplyRelay::Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - ReplyRelay::Clock::now());
    // The lower bound matters: poll takes a negative timeout as waiting without end. With 250 ms
    // left this gives 100.
    return int(std::clamp<long long>(left.count(), 0, 100));
}

// A non-blocking connection to host:port, made within the deadline; -1 when none.
int Connect(const std::string& host, int port, ReplyRelay::Clock::time_point deadline,
            const std::atomic<bool>& stop) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
    int fd = -1;
    // Tries the resolved addresses, IPv4 or IPv6, in turn until one connects.
    for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
        fd = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        if (connect(fd, a->ai_addr, a->ai_addrlen) == 0) break;
        bool connected = false;
        while (!stop && ReplyRelay::Clock::now() < deadline) {
            pollfd p{fd, POLLOUT, 0};
            if (poll(&p, 1, WaitMs(deadline)) <= 0) continue;
            int err = 0;
            socklen_t len = sizeof err;
            // A socket also turns writable when its connection attempt fails, so the pending error
            // decides.
            getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
            connected = err == 0;
            break;
        }
        if (!connected) {
            close(fd);
            // A negative fd is what lets the loop go on to the next address.
            fd = -1;
        }
    }
    freeaddrinfo(found);
    return fd;
}

}  // namespace

// The port is left 0 in bind, so the system picks a free one and getsockname reads it back. On
// failure port_ stays 0 and no thread starts.
ReplyRelay::ReplyRelay(std::string host, int port, Clock::time_point deadline, size_t maxBytes)
    : host_(std::move(host)), serverPort_(port), deadline_(deadline), maxBytes_(maxBytes) {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener_ < 0) return;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof local;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        listen(listener_, 1) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&local), &len) != 0) {
        close(listener_);
        listener_ = -1;
        return;
    }
    port_ = ntohs(local.sin_port);
    // Started last, when the fields that run() reads are set. The listener already queues
    // connections, so a client may connect before the thread accepts.
    thread_ = std::thread([this] { run(); });
}

ReplyRelay::~ReplyRelay() {
    // The thread must be joined before the listener closes, since run() still polls and accepts on
    // it.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) close(listener_);
}

void ReplyRelay::run() {
    int client = -1;
    while (client < 0 && !stop_ && Clock::now() < deadline_) {
        pollfd p{listener_, POLLIN, 0};
        if (poll(&p, 1, WaitMs(deadline_)) > 0)
            client = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    }
    // The server is contacted only after a client has arrived.
    const int server = client >= 0 ? Connect(host_, serverPort_, deadline_, stop_) : -1;
    // Each way: its source, its target, and whether the source has ended.
    struct Way {
        int from, to;
        bool open = true;
    };
    std::array<Way, 2> ways{{{client, server}, {server, client}}};
    size_t fromServer = 0;
    std::array<char, 16384> buffer{};
    while (server >= 0 && !stop_ && (ways[0].open || ways[1].open)) {
        if (Clock::now() >= deadline_) {
            cutForTime_ = true;
            break;
        }
        std::array<pollfd, 2> polls{
            {{client, short(ways[0].open ? POLLIN : 0), 0}, {server, short(ways[1].open ? POLLIN : 0), 0}}};
        if (poll(polls.data(), polls.size(), WaitMs(deadline_)) <= 0) continue;
        bool broken = false;
        for (size_t w = 0; w < ways.size() && !broken; ++w) {
            Way& way = ways[w];
            // poll reports hang-ups even for a way with no requested events, so `open` is checked
            // too. Hang-ups and errors go on to recv, which tells how the source ended.
            if (!way.open || !(polls[w].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t n = recv(way.from, buffer.data(), buffer.size(), 0);
            if (n <= 0) {
                way.open = false;
                // Passes the end of one direction on while the other may continue, as when a
                // client finishes its request and still awaits the reply.
                shutdown(way.to, SHUT_WR);
                continue;
            }
            // Counted before forwarding, so the chunk that crosses the limit is not passed on.
            // With a limit of 100, 90 and then 20 bytes cut the exchange at 110; exactly 100 is
            // allowed.
            if (way.from == server && (fromServer += size_t(n)) > maxBytes_) {
                cutForSize_ = true;
                broken = true;
                break;
            }
            // The client reads what it asked for; the target's buffer is waited for within the deadline.
            for (ssize_t sent = 0; sent < n && !broken;) {
                // send may take only part of the chunk, so `sent` tracks the rest. MSG_NOSIGNAL
                // turns a closed peer into an error instead of a SIGPIPE that would end the
                // process.
                const ssize_t k = send(way.to, buffer.data() + sent, size_t(n - sent), MSG_NOSIGNAL);
                if (k > 0) {
                    sent += k;
                    continue;
                }
                pollfd out{way.to, POLLOUT, 0};
                if (k < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
                    broken = true;
                else if (Clock::now() >= deadline_ || stop_)
                    broken = cutForTime_ = Clock::now() >= deadline_;
                else
                    poll(&out, 1, WaitMs(deadline_));
            }
        }
        if (broken) break;
    }
    // A server that could not be reached before the deadline counts as too late.
    if (client >= 0 && server < 0 && Clock::now() >= deadline_) cutForTime_ = true;
    // The cut flags are set before the sockets close, so a client that sees its connection end can
    // already read the reason.
    if (server >= 0) close(server);
    if (client >= 0) close(client);
}

}  // namespace engine
