#pragma once
// The plank: hooks onto the boss's head or body when it touches them gently, and may carry the
// severed head away for a few seconds.
#include <string_view>
#include "game/weapons/handheld/MeleeWeaponScript.h"

namespace engine {
class HingeJoint;
}

namespace game {

class BossScript;

class PlankWeaponScript : public MeleeWeaponScript {
    BRAKKEL_COMPONENT(PlankWeaponScript, MeleeWeaponScript)
public:
    /// Only contacts on a collider of this name attach.
    static constexpr std::string_view kAttachingPartName = "Hook";
    static constexpr float kGentleSqrSpeed = 8.0f;
    static constexpr float kCarryBreakForce = 10000.0f;
    static constexpr float kCarryTime = 3.0f;
    static constexpr float kAttachAgainTime = 0.5f;
    static constexpr float kDepth = -0.49f;

    engine::ResourceRef<engine::AudioClip> attachSound;
    engine::Ref<BossScript> boss;
    bool isAttachBlocked = false;
    float attachBreakForce = 50.0f;

    static void Reflect(engine::TypeBuilder<PlankWeaponScript>& type);

    void Start() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    engine::Coroutine DropHead(engine::Ref<engine::HingeJoint> joint);
    engine::Coroutine CanAttachAgainSoon();
};

}  // namespace game
