/*
 * Decides on contact whether the portal settles on a wall or vanishes. Both ways turn the box into
 * a trigger, so the portal no longer pushes against what it touches.
 */
#include "game/weapons/guns/PortalCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/guns/PortalWeaponScript.h"

namespace game {

void PortalCollider::Reflect(engine::TypeBuilder<PortalCollider>& type) { type.Field("portal", &PortalCollider::portal); }

void PortalCollider::OnCollisionEnter(const engine::Collision& contact) {
    PortalWeaponScript* own = portal.Get();
    // A portal that has landed or is busy ignores further contacts, so its fate is not decided
    // twice.
    if (own == nullptr || own->Landed() || own->busy) return;
    auto* box = GetComponent<engine::BoxCollider>();
    const engine::GameObject* other = contact.gameObject.Get();
    const auto* wall = other != nullptr ? other->GetComponent<engine::BoxCollider>() : nullptr;
    if (other != nullptr && other->CompareTag(OrloConst::wallTag) && wall != nullptr) {
        const PortalWeaponScript* near = own->GetOtherPortal();
        // Measured between the two portals' positions before this one is lined up with the wall.
        // Without another portal, no wall is too close.
        const bool tooClose =
            near != nullptr && (near->transform().position() - own->transform().position()).magnitude() < kTooClose;
        if (!tooClose) {
            own->LineUpWithWall(wall->size, other->transform().position());
            // Kinematic keeps forces and gravity from moving the portal off the wall.
            if (auto* body = GetComponent<engine::Rigidbody>()) body->isKinematic = true;
            if (box != nullptr) box->isTrigger = true;
            return;
        }
    }
    if (box != nullptr) box->isTrigger = true;
    own->BeforeDestroy();
}

}  // namespace game
