/*
 * Drops an arrow from the stage roof and fixes it to what it hits. Start places it and sets its
 * fall; OnCollisionEnter decides by tag and flags whether it sticks, and SettleAtContact then
 * attaches it. Hits on walls may also swap its image, so that a volley does not look uniform.
 */
#include "game/weapons/guns/RainArrowsWeaponScript.h"

#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/guns/LauncherRunStats.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

void RainArrowsWeaponScript::Start() {
    ArrowWeaponScript::Start();
    DropFromRoof();
}

void RainArrowsWeaponScript::DropFromRoof() {
    Vector3 at = transform().position();
    // Spreads arrows aimed at the same point a little to either side. Without a scene the height
    // is left as it was.
    at.x += engine::Random::Range(-kSpawnJitter, kSpawnJitter);
    if (const PlayScene* scene = PlayScene::instance.Get()) at.y = scene->getStageRoofY();
    transform().SetPosition(at);
    transform().SetRotation(engine::Quaternion::identity);
    for (engine::Transform* child : transform().children()) {
        // The root stays unrotated; only the children are tipped, each with its own random turn.
        OrloTool::RotateTo(child->gameObject(), {-90.0f, static_cast<float>(engine::Random::Range(-90, 90)), 0.0f}, 0.0f);
    }
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetVelocity({0.0f, -kFallSpeed, 0.0f});
}

void RainArrowsWeaponScript::SettleAtContact(const engine::Collision& contact) {
    GameObject* other = contact.gameObject.Get();
    if (other == nullptr) return;
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->isKinematic = true;
        Destroy(body);
    }
    transform().SetParent(&other->transform(), true);
    // Uses the last contact point, or the arrow's own position when the contact lists none.
    Vector3 at = contact.contacts.empty() ? transform().position() : contact.contacts.back().point;
    // On walls the height varies at random, so neighbouring arrows do not line up.
    if (other->CompareTag(OrloConst::wallTag)) at.y += engine::Random::Range(0.05f, 0.14f);
    at.z += kStuckDepth;
    transform().SetPosition(at);
    // Restores launchRotation, undoing any tilt the impact gave.
    transform().SetRotation(launchRotation);
    if (disableColliderOnStick) {
        if (auto* collider = GetComponent<engine::Collider>()) collider->enabled = false;
    }
}

void RainArrowsWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    GameObject* other = contact.gameObject.Get();
    if (other == nullptr || isDestroyed) return;
    // Kept from before the branches, so that arrowsStuck rises once per arrow and not on later
    // contacts.
    const bool wasStuck = isStuck;
    if (other->CompareTag(OrloConst::bossTag)) {
        if (!isStuck && stickToBoss) {
            // Both flags are set before the base handler runs, so it already sees the arrow as
            // stuck.
            isStuck = true;
            isStuckToBoss = true;
            ArrowWeaponScript::OnCollisionEnter(contact);
            Vector3 at = transform().position();
            at.z += 0.1f;
            transform().SetPosition(at);
        }
    } else if (!isStuck && stickToOther && canCollide) {
        isStuck = true;
        // A set of one clip is passed, so the first wall sound is the one used, whatever else the
        // list holds.
        if (!wallHitSound.empty()) PlayClipSet({wallHitSound.front()}, transform().position());
    }
    if (isStuck && !wasStuck) LauncherRunStats::arrowsStuck += 1;
    if (isStuck) SettleAtContact(contact);
    if (destroyAfterHit) DestroyWeapon();
    if (!other->CompareTag(OrloConst::wallTag) || alternateSpriteNames.empty()) return;
    // About 70% of wall hits take the first image. The rest take the second if there is one, half
    // of them mirrored by a negative x scale, which makes about 15% of all; with a single name
    // they keep their image.
    if (engine::Random::value() > 0.3f) {
        OrloTool::SwitchImageTo(gameObject(), alternateSpriteNames[0]);
    } else if (alternateSpriteNames.size() > 1) {
        OrloTool::SwitchImageTo(gameObject(), alternateSpriteNames[1]);
        if (engine::Random::value() > 0.5f) {
            const Vector3 scale = transform().localScale();
            transform().SetLocalScale({-scale.x, scale.y, scale.z});
        }
    }
}

}  // namespace game
