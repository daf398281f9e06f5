/*
 * Checks the news ticker against a small HTTP server that runs on its own thread while the test
 * thread runs the frames. A test makes a ticker for one of the served names, runs frames through
 * FetchEnds until the reply or an error is in, and then reads the ticker's strings and the label.
 * The last test uses WebRequest directly for the time limit, the refused scheme and the splitting
 * of addresses.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Label.h"
#include "menus/touch/news/RurozComServerScroll.h"
#include "shell/LocStrings.h"
#include "support/EngineFixture.h"

namespace {

// News served from this machine: good news, an error page, a page of another type, a reply too large
// and one that never ends in time.
class NewsTickerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Log::StartCapture();
        server.Get("/news_en.txt", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("First line\nSecond line\nThird line", "text/plain; charset=utf-8");
        });
        server.Get("/single_en.txt", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("Only line", "text/plain");
        });
        server.Get("/broken_en.txt", [](const httplib::Request&, httplib::Response& r) {
            r.status = 500;
            r.set_content("Internal Server Error", "text/plain");
        });
        server.Get("/page_en.txt", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("<html><body>Login</body></html>", "text/html");
        });
        server.Get("/huge_en.txt", [](const httplib::Request&, httplib::Response& r) {
            // 204800 bytes, well over the limit of 65536 that the error text names.
            r.set_content(std::string(200 * 1024, 'x'), "text/plain");
        });
        server.Get("/slow_en.txt", [](const httplib::Request&, httplib::Response& r) {
            // Longer than the 0.3 seconds that the request for this page allows.
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            r.set_content("late", "text/plain");
        });
        // The system picks a free port. Binding before the thread starts means that the port is
        // known by the time a test forms an address.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        serving = std::thread([this] { server.listen_after_bind(); });
    }
    void TearDown() override {
        // Stopping makes the listening call return, so the join can end. The thread is not
        // joinable if SetUp gave up before starting it.
        server.stop();
        if (serving.joinable()) serving.join();
        EngineTest::TearDown();
    }
    // A ticker is given the bare name and adds the region, the ending and a number itself: "news"
    // is fetched as "/news_en.txt?" and the number.
    std::string Base(const std::string& name) const {
        return "http://127.0.0.1:" + std::to_string(port) + "/" + name;
    }
    // A ticker on a label that restarts a line every frame, so that each frame shows the next line.
    RurozComServerScroll* Ticker(const std::string& name) {
        engine::Object* o = engine::Object::Create("Ticker");
        label = o->AddComponent<engine::Label>();
        auto* ticker = o->AddComponent<RurozComServerScroll>();
        // Set before any frame runs, so the fetch starts with the right address.
        ticker->sourceUrl = Base(name);
        return ticker;
    }
    // Frames until the fetch has ended, without ever blocking a frame on the network.
    static bool FetchEnds(RurozComServerScroll* ticker) {
        // Gives up after 1000 rounds, at least five seconds of sleeping, and then answers false.
        // The sleep lies outside the measured time, so only the frame itself is held to the 500
        // ms.
        for (int i = 0; i < 1000 && !ticker->fetchEnded(); ++i) {
            auto start = std::chrono::steady_clock::now();
            RunFrames(1);
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500))
                << "a frame waited for the network";
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return ticker->fetchEnded();
    }

    httplib::Server server;
    std::thread serving;
    int port = 0;
    // The label of the latest Ticker call.
    engine::Label* label = nullptr;
};

TEST_F(NewsTickerTest, TheLinesOfTheReplyCycleAcrossTheLabel) {
    RurozComServerScroll* ticker = Ticker("news");
    ASSERT_TRUE(FetchEnds(ticker));
    EXPECT_EQ(ticker->fetchError(), "");
    ASSERT_EQ(ticker->remoteStrings, (std::vector<std::string>{"First line", "Second line", "Third line"}));
    // The construction values restart the line every frame, so the frame of the reply already moved on
    // from the first line, and each later frame shows the next one.
    EXPECT_EQ(label->text, "Second line");
    std::vector<std::string> shown;
    // Four frames go once past the end, which shows that the third line is followed by the first.
    for (int i = 0; i < 4; ++i) {
        RunFrames(1);
        shown.push_back(label->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Third line", "First line", "Second line", "Third line"}));
    EXPECT_FLOAT_EQ(ticker->transform().localPosition().x, -666.f);
}

TEST_F(NewsTickerTest, AReplyWithoutLineFeedsShowsItsOneLine) {
    RurozComServerScroll* ticker = Ticker("single");
    ASSERT_TRUE(FetchEnds(ticker));
    // With a single line each restart must come back to that same line.
    RunFrames(3);
    EXPECT_EQ(label->text, "Only line");
}

TEST_F(NewsTickerTest, RepliesThatAreNotPlainNewsShowNothing) {
    struct Case {
        const char* name;
        const char* why;
    };
    // "missing" has no handler, so the server itself answers 404.
    for (const Case& c : {Case{"broken", "status 500"}, Case{"page", "text/html"},
                          Case{"huge", "larger than 65536"}, Case{"missing", "status 404"}}) {
        SCOPED_TRACE(c.name);
        RurozComServerScroll* ticker = Ticker(c.name);
        // A marker text: it must survive, as a failed fetch may not touch the label.
        label->text = "before";
        ASSERT_TRUE(FetchEnds(ticker));
        EXPECT_NE(ticker->fetchError().find(c.why), std::string::npos) << ticker->fetchError();
        RunFrames(2);
        EXPECT_TRUE(ticker->remoteStrings.empty());
        EXPECT_EQ(label->text, "before");
        // Removed at once, so that this ticker does not run on in the frames of the next case.
        engine::Object::DestroyImmediate(ticker->gameObject());
    }
}

TEST_F(NewsTickerTest, TheWaitIsBoundedAndTheAddressFormed) {
    engine::WebRequest slow(Base("slow_en.txt"), {.timeoutSeconds = 0.3});
    // Polls for about two seconds at least, far beyond the time limit, without running any frames.
    for (int i = 0; i < 400 && !slow.done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(slow.done()) << "given up after its time";
    EXPECT_FALSE(slow.ok());

    engine::WebRequest ftp("ftp://127.0.0.1/news_en.txt");
    for (int i = 0; i < 400 && !ftp.done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(ftp.ok());
    EXPECT_NE(ftp.error().find("not an http or https address"), std::string::npos);

    RurozComServerScroll* ticker = Ticker("news");
    LocStrings::region = "de";
    std::string a = ticker->NewsAddress(), b = ticker->NewsAddress();
    // rfind from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(a.rfind(Base("news") + "_de.txt?", 0), 0u) << a;
    int n = std::stoi(a.substr(a.find('?') + 1));
    EXPECT_GE(n, 0);
    EXPECT_LE(n, 666665);
    EXPECT_NE(a, b) << "a new number against caches (may collide once in 666666)";
    // The region is static; putting it back keeps later addresses on the "_en" pages.
    LocStrings::region = "en";

    std::string base, path;
    EXPECT_TRUE(engine::WebRequest::SplitUrl("http://example.org:8080/a/b.txt?12", base, path));
    EXPECT_EQ(base, "http://example.org:8080");
    EXPECT_EQ(path, "/a/b.txt?12");
    // Without a path the query still needs one, so "?3" becomes "/?3".
    EXPECT_TRUE(engine::WebRequest::SplitUrl("http://example.org?3", base, path));
    EXPECT_EQ(path, "/?3");
    EXPECT_TRUE(engine::WebRequest::SplitUrl("https://example.org/x", base, path));
    EXPECT_EQ(base, "https://example.org");
    EXPECT_FALSE(engine::WebRequest::SplitUrl("ftp://example.org/x", base, path));
    // An address with an empty host is refused even though its scheme is fine.
    EXPECT_FALSE(engine::WebRequest::SplitUrl("http:///x", base, path));
}

}  // namespace
