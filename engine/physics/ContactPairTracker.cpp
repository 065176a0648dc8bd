/*
 * Merges the previous and the new pair list, both sorted and free of duplicates, in one linear
 * pass and then swaps them. Contains searches the same list by halving, so Update must leave it
 * sorted. Forget only erases, which keeps that order.
 */
#include "engine/physics/ContactPairTracker.h"

#include <algorithm>

namespace engine {

void ContactPairTracker::Update(const std::vector<ContactPairKey>& pairs, std::vector<Change>& changes) {
    next_.assign(pairs.begin(), pairs.end());
    if (!std::is_sorted(next_.begin(), next_.end())) std::sort(next_.begin(), next_.end());
    next_.erase(std::unique(next_.begin(), next_.end()), next_.end());
    changes.clear();
    auto before = current_.begin();
    auto now = next_.begin();
    while (before != current_.end() || now != next_.end()) {
        // A smaller old key cannot turn up later in next_, so it is lost: old {1,2}, {3,4} against
        // new {3,4} gives Exit, then Stay.
        if (now == next_.end() || (before != current_.end() && *before < *now)) {
            changes.push_back({*before++, ContactPhase::Exit});
        } else if (before == current_.end() || *now < *before) {
            changes.push_back({*now++, ContactPhase::Enter});
        } else {
            changes.push_back({*now++, ContactPhase::Stay});
            ++before;
        }
    }
    current_.swap(next_);
}

void ContactPairTracker::Forget(std::uint64_t id) {
    std::erase_if(current_, [id](const ContactPairKey& k) { return k.a == id || k.b == id; });
}

bool ContactPairTracker::Contains(const ContactPairKey& key) const {
    return std::binary_search(current_.begin(), current_.end(), key);
}

}  // namespace engine
