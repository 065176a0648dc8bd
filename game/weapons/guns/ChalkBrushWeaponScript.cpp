/*
 * Takes a brush from spawn to its one counted boss hit. Start shrinks it, lets it grow back and
 * keeps it unable to hit for the length of the manager's glide; ArmAfterGlide then turns on the
 * collider and canHit together. From there both collision callbacks feed BrushHit, which isDone
 * shuts after the boss or the floor has been touched.
 */
#include "game/weapons/guns/ChalkBrushWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/guns/ChalkBrushWeaponManager.h"

namespace game {

using engine::Vector3;

void ChalkBrushWeaponScript::Start() {
    CleanWound();
    PlayClipSet(spawnSound, transform().position());
    // The full scale has to be read before the shrink, as it is the target the brush grows back
    // to.
    initialScale = transform().localScale();
    transform().SetLocalScale(initialScale * spawnScaleFactor);
    OrloTool::ScaleTo(gameObject(), initialScale, ChalkBrushWeaponManager::kGlideTime);
    canHit = false;
    isDone = false;
    if (auto* collider = GetComponent<engine::Collider>()) collider->enabled = false;
    StartCoroutine(ArmAfterGlide(ChalkBrushWeaponManager::kGlideTime));
    dropOff_ = StartCoroutine(DelayDropOff(dropOffDelay));
}

engine::Coroutine ChalkBrushWeaponScript::ArmAfterGlide(float delay) {
    co_await engine::WaitForSeconds(delay);
    PlayClipSet(wallHitSound, transform().position());
    if (auto* collider = GetComponent<engine::Collider>()) collider->enabled = true;
    canHit = true;
    if (armEffectPrefab) {
        PlayScene::InstantiateManaged(armEffectPrefab.Get(), transform().position(), engine::Quaternion::identity);
    }
    if (auto* body = GetComponent<engine::Rigidbody>()) ArmPush(*body, spinBoost, bounceForce);
}

// Stay callbacks repeat while a contact lasts, so isDone is what keeps one touch from dealing
// damage again and again. A wall leaves isDone unset, and a brush that bounces off it can still
// hit the boss.
void ChalkBrushWeaponScript::BrushHit(const engine::Collision& contact) {
    if (!canHit || isDone) return;
    engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr) return;
    if (other->name() == BodyPart::kFloorName) isDone = true;
    if (!other->CompareTag(OrloConst::bossTag)) return;
    isDone = true;
    // A contact without points falls back to the brush's own position.
    const Vector3 point = contact.contacts.empty() ? transform().position() : contact.contacts[0].point;
    if (leaveSplat && splatPrefab) {
        if (engine::GameObject* splat = engine::Object::Instantiate(splatPrefab.Get())) {
            // The small shift in z keeps the mark out of the plane of the contact: a point at z 2
            // puts it at 1.9999.
            splat->transform().SetPosition({point.x, point.y, point.z - kSplatLift});
            splat->transform().SetParent(&other->transform(), true);
        }
    }
    DoExplosion(point);
    SendBossDamage(contact);
    if (GameModel* model = GameModel::instance.Get()) {
        model->objectives.CompleteObjectiveIfShowing(static_cast<ObjectiveID>(kBrushObjective));
    }
}

void ChalkBrushWeaponScript::OnCollisionEnter(const engine::Collision& contact) { BrushHit(contact); }

void ChalkBrushWeaponScript::OnCollisionStay(const engine::Collision& contact) { BrushHit(contact); }

}  // namespace game
