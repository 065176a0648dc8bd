#pragma once
// The candy shop's weapons play their break and burst effects from a child object that removes
// itself: it is detached from the weapon that goes, its removal timer switched on, and it plays.
namespace engine {
class ParticleSystem;
}

namespace game::candy {

/// Seconds a burst lives once played.
inline constexpr float kEffectLife = 1.5f;

/// Detaches EFFECT's object, starts its removal (an AutoDestroyObject, added when it has none) and
/// plays it; nothing for null.
void PlayDetached(engine::ParticleSystem* effect);

}  // namespace game::candy
