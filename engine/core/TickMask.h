#pragma once
// Which per-frame hooks and contact callbacks a component class overrides. Only components that
// override a hook are put on that hook's tick list, so thousands of idle components cost nothing
// per frame; the physics step likewise calls a contact callback only on components that override
// it (a stay is raised every step for every touching pair, and calling the empty default on every
// renderer and script of both objects was most of the cost of delivering contacts).

#include <cstdint>

namespace engine {

enum TickFlag : std::uint8_t {
    kTickUpdate = 1 << 0,
    kTickFixedUpdate = 1 << 1,
    kTickLateUpdate = 1 << 2,
    kHearsCollision = 1 << 3,      // OnCollisionEnter or OnCollisionExit
    kHearsCollisionStay = 1 << 4,  // OnCollisionStay
    kHearsTrigger = 1 << 5,        // OnTriggerEnter or OnTriggerExit
    kHearsTriggerStay = 1 << 6,    // OnTriggerStay
    kTickFrameHooks = kTickUpdate | kTickFixedUpdate | kTickLateUpdate,
    kHearsContacts = kHearsCollision | kHearsCollisionStay | kHearsTrigger | kHearsTriggerStay,
};

}  // namespace engine

// Whether class C overrides hook NAME: the type of &C::NAME names the class that last declared
// it, so it is Component's (of type PMF) exactly when no class between them overrides it. Used
// where the class's own members are accessible.
#define BRAKKEL_OVERRIDES_(C, NAME, PMF) (!std::is_same_v<decltype(&C::NAME), PMF>)
#define BRAKKEL_FRAME_PMF_ void (::engine::Component::*)()
#define BRAKKEL_COLLISION_PMF_ void (::engine::Component::*)(const ::engine::Collision&)
#define BRAKKEL_TRIGGER_PMF_ void (::engine::Component::*)(::engine::Collider&)

/// The frame hooks class C overrides.
#define BRAKKEL_FRAME_HOOKS_OF_(C)                                                                        \
    static_cast<std::uint8_t>((BRAKKEL_OVERRIDES_(C, Update, BRAKKEL_FRAME_PMF_) ? ::engine::kTickUpdate : 0) | \
                              (BRAKKEL_OVERRIDES_(C, FixedUpdate, BRAKKEL_FRAME_PMF_) ? ::engine::kTickFixedUpdate : 0) | \
                              (BRAKKEL_OVERRIDES_(C, LateUpdate, BRAKKEL_FRAME_PMF_) ? ::engine::kTickLateUpdate : 0))

/// The contact callbacks class C overrides.
#define BRAKKEL_CONTACT_HOOKS_OF_(C)                                                                      \
    static_cast<std::uint8_t>(                                                                            \
        (BRAKKEL_OVERRIDES_(C, OnCollisionEnter, BRAKKEL_COLLISION_PMF_) ||                               \
                 BRAKKEL_OVERRIDES_(C, OnCollisionExit, BRAKKEL_COLLISION_PMF_)                           \
             ? ::engine::kHearsCollision                                                                  \
             : 0) |                                                                                       \
        (BRAKKEL_OVERRIDES_(C, OnCollisionStay, BRAKKEL_COLLISION_PMF_) ? ::engine::kHearsCollisionStay : 0) | \
        (BRAKKEL_OVERRIDES_(C, OnTriggerEnter, BRAKKEL_TRIGGER_PMF_) ||                                   \
                 BRAKKEL_OVERRIDES_(C, OnTriggerExit, BRAKKEL_TRIGGER_PMF_)                               \
             ? ::engine::kHearsTrigger                                                                    \
             : 0) |                                                                                       \
        (BRAKKEL_OVERRIDES_(C, OnTriggerStay, BRAKKEL_TRIGGER_PMF_) ? ::engine::kHearsTriggerStay : 0))

/// The tick mask of class C: its frame hooks and contact callbacks.
#define BRAKKEL_TICK_MASK_OF_(C) static_cast<std::uint8_t>(BRAKKEL_FRAME_HOOKS_OF_(C) | BRAKKEL_CONTACT_HOOKS_OF_(C))
