#pragma once
// Delayed and repeating calls by method name (Behaviour::Invoke, InvokeRepeating), run in the
// frame's coroutine pass in the order they fall due.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;

class InvokeScheduler {
public:
    void Add(Behaviour& owner, std::string methodName, double dueTime, double repeatRate);
    void Cancel(const Behaviour& owner);
    void Cancel(const Behaviour& owner, std::string_view methodName);
    bool IsPending(const Behaviour& owner) const;
    bool IsPending(const Behaviour& owner, std::string_view methodName) const;
    /// Calls every invoke that is due (at the earliest the frame after it was made).
    void RunFramePass();
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        Behaviour* owner;
        std::string method;
        double dueTime;
        double repeatRate;  // < 0: once
        int madeInFrame;
        std::uint64_t order;
        bool cancelled;
    };
    std::vector<Entry> entries_;
    std::uint64_t nextOrder_ = 0;
    bool running_ = false;
};

}  // namespace engine
