/*
 * Runs the push on a Junk component through the engine's frames, and the polling of background
 * jobs on real threads. The job tests start a job, poll it with Update on the test's own thread
 * and check when the end is reported. GatedJob holds its worker at a gate, so the poll before the
 * work ends has a certain answer.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "combat/CombatRegistration.h"
#include "combat/Job.h"
#include "combat/Junk.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "support/EngineFixture.h"

namespace {

class DebrisTest : public EngineTest {};

TEST_F(DebrisTest, JunkIsPushedAlongMinusXForOneStepOnly) {
    auto* junk = engine::Object::Create("Debris")->AddComponent<Junk>();
    EXPECT_EQ(junk->pendingForce().x, 0) << "no push before its first frame";
    RunFrames(3);
    engine::Vector3 force = junk->TakePendingForce();
    EXPECT_EQ(force.x, -1000) << "pushed once however many frames pass before the physics step";
    EXPECT_EQ(force.y, 0);
    EXPECT_EQ(force.z, 0);
    RunFrames(5);
    EXPECT_EQ(junk->TakePendingForce().x, 0) << "the force acts for one step and is not added again";
}

TEST_F(DebrisTest, JunkIsRegistered) {
    RegisterRecords();
    auto junk = engine::ComponentRegistry::Create("Junk", nlohmann::json::object());
    EXPECT_NE(dynamic_cast<Junk*>(junk.get()), nullptr);
}

// A job whose work waits for the test's signal, so the poll can be seen before and after it ends.
class GatedJob : public ThreadedJob {
public:
    // Opens the gate before Abort, so a worker still waiting can leave ThreadFunction while the
    // mutex and condition variable exist; the base destructor runs after they are gone.
    ~GatedJob() override {
        Release();
        Abort();
    }
    void Release() {
        std::lock_guard lock(gate);
        open = true;
        opened.notify_all();
    }
    void ThreadFunction() override {
        std::unique_lock lock(gate);
        // The flag in the predicate keeps a Release that comes before the wait from being lost.
        opened.wait(lock, [this] { return open; });
    }
    void OnFinished() override { ++finished; }

    std::mutex gate;
    std::condition_variable opened;
    bool open = false;
    std::atomic<int> finished = 0;
};

TEST(ThreadedJob, ReportsDoneAtTheFirstPollAfterItsWorkEnds) {
    GatedJob job;
    job.Start();
    // The gate is still shut, so this cannot race with the worker's end.
    EXPECT_FALSE(job.Update());
    EXPECT_EQ(job.finished, 0);
    job.Release();
    while (!job.IsDone()) std::this_thread::yield();
    EXPECT_TRUE(job.Update());
    EXPECT_EQ(job.finished, 1);
}

TEST(ThreadedJob, AnAbortedJobNeverReportsDone) {
    GatedJob job;
    job.Start();
    // The work is free to end here, yet OnFinished must not run once the job is aborted.
    job.Release();
    job.Abort();
    EXPECT_FALSE(job.Update());
    EXPECT_EQ(job.finished, 0);
}

TEST(ThreadedJob, TheEmptyJobFinishesWithNoEffect) {
    Job job;
    job.Start();
    while (!job.IsDone()) std::this_thread::yield();
    EXPECT_TRUE(job.Update());
    Job neverStarted;
    EXPECT_FALSE(neverStarted.Update());
}

}  // namespace
