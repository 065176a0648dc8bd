#pragma once
// Coroutines in the game's style: a member function returning Coroutine that co_awaits waits.
//
//   Coroutine Bomb::Fuse() {
//       co_await WaitForSeconds(fuseTime);   // scaled game seconds
//       Explode();
//       co_await nullptr;                    // one frame
//       co_await SizeToZero();               // another coroutine, run to its end
//   }
//   ... StartCoroutine(Fuse());
//
// A coroutine belongs to the Behaviour that started it and ends when that object is destroyed
// or deactivated (disabling the component alone does not end it). The first segment runs at
// once inside StartCoroutine; later segments run in the frame's coroutine pass (after Update)
// or, for WaitForFixedUpdate, after the physics of a fixed step. Keep state that must outlive a
// save in members, never only in coroutine locals.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class CoroutineRunner;

class Coroutine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) noexcept;
        void await_resume() const noexcept {}
    };

    /// Waits one frame: `co_await nullptr`.
    struct NullAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle self) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        CoroutineRunner* runner = nullptr;

        Coroutine get_return_object() noexcept { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        /// An exception thrown out of a coroutine is logged and ends the coroutine.
        void unhandled_exception() noexcept;
        NullAwaiter await_transform(std::nullptr_t) const noexcept { return {}; }
        template <typename A>
        A&& await_transform(A&& awaitable) const noexcept {
            return std::forward<A>(awaitable);
        }
    };

    /// Runs a nested coroutine to its end: it starts at once and the caller resumes right after
    /// it finishes.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };

    Coroutine() = default;
    explicit Coroutine(Handle handle) : handle_(handle) {}
    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept;
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine();

    bool valid() const { return static_cast<bool>(handle_); }
    /// Gives up ownership of the frame (the scheduler takes it).
    Handle Release() { return std::exchange(handle_, {}); }

    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{handle_}; }

private:
    Handle handle_{};
};

/// Waits delay seconds of scaled game time, and at least one frame.
struct WaitForSeconds {
    explicit WaitForSeconds(float delay) : seconds(delay) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle self) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits delay seconds of unscaled time (time scale and slow motion do not stretch it), and at
/// least one frame.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float delay) : seconds(delay) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle self) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits one frame (the same as `co_await nullptr`).
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle self) const noexcept;
    void await_resume() const noexcept {}
};

/// Resumes after the physics and contact callbacks of the next fixed step.
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle self) const noexcept;
    void await_resume() const noexcept {}
};

/// Resumes in the first coroutine pass where condition() is true (checked once per frame).
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition) : predicate(std::move(condition)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return false; }
    void await_suspend(Coroutine::Handle self) const noexcept;
    void await_resume() const noexcept {}
};

/// Resumes in the first coroutine pass where condition() is false (checked once per frame).
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> condition) : predicate(std::move(condition)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return false; }
    void await_suspend(Coroutine::Handle self) const noexcept;
    void await_resume() const noexcept {}
};

/// A running coroutine, as returned by StartCoroutine. co_await it to wait until it ends
/// (checked once per frame); pass it to StopCoroutine to end it. Null when nothing started.
class CoroutineHandle {
public:
    CoroutineHandle() = default;
    explicit CoroutineHandle(std::uint64_t id) : id_(id) {}

    std::uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    /// The coroutine has not ended yet.
    bool IsRunning() const;

    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(Coroutine::Handle self) const noexcept;
    void await_resume() const noexcept {}

    friend bool operator==(const CoroutineHandle&, const CoroutineHandle&) = default;

private:
    std::uint64_t id_ = 0;
};

}  // namespace engine
