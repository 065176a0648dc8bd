#pragma once
// A portal: it flies as a bullet, grows to full size and lands on the first wall, floor or roof
// it strikes, taking the next of the two shared slots (the portal there goes). A boss part that
// enters one of two landed portals is hurt and sent out of the other, his speed turned from the
// entry's face to the exit's.
#include <array>
#include "engine/base/Vector2.h"
#include "game/weapons/guns/GunWeaponScript.h"

namespace engine {
class Collider;
}

namespace game {

class BossScript;

class PortalWeaponScript : public GunWeaponScript {
    BRAKKEL_COMPONENT(PortalWeaponScript, GunWeaponScript)
public:
    /// The two landed portals, shared by all, and the slot filled last.
    inline static std::array<engine::Ref<PortalWeaponScript>, 2> portals{};
    inline static int lastSlot = 0;

    engine::Ref<BossScript> boss;
    engine::Ref<engine::Transform> exitPoint;
    engine::Ref<engine::GameObject> horizontalEffectPrefab, verticalEffectPrefab;
    engine::ResourceRef<engine::AudioClip> portalSound;
    engine::Ref<engine::GameObject> horizontalVisual, verticalVisual;
    bool busy = false;
    /// The slot the portal holds; -1 while it flies (a slot is taken on landing).
    int slot = -1;
    engine::Vector2 exitPosition;
    engine::Vector3 savedVelocity;
    bool onSideWall = false;

    static void Reflect(engine::TypeBuilder<PortalWeaponScript>& type);

    void Start() override;
    void Update() override {}
    void OnTriggerEnter(engine::Collider& other) override;

    void GoInToPortal();
    void ComeOutOfPortal();
    void BeforeDestroy();
    /// The landed portal this one leads to (for a flying one, the portal that stays when it lands).
    PortalWeaponScript* GetOtherPortal() const;
    void LineUpWithWall(const engine::Vector3& wallSize, const engine::Vector3& wallPosition);
    void PlayPortalPS();
    bool Landed() const { return slot >= 0; }

    /// The exit velocity for an entry portal at angle A and an exit at angle B (degrees).
    static engine::Vector3 TurnVelocity(float a, float b, const engine::Vector3& v);

    engine::Coroutine GoInToEnum();
    engine::Coroutine ComeOutOfEnum();
    engine::Coroutine DestroyEnum();
    engine::Coroutine SizeToOne();
    engine::Coroutine SizeToZero();

private:
    engine::CoroutineHandle growing_;
    bool shrinking_ = false;
};

}  // namespace game
