#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/net/WebRequest.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A server of this machine that takes one connection and answers it as `answer` says, until the test ends
// or the client goes.
class RawServer {
public:
    using Answer = std::function<void(int fd, const std::atomic<bool>& stop)>;

    explicit RawServer(Answer answer) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof at;
        bind(listener_, reinterpret_cast<sockaddr*>(&at), sizeof at);
        listen(listener_, 4);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&at), &len);
        port_ = ntohs(at.sin_port);
        thread_ = std::thread([this, answer] {
            const int fd = accept(listener_, nullptr, nullptr);
            if (fd < 0) return;
            answer(fd, stop_);
            close(fd);
        });
    }
    ~RawServer() {
        stop_ = true;
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/news.txt"; }

private:
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

bool Send(int fd, const std::string& text) {
    return send(fd, text.data(), text.size(), MSG_NOSIGNAL) == ssize_t(text.size());
}

long PeakKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Every request ends within its time bound and holds no more than its size limit, however the server sends:
// nothing at all, its status line and headers a byte at a time, or one header line without end.
TEST(WebRequestBoundsTest, TheDeadlineAndTheSizeLimitHoldForTheWholeReply) {
    const struct {
        const char* what;
        RawServer::Answer answer;
        const char* error;
        // The flood has a long deadline, so that only the size limit can end it, however busy the machine.
        double deadline = 1.0;
    } cases[] = {
        {"a server that stalls",
         [](int, const std::atomic<bool>& stop) {
             while (!stop) std::this_thread::sleep_for(10ms);
         },
         "slower than the time allowed"},
        {"a status line a byte at a time",
         [](int fd, const std::atomic<bool>& stop) {
             const std::string status = "HTTP/1.1 200 OK\r\n";
             for (size_t i = 0; !stop; ++i) {
                 if (!Send(fd, std::string(1, i < status.size() ? status[i] : 'x'))) return;
                 std::this_thread::sleep_for(50ms);
             }
         },
         "slower than the time allowed"},
        {"headers a byte at a time",
         [](int fd, const std::atomic<bool>& stop) {
             if (!Send(fd, "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n")) return;
             for (int i = 0; !stop; ++i) {
                 if (!Send(fd, i % 10 == 9 ? "\r\n" : "X")) return;
                 std::this_thread::sleep_for(20ms);
             }
         },
         "slower than the time allowed"},
        {"a header line of 100 MB",
         [](int fd, const std::atomic<bool>& stop) {
             if (!Send(fd, "HTTP/1.1 200 OK\r\nX-Flood: ")) return;
             const std::string block(1 << 20, 'a');
             for (int i = 0; i < 100 && !stop; ++i)
                 if (!Send(fd, block)) return;
         },
         "reply larger than 65536 bytes", 30.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RawServer server(c.answer);
        const long peakBefore = PeakKb();
        const auto start = Clock::now();
        engine::WebRequest request(server.url(), {65536, c.deadline, true});
        while (!request.done() && Clock::now() - start < 60s) std::this_thread::sleep_for(5ms);
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        ASSERT_TRUE(request.done());
        EXPECT_FALSE(request.ok());
        EXPECT_NE(request.error().find(c.error), std::string::npos) << request.error();
        // The deadline, with room for a busy machine; unbounded, these ran for minutes.
        EXPECT_LT(took, c.deadline + 9.0);
        EXPECT_LT(PeakKb() - peakBefore, 20 * 1024) << "the reply was held in memory";
    }
}

// Through the relay the server still sees its own address, and a reply within the bounds arrives whole.
TEST(WebRequestBoundsTest, ASoundReplyArrivesWithTheServersHostHeader) {
    httplib::Server server;
    server.Get("/host", [](const httplib::Request& q, httplib::Response& r) {
        r.set_content(q.get_header_value("Host"), "text/plain");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    engine::WebRequest request("http://127.0.0.1:" + std::to_string(port) + "/host");
    for (int i = 0; i < 1000 && !request.done(); ++i) std::this_thread::sleep_for(5ms);
    ASSERT_TRUE(request.done());
    EXPECT_TRUE(request.ok()) << request.error();
    EXPECT_EQ(request.text(), "127.0.0.1:" + std::to_string(port));
    server.stop();
    serving.join();
}

}  // namespace
