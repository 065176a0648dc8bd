#pragma once
// Turns the set of touching pairs seen after each step into enter / stay / exit phases by
// comparing it with the previous step's set.

#include <cstdint>
#include <vector>

namespace engine {

enum class ContactPhase : std::uint8_t { Enter, Stay, Exit };

/// An unordered pair of ids, stored with the smaller first.
struct ContactPairKey {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    static ContactPairKey Of(std::uint64_t x, std::uint64_t y) { return x < y ? ContactPairKey{x, y} : ContactPairKey{y, x}; }
    friend bool operator==(const ContactPairKey&, const ContactPairKey&) = default;
    friend auto operator<=>(const ContactPairKey&, const ContactPairKey&) = default;
};

class ContactPairTracker {
public:
    struct Change {
        ContactPairKey key;
        ContactPhase phase;
    };

    /// Replaces the current set with `touching` (any order, duplicates allowed) and puts every
    /// pair's phase into `changes`, sorted by key: Enter for new pairs, Stay for kept ones, Exit
    /// for lost ones. Both vectors keep their storage from step to step.
    void Update(const std::vector<ContactPairKey>& touching, std::vector<Change>& changes);
    /// Drops every pair that involves id without an exit, so the next touch is a fresh enter.
    void Forget(std::uint64_t id);
    bool Contains(const ContactPairKey& key) const;
    void Clear() { current_.clear(); }

private:
    std::vector<ContactPairKey> current_;  // sorted, unique
    std::vector<ContactPairKey> next_;     // the set being built
};

}  // namespace engine
