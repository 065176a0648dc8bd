#pragma once
// A frog flung from the jar: it sticks flat to the floor or the wall where it lands, or to the
// boss's torso, hurting him (and now and then he is surprised, or eats it). Twenty frogs alive at
// once complete an objective, and so does a knock-out within 0.3 s of a frog's throw.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/WeaponScript.h"
#include "game/state/BossID.h"
#include "game/state/WeaponID.h"

namespace game {

class BodyPart;

class HighSchoolFrogScript : public WeaponScript {
    BRAKKEL_COMPONENT(HighSchoolFrogScript, WeaponScript)
public:
    static constexpr int kFrogsForObjective = 20;
    static constexpr float kQuickKnockOut = 0.3f;

    engine::ResourceRef<engine::AudioClip> splatSound;
    std::string wallSprite, floorSprite;
    bool isStuck = false;
    float floorLevel = -0.85f;
    float spawnTime = 0.0f;
    /// Frogs between their start and their destruction, however they go.
    inline static int liveFrogCount = 0;

    static void Reflect(engine::TypeBuilder<HighSchoolFrogScript>& type);

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;

    void SetUpTheStuckFrog(const std::string& sprite);
    engine::Coroutine DelayHitTheWall(float seconds);
    engine::Coroutine TauntAfterEat();
    void bossDeathHandler(bool, BossID, WeaponID, engine::Ref<BodyPart>);

private:
    /// Counted in liveFrogCount and listening to knock-outs (once, from Start to OnDestroy).
    bool isCounted_ = false;
};

}  // namespace game
