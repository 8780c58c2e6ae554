// Work that must never hold up a frame (a network query) runs on a worker thread of its own;
// the main loop polls take() once a frame and gets the result exactly once.
//
//   frame   worker                      main loop
//   n       start(work): work() runs    running() true, take() empty
//   n+k     work() returned, result set take() -> the result, running() false
//   later                               take() empty again
//
// The job never waits for its worker: a job dropped (or the game quit) while work() still runs
// leaves the worker to finish into a result nobody reads, so work() must own everything it uses.
// wait() is for runtimes whose frames are not real time (headless runs, tests): there a result
// handed over at whatever frame the worker happened to finish would make runs differ.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace engine {

template <class T> class BackgroundJob {
public:
    // Starts `work` on a new worker thread; a job still running is abandoned (its result is dropped).
    void start(std::function<T()> work) {
        auto state = std::make_shared<State>();
        state_ = state;
        std::thread([state, work = std::move(work)] {
            T result = work();
            std::lock_guard lock(state->mutex);
            state->result = std::move(result);
            state->done.notify_all();
        }).detach();
    }

    // True from start() until the result has been taken.
    bool running() const { return state_ != nullptr; }

    // Blocks until the running job's worker has finished (nothing to wait for: returns at once).
    void wait() {
        if (!state_) return;
        std::unique_lock lock(state_->mutex);
        state_->done.wait(lock, [&] { return state_->result.has_value(); });
    }

    // The worker's result once it has finished; empty before that, and after it was taken.
    std::optional<T> take() {
        if (!state_) return std::nullopt;
        std::optional<T> result;
        {
            std::lock_guard lock(state_->mutex);
            result = std::move(state_->result);
        }
        if (result) state_.reset();
        return result;
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<T> result;
    };
    std::shared_ptr<State> state_;
};

} // namespace engine
