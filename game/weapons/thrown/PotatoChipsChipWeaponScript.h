#pragma once
// One potato chip shaken out of the bag: a living boss it reaches eats it (he chews and breaks
// out in zits, the crumbs fly); anything else sets it tumbling.
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"
#include "game/weapons/handheld/MeleeWeaponScript.h"

namespace game {

class PotatoChipsChipWeaponScript : public MeleeWeaponScript {
    BRAKKEL_COMPONENT(PotatoChipsChipWeaponScript, MeleeWeaponScript)
public:
    /// The chip's sprite is this prefix followed by 1 or 2.
    static constexpr std::string_view kSpritePrefix = "Chip";
    static constexpr int kChews = 3;
    /// Where the crumbs appear from the boss's head: at his mouth, in front of him.
    static constexpr engine::Vector3 kCrumbOffset{0.0f, -0.1f, -0.2f};

    engine::ResourceRef<engine::AudioClip> eatSound;
    /// Objective completed by the walking creature's fifth chip.
    static constexpr int kObjectiveCreatureChips = 72;
    static constexpr int kCreatureChipsForObjective = 5;

    /// Chips eaten by the boss since the start (for the run report).
    inline static int bossEatenCount = 0;
    /// Chips the walking creature has eaten since the start (never lowered).
    inline static int creatureEatenCount = 0;

    static void Reflect(engine::TypeBuilder<PotatoChipsChipWeaponScript>& type);

    void Start() override;
    void OnCollisionEnter(const engine::Collision& contact) override;

private:
    void EatenByBoss(const engine::Collision& contact);
    void EatenByCreature();
};

}  // namespace game
