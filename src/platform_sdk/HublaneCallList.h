#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <vector>

// Calls handed from the platform's threads to the main thread. Any thread appends; the main thread's pass
// swaps the list for an empty one under the lock and runs the calls outside it, in arrival order, each
// once, so a platform thread never waits on a running call and a call may queue another (which runs in
// the next pass). A call that fails is reported and the pass goes on.
class HublaneCallList {
public:
    using Call = std::function<void()>;
    using FailureReport = std::function<void(const std::string& what)>;

    void Queue(Call call);
    // Runs what was queued before the pass began; returns how many ran.
    size_t RunPass(const FailureReport& onFailure);
    size_t size() const;

private:
    mutable std::mutex lock_;
    std::vector<Call> calls_;
};
