#include "engine/core/Coroutine.h"

#include "engine/core/CoroutineScheduler.h"
#include "engine/log/Log.h"

namespace engine {

void Coroutine::promise_type::unhandled_exception() {
    // Game code does not throw; a stray exception ends only this coroutine.
    Log::Error("coroutine ended by an exception");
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
detail::WaitAwaiter WaitForEndOfFrame() {
    return MakeWait(CoroutineWait::Kind::EndOfFrame);
}

}  // namespace engine
