#pragma once
// One worker thread for the slow work a frame must not wait for (writing saves to disk, taking
// in a photo). Jobs run one at a time in the order posted. What a job logs, and its outcome, are
// handed back on the main thread by Settle, so they land in a known frame; a headless run settles
// by waiting, so a seeded run logs the same lines in the same frames every time.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

class BackgroundJobs {
public:
    /// Runs on the worker; true when it succeeded.
    using Job = std::function<bool()>;
    /// Runs on the main thread, at the Settle after the job finished, with the job's result.
    using Done = std::function<void(bool ok)>;

    BackgroundJobs() = default;
    /// Finishes every posted job and settles it.
    ~BackgroundJobs();
    BackgroundJobs(const BackgroundJobs&) = delete;
    BackgroundJobs& operator=(const BackgroundJobs&) = delete;

    void Post(Job job, Done done = {});
    /// Hands back the finished jobs (their log lines, then their Done), in posting order. With
    /// WAIT, waits for every posted job first.
    void Settle(bool wait);
    /// Settle(true); true when every job it handed back succeeded.
    bool Flush();
    /// Jobs posted and not yet handed back.
    std::size_t Pending() const;

private:
    struct Entry {
        Job job;
        Done done;
        bool finished = false;
        bool ok = false;
        std::vector<LogLine> lines;
    };

    void Work();
    /// Hands back finished entries from the front; true when all of them succeeded.
    bool HandBack(std::unique_lock<std::mutex>& lock);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::deque<Entry> entries_;
    std::size_t next_ = 0;  // index in entries_ of the first job not yet run
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
