#pragma once
// The classroom's trash can: a click on it (or on its lid lying aside) takes the lid off or puts
// it back. A boss thrown fast into the open can sticks in it head first, his head shrunk, turned
// upside down and welded to the can, his body pushed behind the can's front; he comes out when
// the weld breaks, at once when he is knocked out or the bonus slicing kill begins.
#include "engine/audio/AudioClip.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/StageObjectScript.h"
#include "game/state/BossID.h"

namespace engine {
class FixedJoint;
class Collider;
}  // namespace engine

namespace game {

class BossScript;

class HighSchoolCanScript : public StageObjectScript {
    BRAKKEL_COMPONENT(HighSchoolCanScript, StageObjectScript)
public:
    engine::ResourceRef<engine::AudioClip> clickSound;
    engine::Ref<engine::GameObject> closedCanPicture, lidPicture, canFront;
    engine::Ref<BossScript> boss;
    engine::Ref<engine::FixedJoint> weld;
    float weldBreakForce1 = 0.0f;
    float weldBreakForce2 = 0.0f;
    bool isStuck = false;
    bool isOpenCan = false;
    float headLift = 0.1f;
    float minEntrySpeedSqr = 10.0f;
    float depthShift = 0.38f;
    /// The boss welded in now (from the weld until he is out).
    engine::Ref<BossScript> stuckBoss;

    static void Reflect(engine::TypeBuilder<HighSchoolCanScript>& type);

    void Start() override;
    void Update() override;
    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;
    void OnTriggerStay(engine::Collider& other) override;
    virtual void clickCan();

    void AttachBossToCan();
    engine::Coroutine DelayDestroyJoint(float seconds);
    void SpawnBossHandler(BossID id);

private:
    void ReleaseBoss();
    /// Every part but the head moved DZ in depth, the torso's capsule against it.
    void ShiftBody(BossScript& target, float dz) const;
};

}  // namespace game
