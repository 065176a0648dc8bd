/*
 * Reports the processor count and spreads numbered slices of a job over short-lived threads,
 * carrying a slice's exception back to the caller.
 */
#include "engine/services/WorkerThreads.h"

#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

int WorkerThreads::ProcessorCount() {
    const unsigned count = std::thread::hardware_concurrency();
    // The standard lets hardware_concurrency return 0 when the count is unknown.
    return count == 0 ? 1 : static_cast<int>(count);
}

void WorkerThreads::RunSlices(int slices, const std::function<void(int slice)>& work) {
    if (slices <= 1) {
        work(0);
        return;
    }
    std::mutex errorMutex;
    std::exception_ptr firstError;
    // Exceptions are caught inside the thread, since one escaping a thread function ends the
    // process through std::terminate.
    auto guarded = [&](int slice) {
        try {
            work(slice);
        } catch (...) {
            const std::lock_guard lock(errorMutex);
            if (!firstError) firstError = std::current_exception();
        }
    };
    {
        // Declared in an inner block so the joins happen before firstError is read without the
        // lock. With 4 slices, threads run 0 to 2 and the caller runs 3.
        std::vector<std::jthread> threads;
        threads.reserve(static_cast<std::size_t>(slices - 1));
        for (int slice = 0; slice < slices - 1; ++slice) threads.emplace_back(guarded, slice);
        guarded(slices - 1);
    }  // jthread joins here
    if (firstError) std::rethrow_exception(firstError);
}

}  // namespace engine
