/*
 * Checks how work is split into numbered slices: each number runs exactly once, the last on the
 * calling thread, and an exception from one slice reaches the caller only after the others are
 * done. The slices write to shared locals, under a mutex while threads may still be running.
 */
#include "engine/services/WorkerThreads.h"

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace {

using engine::WorkerThreads;

TEST(WorkerThreads, EverySliceRunsOnceAndTheLastOnTheCaller) {
    for (const int slices : {1, 2, 7}) {
        std::mutex mutex;
        // A multiset keeps duplicates, so a slice run twice would show up in the comparison.
        std::multiset<int> ran;
        std::thread::id lastSliceThread;
        WorkerThreads::RunSlices(slices, [&](int slice) {
            const std::lock_guard lock(mutex);
            ran.insert(slice);
            // With a single slice, slice 0 is also the last and must run on the caller.
            if (slice == slices - 1) lastSliceThread = std::this_thread::get_id();
        });
        std::multiset<int> expected;
        for (int i = 0; i < slices; ++i) expected.insert(i);
        EXPECT_EQ(ran, expected);
        EXPECT_EQ(lastSliceThread, std::this_thread::get_id());
    }
    EXPECT_GE(WorkerThreads::ProcessorCount(), 1);
}

TEST(WorkerThreads, ThrowingSliceIsRethrownAfterAllFinish) {
    std::mutex mutex;
    int finished = 0;
    EXPECT_THROW(WorkerThreads::RunSlices(4,
                                          [&](int slice) {
                                              if (slice == 1) throw std::runtime_error("slice failed");
                                              // The delay makes the other three slices outlast the
                                              // throwing one, so rethrowing too early would leave
                                              // the count below 3.
                                              std::this_thread::sleep_for(std::chrono::milliseconds(30));
                                              const std::lock_guard lock(mutex);
                                              ++finished;
                                          }),
                 std::runtime_error);
    // Reading without the lock is safe only because every thread has been joined.
    EXPECT_EQ(finished, 3);
}

}  // namespace
