/*
 * Hands out slots from a last-in, first-out free list threaded through nextFree, with UINT32_MAX
 * as its end, and grows the table when that list is empty.
 */
#include "engine/core/ObjectRegistry.h"

namespace engine {

ObjectId ObjectRegistry::Add(Object* object) {
    std::uint32_t index = 0;
    if (firstFree_ != UINT32_MAX) {
        index = firstFree_;
        firstFree_ = slots_[index].nextFree;
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back(Slot{});
    }
    Slot& slot = slots_[index];
    slot.object = object;
    slot.nextFree = UINT32_MAX;
    ++live_;
    return {index, slot.generation};
}

void ObjectRegistry::Remove(ObjectId id) {
    if (id.index >= slots_.size()) return;
    Slot& slot = slots_[id.index];
    if (slot.generation != id.generation || slot.object == nullptr) return;
    slot.object = nullptr;
    // Freeing the id {0, 1} leaves generation 2, so the slot's next occupant gets {0, 2}.
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;  // 0 means "none"
    slot.nextFree = firstFree_;
    firstFree_ = id.index;
    --live_;
}

}  // namespace engine
