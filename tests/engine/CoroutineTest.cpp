/*
 * Checks when coroutines start, resume and end under a stepped frame clock. Runner's coroutines
 * append to its log at each resume, so the tests read order and timing from that list after
 * running a known number of frames. The later tests cover the ways a coroutine is cut short or
 * refused through its component and object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/CoroutineScheduler.h"
#include "engine/core/Object.h"
#include "support/EngineFixture.h"

using engine::Coroutine;
using engine::Object;

namespace {

class Runner : public engine::Component {
public:
    std::vector<std::string> log;
    bool flag = false;

    Coroutine Scaled() {
        log.push_back("begin");
        co_await engine::WaitForSeconds(1.0f);
        log.push_back("after 1s");
    }
    Coroutine Real() {
        co_await engine::WaitForSecondsRealtime(0.5f);
        log.push_back("after 0.5s real");
    }
    Coroutine Frames() {
        co_await engine::NextFrame();
        log.push_back("frame " + std::to_string(engine::Time::frameCount()));
        co_await engine::NextFrame();
        log.push_back("frame " + std::to_string(engine::Time::frameCount()));
    }
    Coroutine Conditions() {
        // The predicates read the member through `this`, so they see changes that a test makes
        // between frames.
        co_await engine::WaitUntil([this] { return flag; });
        log.push_back("until");
        co_await engine::WaitWhile([this] { return flag; });
        log.push_back("while");
    }
    Coroutine Child() {
        co_await engine::WaitForSeconds(0.1f);
        log.push_back("child done");
    }
    Coroutine Parent() {
        co_await Child();
        log.push_back("parent resumed");
    }
    // Has no end of its own, so only an outside stop can finish it.
    Coroutine Forever() {
        for (;;) {
            co_await engine::NextFrame();
            log.push_back("tick");
        }
    }
};

class CoroutineTest : public EngineTest {
protected:
    Runner* MakeRunner() { return Object::Create("runner")->AddComponent<Runner>(); }
};

TEST_F(CoroutineTest, ScaledWaitFollowsTimeScaleRealWaitDoesNot) {
    Runner* r = MakeRunner();
    engine::Time::setTimeScale(0.5f);
    r->StartCoroutine(r->Scaled());
    r->StartCoroutine(r->Real());
    EXPECT_EQ(r->log, std::vector<std::string>{"begin"});  // runs at once up to its first wait
    RunFrames(31);                                         // 0.516 s real, 0.258 s scaled
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin", "after 0.5s real"}));
    RunFrames(90);  // 2.0 s real, 1.0 s scaled
    EXPECT_EQ(r->log.back(), "after 1s");
}

TEST_F(CoroutineTest, NextFrameResumesOncePerFrame) {
    Runner* r = MakeRunner();
    RunFrames(1);
    r->StartCoroutine(r->Frames());
    RunFrames(3);
    // One frame had passed before the start, so the first resume falls in frame 2 and the second
    // in frame 3; the last frame adds nothing.
    EXPECT_EQ(r->log, (std::vector<std::string>{"frame 2", "frame 3"}));
}

TEST_F(CoroutineTest, WaitUntilAndWhile) {
    Runner* r = MakeRunner();
    r->StartCoroutine(r->Conditions());
    RunFrames(3);
    EXPECT_TRUE(r->log.empty());
    r->flag = true;
    RunFrames(1);
    EXPECT_EQ(r->log, std::vector<std::string>{"until"});
    // The flag is still true, so WaitWhile has to hold through these frames.
    RunFrames(2);
    r->flag = false;
    RunFrames(1);
    EXPECT_EQ(r->log.back(), "while");
}

TEST_F(CoroutineTest, NestedCoroutineResumesParentWhenDone) {
    Runner* r = MakeRunner();
    r->StartCoroutine(r->Parent());
    // The child's 0.1 s takes 6 frames of 1/60 s: five are too few, and three more leave a margin.
    RunFrames(5);
    EXPECT_TRUE(r->log.empty());
    RunFrames(3);
    EXPECT_EQ(r->log, (std::vector<std::string>{"child done", "parent resumed"}));
}

TEST_F(CoroutineTest, StopsOnStopAllDeactivationAndDestroy) {
    Runner* r = MakeRunner();
    r->StartCoroutine(r->Forever());
    RunFrames(2);
    r->StopAllCoroutines();
    RunFrames(2);
    EXPECT_EQ(r->log.size(), 2u);

    r->StartCoroutine(r->Forever());
    // The new coroutine is cut off before its first tick, so the log keeps the two ticks from the
    // first run.
    r->gameObject()->SetActive(false);
    r->gameObject()->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(r->log.size(), 2u);  // deactivation ended it for good

    r->StartCoroutine(r->Forever());
    r->setEnabled(false);  // a disabled component keeps running its coroutines
    RunFrames(1);
    EXPECT_EQ(r->log.size(), 3u);
    Object::Destroy(r->gameObject());
    RunFrames(3);
    // A zero count shows that destroying the object removed the coroutine from the scheduler,
    // rather than leaving it suspended.
    EXPECT_EQ(engine::CoroutineScheduler::Count(), 0u);
}

TEST_F(CoroutineTest, RefusedOnInactiveObject) {
    Runner* r = MakeRunner();
    r->gameObject()->SetActive(false);
    // Zero is the answer for a refused start. Scaled() logs before its first wait, so an empty log
    // shows that neither creating the coroutine nor the refused start ran any of its body.
    EXPECT_EQ(r->StartCoroutine(r->Scaled()), 0u);
    EXPECT_TRUE(r->log.empty());
}

}  // namespace
