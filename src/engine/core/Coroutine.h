#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {

using CoroutineId = uint64_t;

// What a suspended coroutine waits for. The scheduler checks it once per frame and resumes the coroutine
// when it is met.
struct CoroutineWait {
    enum class Kind { None, NextFrame, ScaledSeconds, RealSeconds, While, Until, Child };
    Kind kind = Kind::None;
    double until = 0;  // game time (scaled) or real time at which the wait ends
    std::function<bool()> condition;
    CoroutineId child = 0;
};

// The return type of a coroutine body: `Coroutine Run() { co_await WaitForSeconds(1); ... }`.
// Hand it to Component::StartCoroutine, or co_await it inside another coroutine to run it as a nested
// coroutine and wait for its end.
class Coroutine {
public:
    struct promise_type {
        CoroutineWait wait;
        // The exception that ended the body, for the scheduler to report with the coroutine's owner.
        std::exception_ptr error;
        Coroutine get_return_object() {
            return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : handle_(h) {}
    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    ~Coroutine() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }
    bool valid() const { return bool(handle_); }

    // Awaiting a coroutine starts it as a child of the awaiting one and resumes the parent when it ends.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        void await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{release()}; }

private:
    Handle handle_;
};

// The what() of a caught exception, for reports.
std::string DescribeException(const std::exception_ptr& error);

namespace detail {
struct WaitAwaiter {
    CoroutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits: `co_await NextFrame();`, `co_await WaitForSeconds(0.5f);` and so on.
detail::WaitAwaiter NextFrame();
detail::WaitAwaiter WaitForSeconds(float seconds);          // scaled game time
detail::WaitAwaiter WaitForSecondsRealtime(float seconds);  // unscaled real time
detail::WaitAwaiter WaitWhile(std::function<bool()> condition);
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);

}  // namespace engine
