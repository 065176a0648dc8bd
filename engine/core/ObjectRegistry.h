#pragma once
// The slot table behind every handle. Each live Object holds one slot; freeing the slot bumps
// its generation, so every handle to the old occupant reads as null from then on. Slots are
// reused, generations are not (until they wrap after 2^32 reuses of one slot).
// Main thread only.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/ObjectId.h"

namespace engine {

class Object;

class ObjectRegistry {
public:
    /// Gives object a slot; called by Object's constructor.
    static ObjectId Add(Object* object);
    /// Frees the slot; every handle to it reads null afterwards. Called by Object's destructor.
    static void Remove(ObjectId id);
    /// The object in the slot when the generation still matches, otherwise nullptr.
    static Object* Resolve(ObjectId id) noexcept {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    /// Objects (scene objects and components, prefabs included) that hold a slot now.
    static std::size_t LiveCount() { return live_; }

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
        std::uint32_t nextFree = 0;
    };
    inline static std::vector<Slot> slots_{};
    inline static std::uint32_t firstFree_ = UINT32_MAX;
    inline static std::size_t live_ = 0;
};

}  // namespace engine
