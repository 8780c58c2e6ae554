// Coroutines on the main loop, written as C++20 coroutines that return Coroutine:
//
//   Coroutine Door::open() {
//       co_await WaitForSeconds{0.5f};          // scaled time: stops under time scale 0
//       co_await WaitForSecondsRealtime{1.0f};  // unscaled time
//       co_await NextFrame{};
//       co_await EndOfFrame{};
//       co_await WaitUntil{[this] { return ready_; }};
//       co_await fadeOut();                     // runs another coroutine to its end
//   }
//   StartCoroutine(open());
//
// Write coroutines as member functions or free functions taking parameters by value:
// a capturing lambda that is itself a coroutine dies before its body runs.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct EndOfFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};

class Coroutine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, Seconds, RealSeconds, NextFrame, EndOfFrame, Until, Child };

    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        float waitSeconds = 0;
        std::function<bool()> waitCondition;
        Handle child;
        std::exception_ptr error;

        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitForSeconds w) { return set(WaitKind::Seconds, w.seconds); }
        std::suspend_always await_transform(WaitForSecondsRealtime w) {
            return set(WaitKind::RealSeconds, w.seconds);
        }
        std::suspend_always await_transform(NextFrame) { return set(WaitKind::NextFrame, 0); }
        std::suspend_always await_transform(EndOfFrame) { return set(WaitKind::EndOfFrame, 0); }
        std::suspend_always await_transform(WaitUntil w) {
            waitCondition = std::move(w.condition);
            return set(WaitKind::Until, 0);
        }
        std::suspend_always await_transform(Coroutine&& c) {
            child = c.release();
            return set(WaitKind::Child, 0);
        }

    private:
        std::suspend_always set(WaitKind kind, float seconds) {
            waitKind = kind;
            waitSeconds = seconds;
            return {};
        }
    };

    Coroutine() = default;
    explicit Coroutine(Handle h)
        : handle_(h) {}
    Coroutine(Coroutine&& o) noexcept
        : handle_(std::exchange(o.handle_, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() {
        if (handle_) handle_.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

} // namespace engine
