#pragma once
#include <mutex>
#include <thread>

// Work run on a worker thread, polled by its owner on the main thread. Start runs ThreadFunction on a new
// thread and then sets the done flag; Update, called by the owner each frame, runs OnFinished and returns
// true once the flag is set. The flag is read and written under the job's lock. A derived job calls Abort
// in its own destructor: the worker calls its ThreadFunction, which must not run while it is torn down.
class ThreadedJob {
public:
    ThreadedJob() = default;
    ThreadedJob(const ThreadedJob&) = delete;
    ThreadedJob& operator=(const ThreadedJob&) = delete;
    // Stops and waits for a worker still running, so the thread never outlives the job.
    virtual ~ThreadedJob();

    // Refused (asserted) while a worker of this job is still running.
    virtual void Start();
    // A thread cannot be killed safely, so this asks the work to stop (stopRequested) and waits for the
    // worker; an aborted job never reports done and never runs OnFinished.
    virtual void Abort();
    virtual void ThreadFunction() = 0;
    virtual void OnFinished() {}
    // Main thread: false while the work runs; once it has ended, runs OnFinished and returns true.
    virtual bool Update();

    bool IsDone() const;

protected:
    // Long work checks this to end early when aborted.
    bool stopRequested() const;

private:
    void Join();

    mutable std::mutex handle_;
    bool isDone_ = false;
    bool stopRequested_ = false;
    std::thread worker_;
};
