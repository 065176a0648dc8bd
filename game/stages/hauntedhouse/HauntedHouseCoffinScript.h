#pragma once
// The upright coffin: a tap opens its door. A dragged boss part held inside the open coffin for a
// second shrinks the boss into it; the door shuts, the coffin shakes and smokes while he cries,
// and he comes out a monster (objective 40 when he was knocked out then). A dragged Quibbs held
// in it goes through the same and comes out twice his size (objective 54, at the start).
#include <string_view>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "game/boss/BossScript.h"
#include "game/play/StageObjectScript.h"
#include "game/stages/StageKit.h"

namespace engine {
class Collider;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class HauntedHouseCoffinScript : public StageObjectScript {
    BRAKKEL_COMPONENT(HauntedHouseCoffinScript, StageObjectScript)
public:
    /// The layer a tapped coffin moves to: in front, still picked by touches (10 is the
    /// unpickable one) and meeting dragged boss parts and weapons as the default layer does.
    static constexpr int kFrontLayer = 11;
    /// The name its work is counted under in the run report, whatever the object is called.
    static constexpr std::string_view kPropName = "Coffin";
    static constexpr int kCreatureWeapon = 95;
    static constexpr int kMonsterObjective = 40;
    static constexpr int kCreatureObjective = 54;
    static constexpr float kInsideScale = 0.65f;
    static constexpr float kCreatureOutScale = 2.0f;
    /// How far to the left a transformed boss or creature is set down outside the coffin.
    static constexpr float kStepOut = 0.4f;
    /// Fifty steps of 0.02 s sum a hair short of one second.
    static constexpr float kHoldSlack = 1e-4f;
    static inline const engine::Vector3 kDoorRest{0.0f, 0.0f, -0.01f};
    static inline const engine::Vector3 kDoorFront{0.0f, 0.0f, -0.3f};

    /// The door (with an AutoShakeScript that shakes it during a transformation).
    engine::Ref<engine::GameObject> door;
    engine::Ref<engine::GameObject> insidePoint;
    /// The creature being transformed.
    engine::Ref<engine::GameObject> creature;
    stages::Clip doorSound;
    stages::Clip shakeSound;
    stages::Clip doneSound;
    engine::Ref<engine::GameObject> monsterPrefab;
    engine::Ref<engine::GameObject> coffinParticles;
    /// The door stands open (set the given time after the opening starts).
    bool isOpen = false;
    float stayTimeNeeded = 1.0f;
    float stayTimer = 0.0f;
    bool bossWasKnockedOut = false;
    /// A transformation's five waits each last a third of it.
    float monsterizeTime = 1.0f;
    bool isBusy = false;

    static void Reflect(engine::TypeBuilder<HauntedHouseCoffinScript>& type);

    void Start() override;
    void OnDestroy() override;
    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// Sets the layer of OBJECT and all below it.
    static void SetLayers(engine::GameObject& object, int layer);
    void OpenCoffin(float t);
    void CloseCoffin(float t);
    /// The door has been sent open (it may still be swinging; isOpen follows when it is done).
    bool IsDoorOpening() const { return doorOpen_; }

    // --- virtual operations, in slot order ----------------------------------------------------
    virtual void EndSpikieMonsterization();
    virtual void EndBossMonsterization();
    virtual void StartSpikieMonsterize();
    virtual void StartBossMonsterize();

    engine::Coroutine OpenCoffinTrueSoon(float t);
    engine::Coroutine MonsterizeBoss(float t);
    engine::Coroutine MonsterizeSpikie(float t);

private:
    void SetSmoke(bool on);
    void SetShaking(bool on);
    bool AddHeldTime();
    void ShakeCry(BossScript* boss);
    engine::Vector3 InsidePosition() const;
    /// The door's swing has been started open and not yet closed again.
    bool doorOpen_ = false;
    engine::CoroutineHandle openSoon_;
    /// The boss in the coffin now (null once he is out).
    engine::Ref<BossScript> boxedBoss_;
    /// The creature is in the coffin now.
    bool creatureInside_ = false;
};

}  // namespace game
