#pragma once
// The floor hatch to space. Every three to six knock-outs it warns (a light fading in one
// knock-out early, then a siren and six blinks), opens for ten seconds and pulls the boss's head
// toward it. A boss whose torso goes through is held below the floor and, once awake, ejected:
// shrunk, taken off the boss list and left as a lifeless figure drifting past the windows, while
// the next boss the player owns arrives.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"
#include "game/state/BossID.h"
#include "game/state/StageID.h"
#include "game/state/WeaponID.h"

namespace engine {
class Collider;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BodyPart;
class BossScript;

class SpaceshipHatchScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(SpaceshipHatchScript, engine::Behaviour)
public:
    engine::Ref<engine::Collider> hatchCollider, sideColliderA, sideColliderB;
    engine::Ref<engine::SpriteRenderer> openSprite1, warningSprite, openSprite2;
    engine::Ref<engine::GameObject> openSign;
    engine::Ref<engine::AudioSource> warningSiren, alarmSiren;
    engine::ResourceRef<engine::AudioClip> hatchSound;
    engine::Ref<engine::ParticleSystem> suctionParticles;
    engine::Ref<BossScript> bossInHatch;
    bool isOpen = false;
    bool bossEntered = false;
    int knockOutCount = 0;
    int knockOutsNeeded = 5;
    /// Seconds the hatch stays open, and its pull on the head (an acceleration toward the hatch).
    float openTime = 10.0f;
    float suction = 100.0f;
    /// How far the boss is drawn down through the hatch and held below the floor.
    float dropDepth = 3.0f;
    float ejectScale = 0.6f;

    static void Reflect(engine::TypeBuilder<SpaceshipHatchScript>& type);

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void bossDeathHandler(bool dramatic, BossID boss, WeaponID weapon, engine::Ref<BodyPart> part);
    void bossWakeUpHandler(BossID id);
    void stageChangedHandler(StageID stage);

    void OpenHatch();
    void CloseHatch();
    engine::Coroutine PrepareToOpenHatch();
    engine::Coroutine HatchOpened();
    engine::Coroutine autoCloseHatch();
    engine::Coroutine bossEnteredHatch();
    /// Ejects the boss in the hatch and brings the next one, at once.
    void spawnNewBoss();

    /// The boss that comes after EJECTED: the next owned one in id order (never the editor's),
    /// one round at most; none qualifying brings EJECTED's kind back.
    static BossID NextBossAfter(BossID ejected);

private:
    /// The boss whose torso went in, waiting to be ejected (one ejection each).
    engine::Ref<BossScript> enteringBoss;
    void Eject(BossScript& old);
    static void HoldBelow(BossScript& boss, const engine::Vector2& at);
};

}  // namespace game
