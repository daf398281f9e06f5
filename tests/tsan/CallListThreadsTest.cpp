/*
 * Queues calls on one list from four threads while the main thread runs passes over it, then
 * checks the total, the order within each thread and that nothing failed. A second test, on a
 * single thread, pins down which pass takes a call queued by another call, and that a throwing
 * call is reported without holding up those behind it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform_sdk/HublaneCallList.h"

// Built with ThreadSanitizer: platform threads queue while the main thread runs passes.
namespace {

TEST(CallListThreadsTest, CallsFromManyThreadsRunOnceEachInArrivalOrderPerThread) {
    HublaneCallList list;
    constexpr int kThreads = 4, kCalls = 2000;
    std::vector<std::vector<int>> seen(kThreads);  // touched by the main thread only, in the calls
    std::atomic<int> started{0};
    std::vector<std::thread> platform;
    for (int t = 0; t < kThreads; ++t)
        platform.emplace_back([&, t] {
            ++started;
            for (int i = 0; i < kCalls; ++i) list.Queue([&seen, t, i] { seen[size_t(t)].push_back(i); });
        });
    size_t ran = 0, failures = 0;
    auto pass = [&] { ran += list.RunPass([&](const std::string&) { ++failures; }); };
    while (started < kThreads) pass();
    // All four threads have started by now, so these passes can overlap their queueing; calls may
    // still be waiting afterwards.
    for (int i = 0; i < 200; ++i) pass();
    for (std::thread& t : platform) t.join();
    // After the joins nothing more can be queued, so this pass must take all that is left for the
    // total to reach 4 * 2000 = 8000.
    pass();
    EXPECT_EQ(ran, size_t(kThreads * kCalls));
    EXPECT_EQ(failures, 0u);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[size_t(t)].size(), size_t(kCalls));
        for (int i = 0; i < kCalls; ++i) ASSERT_EQ(seen[size_t(t)][size_t(i)], i);
    }
}

TEST(CallListThreadsTest, ACallQueuedByACallRunsInTheNextPassAndAFailureStopsNothing) {
    HublaneCallList list;
    std::vector<std::string> order;
    std::vector<std::string> failures;
    list.Queue([&] {
        order.push_back("first");
        list.Queue([&] { order.push_back("queued by first"); });
    });
    list.Queue([] { throw std::runtime_error("broken call"); });
    list.Queue([&] { order.push_back("after the failure"); });
    auto report = [&](const std::string& what) { failures.push_back(what); };
    // The throwing call counts as run, the one queued during the pass does not: 3, then 1, then 0.
    EXPECT_EQ(list.RunPass(report), 3u);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "after the failure"}));
    EXPECT_EQ(failures, std::vector<std::string>{"broken call"});
    EXPECT_EQ(list.RunPass(report), 1u);
    EXPECT_EQ(order.back(), "queued by first");
    EXPECT_EQ(list.RunPass(report), 0u) << "each once";
}

}  // namespace
