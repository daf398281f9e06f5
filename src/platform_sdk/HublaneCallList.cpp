/*
 * Collects calls under a lock and runs them in passes outside it.
 */
#include "platform_sdk/HublaneCallList.h"

#include <exception>

void HublaneCallList::Queue(Call call) {
    // Empty calls are dropped here, since invoking one would throw in the pass.
    if (!call) return;
    std::lock_guard<std::mutex> guard(lock_);
    calls_.push_back(std::move(call));
}

size_t HublaneCallList::RunPass(const FailureReport& onFailure) {
    std::vector<Call> due;
    {
        std::lock_guard<std::mutex> guard(lock_);
        due.swap(calls_);
    }
    for (Call& call : due) {
        try {
            call();
        } catch (const std::exception& e) {
            if (onFailure) onFailure(e.what());
        } catch (...) {
            if (onFailure) onFailure("an unknown error");
        }
    }
    // Failed calls count too, as the whole batch was attempted.
    return due.size();
}

size_t HublaneCallList::size() const {
    std::lock_guard<std::mutex> guard(lock_);
    return calls_.size();
}
