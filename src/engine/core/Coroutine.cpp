/*
 * Builds the awaiters that coroutine bodies wait on, and stores or describes exceptions that
 * escape a body. The wait functions only fill in a CoroutineWait; WaitAwaiter moves it into the
 * promise on suspension, where the scheduler reads it.
 */
#include "engine/core/Coroutine.h"

#include "engine/core/CoroutineScheduler.h"

namespace engine {

void Coroutine::promise_type::unhandled_exception() {
    // A stray exception ends only this coroutine; the scheduler reports it when resume() returns.
    error = std::current_exception();
}

std::string DescribeException(const std::exception_ptr& error) {
    try {
        // Rethrowing is how the stored exception's type is recovered; `error` must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

namespace {
detail::WaitAwaiter MakeWait(CoroutineWait::Kind kind, double until = 0,
                             std::function<bool()> condition = nullptr) {
    CoroutineWait w;
    w.kind = kind;
    w.until = until;
    w.condition = std::move(condition);
    return detail::WaitAwaiter{std::move(w)};
}
}  // namespace

detail::WaitAwaiter NextFrame() {
    return MakeWait(CoroutineWait::Kind::NextFrame);
}
detail::WaitAwaiter WaitForSeconds(float seconds) {
    // `until` holds a duration at this point; the scheduler's ArmWait adds the current time once
    // the body has suspended, so 0.5 at game time 10 becomes 10.5.
    return MakeWait(CoroutineWait::Kind::ScaledSeconds, seconds);
}
detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return MakeWait(CoroutineWait::Kind::RealSeconds, seconds);
}
detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return MakeWait(CoroutineWait::Kind::While, 0, std::move(condition));
}
detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return MakeWait(CoroutineWait::Kind::Until, 0, std::move(condition));
}

}  // namespace engine
