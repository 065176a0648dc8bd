#pragma once
// Splitting one job over worker threads. Every thread started here is joined before the call
// returns, even when a slice throws.

#include <functional>

namespace engine {

class WorkerThreads {
public:
    /// Processors the system reports (at least 1).
    static int ProcessorCount();

    /// Runs WORK(i) for i in [0, slices): slices 0 .. slices-2 on new threads and the last on
    /// the calling thread, then waits for all. With one slice (or fewer) nothing is started
    /// and WORK(0) runs on the caller. The first exception thrown by a slice is rethrown
    /// after every thread has been joined.
    static void RunSlices(int slices, const std::function<void(int slice)>& work);
};

}  // namespace engine
