/*
 * Makes a component throw inside a nested coroutine and inside its Update, then checks the
 * captured log and what still ran afterwards. The fixture registers the component and starts the
 * capture before a test body runs, so what the frames log can be searched at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/CoroutineScheduler.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "support/EngineFixture.h"

// An exception out of a coroutine or a frame callback is reported with its owner and its message, and
// the rest of the frame goes on.
namespace {

class Thrower : public engine::Component {
public:
    std::vector<std::string> log;
    bool throwInUpdate = false;

    // The throw sits behind a wait, so it happens when the scheduler resumes the coroutine, not
    // inside the call that starts it.
    engine::Coroutine Failing() {
        co_await engine::NextFrame();
        throw std::runtime_error("catalogue field went wrong");
    }
    engine::Coroutine Waiting() {
        co_await Failing();
        log.push_back("parent went on");
    }
    void Update() override {
        // Throws before the push, so a broken component adds no "update" entry for that frame.
        if (throwInUpdate) throw std::logic_error("update broke");
        log.push_back("update");
    }
};

class FailureReportTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::ComponentRegistry::Register<Thrower>("Thrower");
        engine::Log::StartCapture();
    }
};

}  // namespace

TEST_F(FailureReportTest, ACoroutineEndedByAnExceptionNamesItsOwnerAndWhy) {
    auto* t = engine::Object::Create("Loader")->AddComponent<Thrower>();
    t->StartCoroutine(t->Waiting());
    RunFrames(3);
    std::string log = engine::Log::TakeCapture();
    EXPECT_NE(log.find("coroutine of Loader (Thrower) ended by an exception: catalogue field went wrong"),
              std::string::npos)
        << log;
    // This entry is pushed only after Failing has ended, so it proves that Waiting was resumed.
    EXPECT_NE(std::find(t->log.begin(), t->log.end(), "parent went on"), t->log.end())
        << "a parent waiting on it is not left hanging";
    EXPECT_EQ(engine::CoroutineScheduler::Count(), 0u);
}

TEST_F(FailureReportTest, AFrameCallbackExceptionIsReportedAndTheFrameGoesOn) {
    auto* broken = engine::Object::Create("Broken")->AddComponent<Thrower>();
    auto* fine = engine::Object::Create("Fine")->AddComponent<Thrower>();
    broken->throwInUpdate = true;
    RunFrames(2);
    // One entry per frame: 2 after two frames means Fine was updated both times, although Broken
    // threw in the same frames.
    EXPECT_EQ(fine->log.size(), 2u);
    EXPECT_TRUE(engine::Log::CaptureContains(
        "frame callback of Broken (Thrower) ended by an exception: update broke"));
}
