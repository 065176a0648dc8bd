/*
 * Keeps a flat list of delayed calls and, in each pass, looks up the due methods by name on their
 * owners and calls them. Cancelling only flags an entry; flagged ones are erased when RunFramePass
 * ends, so a cancel made by a called method never shifts the list under the pass. An owner's
 * pendingInvokes_ goes up in Add and down wherever an entry is flagged.
 */
#include "engine/core/InvokeScheduler.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"

namespace engine {

void InvokeScheduler::Add(Behaviour& owner, std::string methodName, double dueTime, double repeatRate) {
    entries_.push_back(Entry{&owner, std::move(methodName), dueTime, repeatRate, Time::frameCount(), nextOrder_++, false});
    ++owner.pendingInvokes_;
}

void InvokeScheduler::Cancel(const Behaviour& owner) {
    for (Entry& entry : entries_) {
        if (entry.owner == &owner && !entry.cancelled) {
            entry.cancelled = true;
            --entry.owner->pendingInvokes_;
        }
    }
}

void InvokeScheduler::Cancel(const Behaviour& owner, std::string_view methodName) {
    for (Entry& entry : entries_) {
        if (entry.owner == &owner && !entry.cancelled && entry.method == methodName) {
            entry.cancelled = true;
            --entry.owner->pendingInvokes_;
        }
    }
}

bool InvokeScheduler::IsPending(const Behaviour& owner) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.owner == &owner && !e.cancelled; });
}

bool InvokeScheduler::IsPending(const Behaviour& owner, std::string_view methodName) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.owner == &owner && !e.cancelled && e.method == methodName; });
}

void InvokeScheduler::RunFramePass() {
    // A called method that gets back here returns at once instead of starting a nested pass.
    if (running_) return;
    running_ = true;
    const double now = Time::timeAsDouble() + 1e-7;  // the same slack as coroutine waits
    const int frame = Time::frameCount();
    // Calls may add or cancel invokes; entries added now wait for a later frame.
    for (;;) {
        // The due entry with the earliest time (then the earliest made) goes first.
        std::size_t pick = entries_.size();
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const Entry& e = entries_[i];
            if (e.cancelled || e.madeInFrame >= frame || e.dueTime > now) continue;
            if (pick == entries_.size() || e.dueTime < entries_[pick].dueTime ||
                (e.dueTime == entries_[pick].dueTime && e.order < entries_[pick].order)) {
                pick = i;
            }
        }
        if (pick == entries_.size()) break;
        Entry& entry = entries_[pick];
        Behaviour* owner = entry.owner;
        const std::string method = entry.method;
        // The entry is updated before the call, since the method may add invokes and so move
        // entries_. With dueTime 1.0, repeatRate 0.5 and now at 2.2, this frame makes the call due
        // at 1.0 and the next frame the one due at 1.5: late calls are caught up one per frame.
        if (entry.repeatRate > 0.0) {
            entry.dueTime += entry.repeatRate;
            entry.madeInFrame = frame;  // at most one call per frame
        } else {
            entry.cancelled = true;
            --owner->pendingInvokes_;
        }
        // The entry is already used up or rescheduled here, so skipping a marked owner cannot pick
        // it again in this pass.
        if (owner->IsMarkedForDestroy()) continue;
        if (const MethodInfo* info = owner->GetType().FindMethod(method)) {
            info->call(*owner, nullptr);
        } else {
            Log::Error("Invoke: method '" + method + "' is not registered", owner->name());
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
    running_ = false;
}

}  // namespace engine
