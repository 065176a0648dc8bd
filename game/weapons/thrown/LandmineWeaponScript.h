#pragma once
// The landmine: placed on the stage, it waits until a boss part touches it, clicks and goes off
// after its fuse. A mine dropped onto another locks onto it with a breakable joint; the joints of
// up to seven links are kept for every mine alike, and a whole tower of seven links that spans
// far enough completes the tower objective.
#include <array>
#include <vector>
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/GrenadeWeaponScript.h"

namespace game {

class LandmineWeaponScript : public GrenadeWeaponScript {
    BRAKKEL_COMPONENT(LandmineWeaponScript, GrenadeWeaponScript)
public:
    /// Mines the boss has set clicking since the start (for the run report).
    inline static int armedCount = 0;
    /// The most links the tower has held at once since the start (for the run report: the live
    /// count falls again as old mines go and links break).
    inline static int mostTowerLinks = 0;
    static constexpr int kTowerSlots = 7;
    static constexpr int kObjectiveTower = 55;
    static constexpr float kTowerSpan = 0.7f;
    /// A link needs the contact this close to both mines.
    static constexpr float kLinkReach = 0.2f;
    static constexpr float kLinkBreakForce = 20.0f;
    static constexpr float kLinkAnchorRise = 0.11f;

    engine::ResourceRef<engine::AudioClip> armSound;
    bool triggered = false;

    /// The tower's links, shared by every mine for the whole run; a broken or gone joint reads as
    /// an empty slot.
    static std::array<engine::Ref<engine::FixedJoint>, kTowerSlots>& Tower();

    static void Reflect(engine::TypeBuilder<LandmineWeaponScript>& type);

    void Start() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    engine::Coroutine WaitAndExplode(float seconds) override;
    /// A mine that holds a recorded tower link, or that a recorded link holds, is not the one a
    /// new mine over the cap evicts: the tower needs more mines than the cap.
    bool KeptAtCap() const override;

    static void addToTower(engine::FixedJoint* joint);
    /// Completes the tower objective when all slots hold and the tower spans far enough.
    static bool checkTowerComplete();

    void FixedUpdate() override;

private:
    /// A link made here and the collider of the mine it holds: the pair collides again once the
    /// link has gone.
    struct HeldPair {
        engine::Ref<engine::FixedJoint> joint;
        engine::Ref<engine::Collider> other;
    };
    std::vector<HeldPair> held_;

    void TryLink(const engine::Collision& contact);
};

}  // namespace game
