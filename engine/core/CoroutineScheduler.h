#pragma once
// Runs the coroutines of one scene: starts them, resumes them when their wait is over, and ends
// them with their owner. Resumption order is start order, so runs are repeatable.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Coroutine.h"

namespace engine {

class Behaviour;

/// One running coroutine: its root frame, the stack of nested frames and what it waits for.
class CoroutineRunner {
public:
    enum class Wait : std::uint8_t { None, Frame, Seconds, Realtime, FixedStep, Until, While, Other };

    std::uint64_t id = 0;
    class CoroutineScheduler* scheduler = nullptr;
    Behaviour* owner = nullptr;
    std::string name;  // empty when started directly
    Coroutine::Handle root{};
    std::vector<Coroutine::Handle> stack;  // root first, innermost last
    Wait wait = Wait::None;
    double resumeAt = 0.0;
    int suspendedFrame = 0;
    std::uint64_t fixedPassAtSuspend = 0;
    std::function<bool()> predicate;
    std::uint64_t waitingFor = 0;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;

    ~CoroutineRunner();
    void SetWait(Wait kind);
};

class CoroutineScheduler {
public:
    CoroutineScheduler();
    ~CoroutineScheduler();

    /// The scheduler of the active scene (nullptr without one).
    static CoroutineScheduler* Current();

    CoroutineHandle Start(Behaviour& owner, Coroutine routine, std::string name);
    void StopByName(const Behaviour& owner, std::string_view name);
    void Stop(const Behaviour& owner, std::uint64_t id);
    void StopAll(const Behaviour& owner);
    bool IsRunning(std::uint64_t id) const;
    /// Fixed passes run so far (a WaitForFixedUpdate resumes at the next one).
    std::uint64_t fixedPasses() const { return fixedPasses_; }

    /// The frame's pass, after Update: resumes coroutines whose frame, seconds or condition
    /// wait is over.
    void RunFramePass();
    /// After the physics of a fixed step: resumes WaitForFixedUpdate waits.
    void RunFixedPass();
    /// Ends everything (the scene is closing).
    void Clear();

    std::size_t RunningCount() const;

private:
    void Resume(CoroutineRunner& runner);
    void Finish(CoroutineRunner& runner);
    void Compact();
    bool Due(const CoroutineRunner& runner) const;

    std::vector<std::unique_ptr<CoroutineRunner>> runners_;
    std::uint64_t nextId_ = 1;
    std::uint64_t fixedPasses_ = 0;
    int passDepth_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
