/*
 * Passes control between coroutine frames and the code that resumes them. Each promise points to a
 * CoroutineRunner, whose stack holds the nested frames with the innermost at the back. A wait
 * records its kind and details in that runner and suspends, while nested and finishing coroutines
 * switch directly by returning the next handle to run. Without a runner, a wait suspends and
 * records nothing.
 */
#include "engine/core/Coroutine.h"

#include <exception>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/CoroutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

CoroutineRunner* RunnerOf(Coroutine::Handle self) { return self.promise().runner; }

}  // namespace

Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
    // Without this test a self-move would destroy the frame it is meant to keep.
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Coroutine::~Coroutine() {
    if (handle_) handle_.destroy();
}

void Coroutine::promise_type::unhandled_exception() noexcept {
    std::string what = "unknown exception";
    try {
        // Rethrows the exception being handled, to reach its message by type.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("A coroutine ended with an exception: " + what);
    // Makes FinalAwaiter finish the whole runner, so coroutines awaiting this one do not resume.
    if (runner != nullptr) runner->stopRequested = true;
}

std::coroutine_handle<> Coroutine::FinalAwaiter::await_suspend(Handle self) noexcept {
    CoroutineRunner* runner = RunnerOf(self);
    if (runner == nullptr) return std::noop_coroutine();
    // With A awaiting B the stack is [A, B]; when B ends it is popped and A is returned below to
    // run next. Had B thrown, A would stay on the stack but the runner would finish.
    if (!runner->stack.empty() && runner->stack.back() == self) runner->stack.pop_back();
    if (runner->stack.empty() || runner->stopRequested) {
        runner->finished = true;
        return std::noop_coroutine();
    }
    // The awaiting coroutine continues at once; it frees this frame when its awaiter goes.
    return runner->stack.back();
}

std::coroutine_handle<> Coroutine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    CoroutineRunner* runner = RunnerOf(parent);
    // The child shares its parent's runner, so a wait inside the child holds up the whole chain.
    child.promise().runner = runner;
    if (runner != nullptr) runner->stack.push_back(child);
    return child;
}

void Coroutine::NullAwaiter::await_suspend(Handle self) const noexcept {
    if (CoroutineRunner* runner = RunnerOf(self)) runner->SetWait(CoroutineRunner::Wait::Frame);
}

void NextFrame::await_suspend(Coroutine::Handle self) const noexcept {
    if (CoroutineRunner* runner = RunnerOf(self)) runner->SetWait(CoroutineRunner::Wait::Frame);
}

void WaitForSeconds::await_suspend(Coroutine::Handle self) const noexcept {
    if (CoroutineRunner* runner = RunnerOf(self)) {
        runner->SetWait(CoroutineRunner::Wait::Seconds);
        // With the clock at 10.0 and a delay of 0.5, resumeAt is 10.5.
        runner->resumeAt = Time::timeAsDouble() + static_cast<double>(seconds);
    }
}

void WaitForSecondsRealtime::await_suspend(Coroutine::Handle self) const noexcept {
    if (CoroutineRunner* runner = RunnerOf(self)) {
        runner->SetWait(CoroutineRunner::Wait::Realtime);
        // resumeAt is on the unscaled clock here, so it is meaningful only together with
        // Wait::Realtime.
        runner->resumeAt = Time::unscaledTimeAsDouble() + static_cast<double>(seconds);
    }
}

void WaitForFixedUpdate::await_suspend(Coroutine::Handle self) const noexcept {
    if (CoroutineRunner* runner = RunnerOf(self)) runner->SetWait(CoroutineRunner::Wait::FixedStep);
}

void WaitUntil::await_suspend(Coroutine::Handle self) const noexcept {
    if (CoroutineRunner* runner = RunnerOf(self)) {
        // The condition is not tested before suspending, so even one that is already true makes
        // the coroutine wait.
        runner->SetWait(CoroutineRunner::Wait::Until);
        runner->predicate = predicate;
    }
}

void WaitWhile::await_suspend(Coroutine::Handle self) const noexcept {
    if (CoroutineRunner* runner = RunnerOf(self)) {
        runner->SetWait(CoroutineRunner::Wait::While);
        runner->predicate = predicate;
    }
}

bool CoroutineHandle::IsRunning() const {
    const CoroutineScheduler* scheduler = CoroutineScheduler::Current();
    // A null handle or no current scheduler counts as ended, so co_await on the handle then
    // continues without suspending.
    return id_ != 0 && scheduler != nullptr && scheduler->IsRunning(id_);
}

void CoroutineHandle::await_suspend(Coroutine::Handle self) const noexcept {
    if (CoroutineRunner* runner = RunnerOf(self)) {
        runner->SetWait(CoroutineRunner::Wait::Other);
        // Waits on an id, not on a frame, so the other coroutine's frame may be freed meanwhile.
        runner->waitingFor = id_;
    }
}

}  // namespace engine
