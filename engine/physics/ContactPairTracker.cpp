#include "engine/physics/ContactPairTracker.h"

#include <algorithm>

namespace engine {

std::vector<ContactPairTracker::Change> ContactPairTracker::Update(const std::vector<ContactPairKey>& pairs) {
    std::vector<ContactPairKey> touching = pairs;
    std::sort(touching.begin(), touching.end());
    touching.erase(std::unique(touching.begin(), touching.end()), touching.end());
    std::vector<Change> changes;
    changes.reserve(touching.size() + current_.size());
    auto before = current_.begin();
    auto now = touching.begin();
    while (before != current_.end() || now != touching.end()) {
        if (now == touching.end() || (before != current_.end() && *before < *now)) {
            changes.push_back({*before++, ContactPhase::Exit});
        } else if (before == current_.end() || *now < *before) {
            changes.push_back({*now++, ContactPhase::Enter});
        } else {
            changes.push_back({*now++, ContactPhase::Stay});
            ++before;
        }
    }
    current_ = std::move(touching);
    return changes;
}

void ContactPairTracker::Forget(std::uint64_t id) {
    std::erase_if(current_, [id](const ContactPairKey& k) { return k.a == id || k.b == id; });
}

bool ContactPairTracker::Contains(const ContactPairKey& key) const {
    return std::binary_search(current_.begin(), current_.end(), key);
}

}  // namespace engine
