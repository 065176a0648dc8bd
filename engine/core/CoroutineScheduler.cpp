#include "engine/core/CoroutineScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Summed frame times land a hair short of exact multiples (120 frames of 1/240 s); a wait that
// should end on a frame ends on it.
constexpr double kWaitSlack = 1e-7;

}  // namespace

CoroutineRunner::~CoroutineRunner() {
    if (root) root.destroy();
}

void CoroutineRunner::SetWait(Wait kind) {
    wait = kind;
    suspendedFrame = Time::frameCount();
    fixedPassAtSuspend = scheduler != nullptr ? scheduler->fixedPasses() : 0;
    predicate = nullptr;
    waitingFor = 0;
}

CoroutineScheduler::CoroutineScheduler() = default;

CoroutineScheduler::~CoroutineScheduler() { Clear(); }

CoroutineScheduler* CoroutineScheduler::Current() {
    Scene* scene = Scene::Active();
    return scene != nullptr ? &scene->coroutines() : nullptr;
}

CoroutineHandle CoroutineScheduler::Start(Behaviour& owner, Coroutine routine, std::string name) {
    auto runner = std::make_unique<CoroutineRunner>();
    runner->id = nextId_++;
    runner->scheduler = this;
    runner->owner = &owner;
    runner->name = std::move(name);
    runner->root = routine.Release();
    runner->root.promise().runner = runner.get();
    runner->stack.push_back(runner->root);
    ++owner.runningCoroutines_;
    CoroutineRunner& started = *runner;
    runners_.push_back(std::move(runner));
    const CoroutineHandle handle(started.id);
    // The first segment runs now, inside StartCoroutine.
    ++passDepth_;
    Resume(started);
    --passDepth_;
    Compact();
    return handle;
}

void CoroutineScheduler::Resume(CoroutineRunner& runner) {
    if (runner.running || runner.finished || runner.stack.empty()) return;
    runner.wait = CoroutineRunner::Wait::None;
    runner.running = true;
    const Coroutine::Handle current = runner.stack.back();
    current.resume();
    runner.running = false;
    if (runner.finished || runner.stopRequested) Finish(runner);
}

void CoroutineScheduler::Finish(CoroutineRunner& runner) {
    if (runner.owner != nullptr) {
        --runner.owner->runningCoroutines_;
        runner.owner = nullptr;
    }
    runner.finished = true;
    runner.stack.clear();
    if (runner.running) {
        runner.stopRequested = true;  // freed once the running segment suspends
        return;
    }
    if (runner.root) {
        // Destroying the root frame also destroys nested frames it is awaiting.
        const Coroutine::Handle root = std::exchange(runner.root, {});
        root.destroy();
    }
    dirty_ = true;
}

void CoroutineScheduler::StopByName(const Behaviour& owner, std::string_view name) {
    for (std::size_t i = 0; i < runners_.size(); ++i) {
        CoroutineRunner& runner = *runners_[i];
        if (runner.owner == &owner && !runner.name.empty() && runner.name == name) Finish(runner);
    }
    Compact();
}

void CoroutineScheduler::Stop(const Behaviour& owner, std::uint64_t id) {
    for (std::size_t i = 0; i < runners_.size(); ++i) {
        CoroutineRunner& runner = *runners_[i];
        if (runner.owner == &owner && runner.id == id) Finish(runner);
    }
    Compact();
}

void CoroutineScheduler::StopAll(const Behaviour& owner) {
    for (std::size_t i = 0; i < runners_.size(); ++i) {
        CoroutineRunner& runner = *runners_[i];
        if (runner.owner == &owner) Finish(runner);
    }
    Compact();
}

bool CoroutineScheduler::IsRunning(std::uint64_t id) const {
    for (const auto& runner : runners_) {
        if (runner->id == id) return !runner->finished && runner->owner != nullptr;
    }
    return false;
}

bool CoroutineScheduler::Due(const CoroutineRunner& runner) const {
    const bool nextFrame = Time::frameCount() > runner.suspendedFrame;
    switch (runner.wait) {
        case CoroutineRunner::Wait::None:
        case CoroutineRunner::Wait::Frame: return nextFrame;
        case CoroutineRunner::Wait::Seconds: return nextFrame && Time::timeAsDouble() + kWaitSlack >= runner.resumeAt;
        case CoroutineRunner::Wait::Realtime:
            return nextFrame && Time::unscaledTimeAsDouble() + kWaitSlack >= runner.resumeAt;
        case CoroutineRunner::Wait::Until: return nextFrame && (!runner.predicate || runner.predicate());
        case CoroutineRunner::Wait::While: return nextFrame && (!runner.predicate || !runner.predicate());
        case CoroutineRunner::Wait::Other: return !IsRunning(runner.waitingFor);
        case CoroutineRunner::Wait::FixedStep: return false;
    }
    return false;
}

void CoroutineScheduler::RunFramePass() {
    ++passDepth_;
    const std::size_t count = runners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        CoroutineRunner& runner = *runners_[i];
        if (runner.finished || runner.owner == nullptr || runner.owner->IsMarkedForDestroy()) continue;
        if (Due(runner)) Resume(runner);
    }
    --passDepth_;
    Compact();
}

void CoroutineScheduler::RunFixedPass() {
    ++fixedPasses_;
    ++passDepth_;
    const std::size_t count = runners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        CoroutineRunner& runner = *runners_[i];
        if (runner.finished || runner.owner == nullptr || runner.owner->IsMarkedForDestroy()) continue;
        if (runner.wait == CoroutineRunner::Wait::FixedStep && fixedPasses_ > runner.fixedPassAtSuspend) {
            Resume(runner);
        }
    }
    --passDepth_;
    Compact();
}

void CoroutineScheduler::Clear() {
    for (std::size_t i = 0; i < runners_.size(); ++i) Finish(*runners_[i]);
    if (passDepth_ == 0) runners_.clear();
}

std::size_t CoroutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(runners_.begin(), runners_.end(), [](const auto& runner) {
        return !runner->finished && runner->owner != nullptr;
    }));
}

void CoroutineScheduler::Compact() {
    if (!dirty_ || passDepth_ > 0) return;
    std::erase_if(runners_, [](const auto& runner) { return runner->finished && !runner->running; });
    dirty_ = false;
}

}  // namespace engine
