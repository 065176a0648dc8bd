#pragma once
// Which per-frame hooks a component class overrides. Only components that override a hook are
// put on that hook's tick list, so thousands of idle components cost nothing per frame.

#include <cstdint>

namespace engine {

enum TickFlag : std::uint8_t {
    kTickUpdate = 1 << 0,
    kTickFixedUpdate = 1 << 1,
    kTickLateUpdate = 1 << 2,
};

}  // namespace engine

/// The tick mask of class C, computed where the class's own members are accessible: the type
/// of &C::Update names the class that last declared Update, so it is Component's exactly when
/// no class between them overrides it.
#define BRAKKEL_TICK_MASK_OF_(C)                                                                     \
    static_cast<std::uint8_t>(                                                                       \
        (std::is_same_v<decltype(&C::Update), void (::engine::Component::*)()> ? 0 : ::engine::kTickUpdate) | \
        (std::is_same_v<decltype(&C::FixedUpdate), void (::engine::Component::*)()> ? 0                \
                                                                                   : ::engine::kTickFixedUpdate) | \
        (std::is_same_v<decltype(&C::LateUpdate), void (::engine::Component::*)()> ? 0                 \
                                                                                  : ::engine::kTickLateUpdate))
