/*
 * Runs the mercenary client against a small HTTP server in the same process. The client's work
 * moves on with the test's frames, while the server answers on its own threads; the two sides meet
 * in the recorded targets, the prepared replies and the delay, which share one lock. The fixture
 * binds a port, starts serving and then writes the address and key to the settings store, all
 * before a test first asks for the client. Tests then make calls, run frames until a condition
 * holds, and compare callbacks, log lines and the requests that arrived.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "combat/CharacterInfo.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/net/Reachability.h"
#include "engine/store/SettingsStore.h"
#include "platform_sdk/mercenary/Server.h"
#include "support/EngineFixture.h"

namespace {

using engine::SettingsStore;
// The log is searched for this value too, since the access key must not turn up in it.
constexpr const char* kKey = "qTv81XnWpr5LzUe906";

// A mercenary service on this machine: it records every request and answers from its replies by page, or,
// for the round, keeps the mercenaries it is sent.
class MercenaryServerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // With the environment variables gone, the address and key come from the settings written
        // below, whatever the machine running the tests has set.
        unsetenv(Server::kUrlVariable);
        unsetenv(Server::kKeyVariable);
        engine::Reachability::Override(engine::Reachability::Kind::LocalNetwork);
        engine::Log::StartCapture();
        for (const char* page :
             {"/getplayerid.php", "/setsoldier.php", "/getmerc.php", "/updatemerc.php", "/log.php"})
            http.Get(page, [this](const httplib::Request& q, httplib::Response& r) {
                std::string reply;
                std::chrono::milliseconds delay{0};
                {
                    // Handlers run on the server's threads while the test reads and changes the
                    // same members, so the request is recorded and its answer chosen under the
                    // lock.
                    std::lock_guard<std::mutex> guard(lock);
                    targets.push_back(q.target);
                    // A set `service` goes before `replies`. A page with neither gets an empty
                    // body.
                    if (service)
                        reply = service(q);
                    else if (replies.count(q.path))
                        reply = replies[q.path];
                    delay = this->delay;
                }
                // Sleeps on a copy of the delay after the lock is released; otherwise a slow
                // answer would also block Targets() and Reply() on the test's thread.
                std::this_thread::sleep_for(delay);
                r.set_content(reply, "text/html");
            });
        // The system picks a free port. Binding here, before the thread starts, makes the number
        // known in time for the address setting below.
        port = http.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        serving = std::thread([this] { http.listen_after_bind(); });
        SettingsStore::SetString(Server::kUrlSetting, "http://127.0.0.1:" + std::to_string(port) + "/");
        SettingsStore::SetString(Server::kKeySetting, kKey);
    }
    void TearDown() override {
        // Stopping makes the listening call return, without which the join would wait for ever.
        // The joinable check covers a SetUp that ended at the port assertion, before there was a
        // thread.
        http.stop();
        if (serving.joinable()) serving.join();
        EngineTest::TearDown();
    }
    // Runs frames until `done` holds, for at most five seconds.
    bool RunUntil(const std::function<bool()>& done) {
        // At most 1000 rounds with a 5 ms sleep each make the five seconds, to which the frames'
        // own time is added. The sleep gives the server's threads time to answer. `done` is asked
        // again after the loop, so it must bear repeated calls.
        for (int i = 0; i < 1000 && !done(); ++i) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
    // Returns a copy, so the caller can go through it while further requests arrive.
    std::vector<std::string> Targets() {
        std::lock_guard<std::mutex> guard(lock);
        return targets;
    }
    void Reply(const std::string& page, const std::string& text) {
        std::lock_guard<std::mutex> guard(lock);
        replies[page] = text;
    }
    // The shared client with a known id (no id request).
    Server& Known(int id = 42) {
        // Stored before the client is asked for, so that it finds the id there and has no reason
        // to request one.
        SettingsStore::SetInt(Server::kPlayerIdKey, id);
        return Server::Instance();
    }

    httplib::Server http;
    std::thread serving;
    int port = 0;
    std::mutex lock;
    std::vector<std::string> targets;
    std::map<std::string, std::string> replies;
    // Called with `lock` held, so it must not call Targets() or Reply(), which take the same lock.
    std::function<std::string(const httplib::Request&)> service;
    std::chrono::milliseconds delay{0};
};

// A well-formed reply: keys and values in turn, joined by colons. The bad replies further down are
// mostly made by changing one value in it or adding a pair, so a value searched for there must be
// found at the intended place first.
const char* const kMerc =
    "status:ok:firstName:Ann Marie:lastName:O'Neil:playerID:7:maxHealth:300:speed:60:accuracy:70:reaction:"
    "80:evasion:90:special:100:level:12:gameCount:3:killCount:4:xpGained:500";

TEST_F(MercenaryServerTest, EachPageGetsItsKeysInOrderWithTextsEscaped) {
    Server& s = Known();
    MercData m;
    m.mFirstName = "Ann Marie";
    m.mLastName = "O'Neil&Co";
    m.mMaxHealth = 300;
    // Just the names and the health were set; the 50s, the level 1 and the zeros in the expected
    // request are the defaults of MercData.
    s.SubmitPlayerMercenary(m);
    s.Log("error", "a:b c");
    s.UpdateEnemyMercenary(9, 2, 150);
    int calls = 0;
    s.GetEnemyMercenary(12, 2, [&](std::optional<MercData>) { ++calls; });
    s.GetPlayerMercenary([&](std::optional<MercData>) { ++calls; });
    // Three of the five calls take no callback, so their arrival at the server is the one sign
    // that they were sent.
    ASSERT_TRUE(RunUntil([&] { return calls == 2 && Targets().size() == 5; }));
    std::vector<std::string> got = Targets();
    // The requests may arrive in any order. Sorting puts them by page name, which is the order of
    // the expected list; the order of keys inside each request is still compared exactly.
    std::sort(got.begin(), got.end());
    const std::string key = std::string("key=") + kKey;
    // These are raw targets, before the server decodes them. An ampersand in a name must be sent
    // as %26, or it would end the parameter: `O'Neil&Co` goes out as `O%27Neil%26Co`.
    std::vector<std::string> expected = {
        "/getmerc.php?" + key + "&playerID=42&level=12&range=2",
        "/getplayerid.php?" + key + "&playerID=42",
        "/log.php?" + key + "&type=error&msg=a%3Ab%20c",
        "/setsoldier.php?" + key +
            "&playerID=42&fname=Ann%20Marie&lname=O%27Neil%26Co&health=300&spd=50&acc=50&rea=50&ev=50&spc=50&"
            "lvl=1"
            "&gc=0&kc=0&xp=0",
        "/updatemerc.php?" + key + "&playerID=9&kills=2&xpgain=150",
    };
    EXPECT_EQ(got, expected);
    EXPECT_FALSE(engine::Log::CaptureContains(kKey));
}

TEST_F(MercenaryServerTest, TheIdIsFetchedOnceStoredAndReused) {
    Reply("/getplayerid.php", "status:ok:id:42");
    Server& s = Server::Instance();
    ASSERT_TRUE(RunUntil([&] { return s.playerID() == 42; }));
    // The fallback of -1 differs from the id, so a missing entry can't pass.
    EXPECT_EQ(SettingsStore::GetInt(Server::kPlayerIdKey, -1), 42);
    EXPECT_TRUE(engine::Log::CaptureContains("Acquired playerID: 42"));

    engine::SceneManager::Register("Other", [] {});
    engine::SceneManager::LoadScene("Other");
    RunFrames(2);
    Server::Instance();  // a new runner after the scene load; the stored id needs no request
    RunFrames(5);
    // One request in the whole test: the first fetch. The second Instance() call added none.
    EXPECT_EQ(Targets().size(), 1u);
}

TEST_F(MercenaryServerTest, ABadIdIsNotStoredAndAskedForAgain) {
    // Each reply fails at another step: an id that is no number, a failed status, a lone key
    // without a value, a repeated key, and a good status with no id.
    struct Case {
        const char* reply;
        const char* line;
    } cases[] = {{"status:ok:id:abc", "Received bad ID from Server: abc"},
                 {"status:fail", "Received bad player ID message from the server!"},
                 {"status", "Bad server reply! Length was uneven."},
                 {"status:ok:status:ok", "Bad server reply! Key given twice: status"},
                 {"status:ok", "Received bad player ID message from the server!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        Reply("/getplayerid.php", c.reply);
        // Counted before Instance() is called, because that call already leads to a request.
        const size_t before = Targets().size();
        engine::Log::TakeCapture();
        Server& s = Server::Instance();  // the first makes the runner; later ones ask while no id is known
        ASSERT_TRUE(RunUntil([&] { return engine::Log::CaptureContains(c.line); }));
        // Two more frames give a wrongly accepted id the chance to be stored before the checks.
        RunFrames(2);
        EXPECT_EQ(s.playerID(), -1);
        EXPECT_FALSE(SettingsStore::HasKey(Server::kPlayerIdKey));
        EXPECT_FALSE(engine::Log::CaptureContains("Acquired"));
        // The second answer logs the same line as the first, so the first must be dropped for the
        // wait below to mean anything.
        engine::Log::TakeCapture();
        Server::Instance();
        ASSERT_TRUE(RunUntil([&] { return engine::Log::CaptureContains(c.line); })) << "asked again";
        // One request for each of the two Instance() calls in this row, and none from the frames
        // in between.
        EXPECT_EQ(Targets().size(), before + 2);
    }
}

// Every mercenary reply that is not a mercenary is logged and ends in one callback with none.
TEST_F(MercenaryServerTest, BadMercenaryRepliesEndInOneCallbackWithNone) {
    // Each row spoils one thing and names a part of the line it must log. The rating row, for
    // example, turns `:60:` into `:300:`, so the speed reads 300. The oversized row adds a
    // complete key and value, which keeps the count of parts even and leaves the size as the
    // fault.
    struct Case {
        const char* what;
        std::string reply;
        int delayMs;
        const char* line;
    } cases[] = {
        {"uneven", "status:ok:firstName", 0, "Length was uneven"},
        {"duplicate key", std::string(kMerc) + ":speed:61", 0, "Key given twice: speed"},
        {"health too wide", std::string(kMerc).replace(std::string(kMerc).find("300"), 3, "70000"), 0,
         "maxHealth out of range: 70000"},
        {"rating over 100", std::string(kMerc).replace(std::string(kMerc).find(":60:"), 4, ":300:"), 0,
         "speed out of range: 300"},
        {"level 0", std::string(kMerc).replace(std::string(kMerc).find("level:12"), 8, "level:0"), 0,
         "level out of range: 0"},
        {"not a number", std::string(kMerc).replace(std::string(kMerc).find(":70:"), 4, ":7x:"), 0,
         "accuracy is no number: 7x"},
        {"missing key", "status:ok:firstName:A", 0, "no lastName"},
        {"oversized", std::string(kMerc) + ":pad:" + std::string(8000, 'x'), 0, "reply larger than"},
        {"slow", kMerc, 1500, "Server request error: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Server& s = Known();
        // Half a second is well under the 1500 ms of the slow row, so that request runs out of
        // time, while the rows without a delay have room to finish.
        s.limits.timeoutSeconds = 0.5;
        Reply("/getmerc.php", c.reply);
        {
            std::lock_guard<std::mutex> guard(lock);
            delay = std::chrono::milliseconds(c.delayMs);
        }
        int calls = 0;
        // Starts out holding a mercenary, so finding it empty shows that the callback was handed
        // none.
        std::optional<MercData> got = MercData();
        s.GetEnemyMercenary(12, 2, [&](std::optional<MercData> m) {
            ++calls;
            got = m;
        });
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(RunUntil([&] { return calls > 0; }));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3)) << "within the bound";
        // Further frames would let a second callback show itself.
        RunFrames(3);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(got.has_value());
        EXPECT_TRUE(engine::Log::CaptureContains(c.line)) << engine::Log::TakeCapture();
        EXPECT_FALSE(engine::Log::CaptureContains(kKey));
        // Rows must not pass on a line left over from the row before.
        engine::Log::TakeCapture();
    }
    std::lock_guard<std::mutex> guard(lock);
    delay = std::chrono::milliseconds(0);
}

TEST_F(MercenaryServerTest, WithoutReachabilityKeyOrIdNothingIsSent) {
    struct Case {
        const char* what;
        bool reachable, key, id;
        const char* line;  // nullptr: no line at all
    } cases[] = {{"no reachability", false, true, true, nullptr},
                 {"no key", true, false, true, "no access key set"},
                 {"no id", true, true, false, "Can't get enemy mercenary until PlayerID has been set!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from a reset engine, so reachability, settings and log capture are set
        // up again after it. The HTTP server and its list of targets live on in the fixture, which
        // is why requests are counted from `before`.
        engine::ResetRegistry::ResetAll();
        engine::Reachability::Override(c.reachable ? engine::Reachability::Kind::LocalNetwork
                                                   : engine::Reachability::Kind::NotReachable);
        SettingsStore::SetString(Server::kUrlSetting, "http://127.0.0.1:" + std::to_string(port) + "/");
        if (c.key) SettingsStore::SetString(Server::kKeySetting, kKey);
        // Keeps the row without an id from getting one.
        Reply("/getplayerid.php", "status:fail");
        if (c.id) SettingsStore::SetInt(Server::kPlayerIdKey, 42);
        engine::Log::StartCapture();
        Server& s = Server::Instance();
        if (!c.id) {
            // Waits for the failed id request to be over, so that it falls into `before` and its
            // log line is dropped ahead of the real check.
            ASSERT_TRUE(RunUntil([] { return engine::Log::CaptureContains("Received bad player ID"); }));
        }
        RunFrames(1);
        const size_t before = Targets().size();
        engine::Log::TakeCapture();
        int calls = 0;
        // A callback with a mercenary would add 10, so a final count of 1 means exactly one
        // callback, and an empty one.
        s.GetEnemyMercenary(3, 2, [&](std::optional<MercData> m) { calls += m ? 10 : 1; });
        s.SubmitPlayerMercenary(MercData());
        // The refusal is known at once, yet the callback is held back to a later frame, so a
        // caller is not called back from inside its own call.
        EXPECT_EQ(calls, 0) << "not before the next frame";
        RunFrames(2);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(Targets().size(), before) << "nothing sent";
        const std::string log = engine::Log::TakeCapture();
        if (c.line) {
            EXPECT_NE(log.find(c.line), std::string::npos) << log;
        } else {
            EXPECT_EQ(log, "");
        }
    }
}

TEST_F(MercenaryServerTest, TheWholeRound) {
    std::map<int, std::string> stored;  // by player id, the mercenary's reply
    service = [&](const httplib::Request& q) -> std::string {
        auto p = [&](const char* name) { return q.get_param_value(name); };
        // The same page serves two purposes: without a player id it hands out a new id, with one
        // it returns that player's mercenary.
        if (q.path == "/getplayerid.php" && !q.has_param("playerID")) return "status:ok:id:42";
        if (q.path == "/getplayerid.php") {
            auto it = stored.find(std::stoi(p("playerID")));
            return it == stored.end() ? "status:fail" : it->second;
        }
        if (q.path == "/setsoldier.php") {
            // Turns the short parameter names of the request into the long keys of a reply, such
            // as `spd` into `speed`, so what was submitted can be read back by the client's own
            // parser.
            stored[std::stoi(p("playerID"))] =
                "status:ok:firstName:" + p("fname") + ":lastName:" + p("lname") +
                ":playerID:" + p("playerID") + ":maxHealth:" + p("health") + ":speed:" + p("spd") +
                ":accuracy:" + p("acc") + ":reaction:" + p("rea") + ":evasion:" + p("ev") +
                ":special:" + p("spc") + ":level:" + p("lvl") + ":gameCount:" + p("gc") +
                ":killCount:" + p("kc") + ":xpGained:" + p("xp");
            return "status:ok";
        }
        if (q.path == "/getmerc.php") {
            // The one enemy on offer has level 10 and is returned when 10 lies within the asked
            // range. Level 9 with range 2 covers 7 to 11 and finds it; level 20 covers 18 to 22
            // and gets `status:none`.
            const int level = std::stoi(p("level")), range = std::stoi(p("range"));
            return level >= 10 - range && level <= 10 + range
                       ? std::string(kMerc).replace(std::string(kMerc).find("level:12"), 8, "level:10")
                       : "status:none";
        }
        return "status:ok";
    };
    Server& s = Server::Instance();
    ASSERT_TRUE(RunUntil([&] { return s.playerID() == 42; }));

    CharacterInfo soldier("Jack", "Reyes");
    soldier.health.rating = 100;
    soldier.speed.rating = 61;
    soldier.level = 9;
    const MercData sent(soldier);
    // A health rating of 100 becomes 350 here, before anything is sent, and 350 is also what must
    // come back.
    EXPECT_EQ(sent.mMaxHealth, 350);
    s.SubmitPlayerMercenary(sent);
    ASSERT_TRUE(RunUntil([&] { return stored.count(42) > 0; }));
    // The service stores the mercenary before it answers, so the client may still be waiting for
    // the reply at this point.
    RunFrames(2);

    std::optional<MercData> mine, enemy;
    int calls = 0;
    s.GetPlayerMercenary([&](std::optional<MercData> m) {
        mine = m;
        ++calls;
    });
    s.GetEnemyMercenary(sent.mLevel, 2, [&](std::optional<MercData> m) {
        enemy = m;
        ++calls;
    });
    ASSERT_TRUE(RunUntil([&] { return calls == 2; }));
    ASSERT_TRUE(mine.has_value());
    EXPECT_EQ(mine->mFirstName, "Jack");
    EXPECT_EQ(mine->mMaxHealth, 350);
    EXPECT_EQ(mine->mSpeed, 61);
    EXPECT_EQ(mine->mLevel, 9);
    EXPECT_EQ(mine->mPlayerID, 42);
    ASSERT_TRUE(enemy.has_value());
    EXPECT_EQ(enemy->mFirstName, "Ann Marie");
    EXPECT_EQ(enemy->mLevel, 10);
    EXPECT_EQ(enemy->mMaxHealth, 300);

    calls = 0;
    // `enemy` still holds the mercenary from the round before, so it must be this callback that
    // empties it.
    s.GetEnemyMercenary(20, 2, [&](std::optional<MercData> m) {
        enemy = m;
        ++calls;
    });
    ASSERT_TRUE(RunUntil([&] { return calls == 1; }));
    EXPECT_FALSE(enemy.has_value()) << "status none: no mercenary at that level";
}

}  // namespace
