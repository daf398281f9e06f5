/*
 * Runs a job on one thread, with two flags under a lock carrying its state between worker and
 * owner. Update and Abort both join the thread, which is what lets Start be called again.
 */
#include "combat/ThreadedJob.h"

#include "engine/core/Assert.h"

ThreadedJob::~ThreadedJob() {
    Abort();
}

void ThreadedJob::Start() {
    STACKUP_ASSERT(!worker_.joinable(), "a threaded job started twice");
    // A worker that has finished but was not yet joined is still joinable, so it blocks a new
    // start too.
    if (worker_.joinable()) return;
    {
        std::lock_guard lock(handle_);
        isDone_ = false;
        stopRequested_ = false;
    }
    worker_ = std::thread([this] {
        ThreadFunction();
        std::lock_guard lock(handle_);
        isDone_ = true;
    });
}

void ThreadedJob::Abort() {
    {
        std::lock_guard lock(handle_);
        stopRequested_ = true;
    }
    // Outside the lock: the worker needs it to set isDone_, so joining while holding it would
    // deadlock.
    Join();
}

bool ThreadedJob::Update() {
    {
        std::lock_guard lock(handle_);
        if (!isDone_ || stopRequested_) return false;
    }
    Join();
    OnFinished();
    return true;
}

bool ThreadedJob::IsDone() const {
    std::lock_guard lock(handle_);
    return isDone_;
}

bool ThreadedJob::stopRequested() const {
    std::lock_guard lock(handle_);
    return stopRequested_;
}

void ThreadedJob::Join() {
    if (worker_.joinable()) worker_.join();
}
