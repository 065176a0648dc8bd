/*
 * Runs posted jobs on one worker thread and returns their results to the thread that settles.
 * Entries stay in a single queue: next_ separates the finished ones at the front from those still
 * to run, and mutex_ guards both. Work advances next_, while HandBack pops from the front and
 * lowers it to match.
 */
#include "engine/services/BackgroundJobs.h"

#include <exception>
#include <utility>

#include "engine/base/LogDeferral.h"

namespace engine {

BackgroundJobs::~BackgroundJobs() {
    Settle(true);
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void BackgroundJobs::Post(Job job, Done done) {
    {
        std::lock_guard lock(mutex_);
        entries_.push_back({std::move(job), std::move(done)});
        // The thread starts with the first job, so an unused instance never creates one.
        if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
    }
    wake_.notify_one();
}

void BackgroundJobs::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || next_ < entries_.size(); });
        // Reached with no work left only when stopping, so jobs still queued run before the worker
        // exits.
        if (next_ >= entries_.size()) return;
        Job job = std::move(entries_[next_].job);
        // The job runs unlocked, so posting and settling don't wait for it.
        lock.unlock();
        bool ok = false;
        std::vector<LogLine> lines;
        {
            LogDeferral deferral;
            try {
                ok = job();
            } catch (const std::exception& error) {
                Log::Error(std::string("background job failed: ") + error.what());
            }
            lines = deferral.Take();
        }
        lock.lock();
        // Entries before next_ stay in place until handed back, so the index still holds.
        Entry& entry = entries_[next_];
        entry.finished = true;
        entry.ok = ok;
        entry.lines = std::move(lines);
        ++next_;
        finished_.notify_all();
    }
}

bool BackgroundJobs::HandBack(std::unique_lock<std::mutex>& lock) {
    bool allOk = true;
    while (!entries_.empty() && entries_.front().finished) {
        Entry entry = std::move(entries_.front());
        entries_.pop_front();
        // Popping the front shifts each index down: with next_ at 3, the same job is now at 2.
        --next_;
        // Unlocked because a Done may call Post, which takes this mutex.
        lock.unlock();
        LogDeferral::Emit(entry.lines);
        if (entry.done) entry.done(entry.ok);
        allOk = allOk && entry.ok;
        lock.lock();
    }
    return allOk;
}

void BackgroundJobs::Settle(bool wait) {
    std::unique_lock lock(mutex_);
    if (wait) finished_.wait(lock, [this] { return next_ >= entries_.size(); });
    HandBack(lock);
}

bool BackgroundJobs::Flush() {
    std::unique_lock lock(mutex_);
    bool allOk = true;
    // A Done may post more work; wait for that too.
    while (!entries_.empty()) {
        finished_.wait(lock, [this] { return next_ >= entries_.size(); });
        // HandBack stands on the left so that an earlier failure can't short-circuit it.
        allOk = HandBack(lock) && allOk;
    }
    return allOk;
}

std::size_t BackgroundJobs::Pending() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

}  // namespace engine
