#pragma once
// A multicast event (the game's delegates and events).
//
//   Event<BossID, bool> onBossDeath;
//   onBossDeath.Subscribe(this, &Narrator::HandleBossDeath);    // ends with this object
//   onBossDeath.Unsubscribe(this, &Narrator::HandleBossDeath);
//   auto token = onBossDeath.Subscribe([](BossID, bool) { ... });
//   if (onBossDeath.HasListeners()) onBossDeath.Invoke(BossID::Zombie, true);
//
// Raising calls the handlers subscribed when the raise began, in subscription order; handlers
// may subscribe and unsubscribe (themselves or others) while it runs: a handler added during a
// raise is first called by the next raise, and a handler removed during a raise is not called
// afterwards in it. A subscription bound to a scene object or component ends with that
// object's destruction, so a forgotten unsubscribe never calls a destroyed object.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {

/// Identifies a plain subscription for Unsubscribe; 0 is never issued.
using EventToken = std::uint64_t;

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// A plain handler, removed with Unsubscribe(token).
    EventToken Subscribe(Handler handler) { return Add(Entry{std::move(handler), {}, false, nullptr, {}, 0}); }
    /// A handler that ends with owner's destruction (or with Unsubscribe(token)).
    EventToken Subscribe(const Object& owner, Handler handler) {
        return Add(Entry{std::move(handler), owner.instanceId(), true, nullptr, {}, 0});
    }
    /// subscriber->method. For a scene object or component the subscription ends with its
    /// destruction; any other subscriber must unsubscribe before it dies.
    template <typename C, typename B>
        requires std::is_base_of_v<B, C>
    EventToken Subscribe(C* subscriber, void (B::*method)(Args...)) {
        if (subscriber == nullptr) return 0;
        Entry entry{[subscriber, method](Args... args) { (subscriber->*method)(args...); }, {}, false,
                    static_cast<const void*>(subscriber), {}, sizeof(method)};
        std::memcpy(entry.methodBytes, &method, sizeof(method));
        if constexpr (std::is_base_of_v<Object, C>) {
            entry.owner = static_cast<const Object*>(subscriber)->instanceId();
            entry.bound = true;
        }
        return Add(std::move(entry));
    }
    /// A free function, removed with Unsubscribe(function).
    template <typename F>
        requires std::is_same_v<F, void (*)(Args...)>
    EventToken Subscribe(F function) {
        if (function == nullptr) return 0;
        Entry entry{function, {}, false, nullptr, {}, sizeof(function)};
        std::memcpy(entry.methodBytes, &function, sizeof(function));
        return Add(std::move(entry));
    }

    void Unsubscribe(EventToken token) {
        RemoveLast([token](const Entry& e) { return e.token == token; });
    }
    /// Removes the latest matching subscription (one per call, as subscribing twice adds twice).
    template <typename C, typename B>
        requires std::is_base_of_v<B, C>
    void Unsubscribe(C* subscriber, void (B::*method)(Args...)) {
        const void* target = static_cast<const void*>(subscriber);
        RemoveLast([&](const Entry& e) {
            return e.target == target && e.methodSize == sizeof(method) &&
                   std::memcmp(e.methodBytes, &method, sizeof(method)) == 0;
        });
    }
    template <typename F>
        requires std::is_same_v<F, void (*)(Args...)>
    void Unsubscribe(F function) {
        RemoveLast([&function](const Entry& e) {
            return e.target == nullptr && e.methodSize == sizeof(function) &&
                   std::memcmp(e.methodBytes, &function, sizeof(function)) == 0;
        });
    }

    /// Someone listens (subscriptions of destroyed objects do not count).
    bool HasListeners() const {
        for (const Entry& entry : *entries_) {
            if (Live(entry)) return true;
        }
        return false;
    }
    std::size_t ListenerCount() const {
        std::size_t count = 0;
        for (const Entry& entry : *entries_) count += Live(entry) ? 1 : 0;
        return count;
    }

    /// Calls every live handler subscribed when the raise began.
    void Invoke(Args... args) {
        const std::shared_ptr<List> snapshot = entries_;
        ++raising_;
        for (const Entry& entry : *snapshot) {
            if (!Live(entry) || Removed(entry.token)) continue;
            entry.handler(args...);
        }
        --raising_;
        if (raising_ == 0) {
            removedDuringRaise_.clear();
            Prune();
        }
    }
    void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

    /// Drops every subscription.
    void Clear() {
        for (const Entry& entry : *entries_) MarkRemoved(entry.token);
        entries_ = std::make_shared<List>();
    }
    /// Appends other's subscriptions (the game hands a listener list over this way).
    void AppendFrom(const Event& other) {
        Writable();
        for (const Entry& entry : *other.entries_) {
            if (!Live(entry)) continue;
            Entry copy = entry;
            copy.token = nextToken_++;
            entries_->push_back(std::move(copy));
        }
    }

private:
    struct Entry {
        Handler handler;
        ObjectId owner;
        bool bound;
        const void* target;
        unsigned char methodBytes[2 * sizeof(void*)];
        std::size_t methodSize;
        EventToken token = 0;
    };
    using List = std::vector<Entry>;

    static bool Live(const Entry& entry) { return !entry.bound || ObjectRegistry::Resolve(entry.owner) != nullptr; }

    EventToken Add(Entry entry) {
        Writable();
        entry.token = nextToken_++;
        const EventToken token = entry.token;
        entries_->push_back(std::move(entry));
        return token;
    }
    template <typename Match>
    void RemoveLast(Match match) {
        for (std::size_t i = entries_->size(); i-- > 0;) {
            if (match((*entries_)[i])) {
                MarkRemoved((*entries_)[i].token);
                Writable();
                entries_->erase(entries_->begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }
    // A raise in progress holds the list; copy it before changing it.
    void Writable() {
        if (entries_.use_count() > 1) entries_ = std::make_shared<List>(*entries_);
    }
    void MarkRemoved(EventToken token) {
        if (raising_ > 0) removedDuringRaise_.push_back(token);
    }
    bool Removed(EventToken token) const {
        for (EventToken removed : removedDuringRaise_) {
            if (removed == token) return true;
        }
        return false;
    }
    void Prune() {
        bool anyDead = false;
        for (const Entry& entry : *entries_) anyDead = anyDead || !Live(entry);
        if (!anyDead) return;
        Writable();
        std::erase_if(*entries_, [](const Entry& e) { return !Live(e); });
    }

    std::shared_ptr<List> entries_ = std::make_shared<List>();
    std::vector<EventToken> removedDuringRaise_;
    int raising_ = 0;
    EventToken nextToken_ = 1;
};

}  // namespace engine
