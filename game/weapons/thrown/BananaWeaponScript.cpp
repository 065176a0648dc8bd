/*
 * Resolves a thrown banana's first hard hit. Start prepares two hidden peel pieces; the hit may
 * show one of them, leave the banana hanging from the boss, or let it fall through the stage.
 * OnCollisionEnter tells these apart afterwards by which piece is active and by isHanging, so
 * HitBoss and ShowPiece must run before that test. Every ending passes through DestroyWeapon,
 * which frees the shared hanging flag and removes unused pieces.
 */
#include "game/weapons/thrown/BananaWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/thrown/BananaWeaponManager.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr auto kSurprisedFace = static_cast<BossExpression>(3);
constexpr auto kSurprisedSound = static_cast<BossSound>(12);
}  // namespace

void BananaWeaponScript::Reflect(engine::TypeBuilder<BananaWeaponScript>& type) {
    type.Field("bossHitPiecePrefab", &BananaWeaponScript::bossHitPiecePrefab)
        .Field("wallHitPiecePrefab", &BananaWeaponScript::wallHitPiecePrefab)
        .Field("hangSpriteName", &BananaWeaponScript::hangSpriteName)
        .Field("effectPrefabs", &BananaWeaponScript::effectPrefabs)
        .Field("minImpactSqrSpeed", &BananaWeaponScript::minImpactSqrSpeed)
        .Field("splitChance", &BananaWeaponScript::splitChance);
}

void BananaWeaponScript::Start() {
    WeaponScript::Start();
    bossHitPiece = MakeHiddenPiece(bossHitPiecePrefab.Get());
    wallHitPiece = MakeHiddenPiece(wallHitPiecePrefab.Get());
}

GameObject* BananaWeaponScript::MakeHiddenPiece(GameObject* prefab) {
    if (prefab == nullptr) return nullptr;
    GameObject* piece = WeaponManagerHandler::InstantiateWeapon(prefab, false);
    // Kept inactive until ShowPiece; being inactive is also how DestroyWeapon recognises a piece
    // that was not used.
    if (piece != nullptr) piece->SetActive(false);
    return piece;
}

void BananaWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    // Compares squared speeds, so a threshold of 4 means a speed of 2. A softer touch leaves
    // hasHit clear, and a later hard hit still counts.
    if (hasHit || contact.relativeVelocity.sqrMagnitude() < minImpactSqrSpeed) return;
    hasHit = true;
    GameObject* other = contact.gameObject.Get();
    if (other != nullptr && other->CompareTag(OrloConst::bossTag)) HitBoss(contact);
    if (other != nullptr && other->CompareTag(OrloConst::wallTag)) ShowPiece(wallHitPiece.Get());
    DoExplosion(effectPrefabs[static_cast<std::size_t>(weaponLevelInInt())].Get(), explosionForce, explosionTorque,
                explosionRadius, explosionUpwardsModifier, transform().position());
    const bool pieceShown = (bossHitPiece && bossHitPiece->activeSelf()) || (wallHitPiece && wallHitPiece->activeSelf());
    if (pieceShown) {
        DestroyWeapon();
    } else if (!isHanging) {
        // Nothing caught it: it drops through the stage.
        if (auto* collider = GetComponent<engine::Collider>()) Destroy(collider);
        StartCoroutine(DelayDestroy(kFallSeconds));
    }
}

void BananaWeaponScript::HitBoss(const engine::Collision& contact) {
    // splitChance is drawn twice, separately. At 0.3, 30 percent of hits split the banana; of the
    // other 70 percent, the rated edition hangs 30 percent, or 21 percent of all, if no other
    // banana hangs.
    if (engine::Random::value() >= splitChance) {
        SendBossDamage(contact);
        if (GameModel::IsRatedR() && engine::Random::value() < splitChance && !BananaWeaponManager::bananaHanging) {
            HangOnBoss();
        }
        return;
    }
    ShowPiece(bossHitPiece.Get());
    if (engine::Random::value() <= kFlinchChance) {
        SendBossDamage(contact);
    } else {
        SendBossDamage(contact, false);
        BossScript* boss = PlayScene::CurrentBoss();
        // The surprised face and sound stand in on this branch only, and a dead boss shows
        // neither.
        if (boss != nullptr && !boss->IsBossDead()) boss->SetBossExpressionWithSound(kSurprisedFace, kSurprisedSound);
    }
}

void BananaWeaponScript::ShowPiece(GameObject* piece) {
    if (piece == nullptr) return;
    piece->SetActive(true);
    piece->transform().SetPosition(transform().position());
}

void BananaWeaponScript::HangOnBoss() {
    const PlayScene* scene = PlayScene::instance.Get();
    engine::Transform* body = scene != nullptr ? scene->GetBossBodyTransform() : nullptr;
    // Leaving here keeps isHanging false, so the banana falls like any other that showed no piece.
    if (body == nullptr) return;
    // Claimed for all bananas; DestroyWeapon gives it back because isHanging is set below.
    BananaWeaponManager::bananaHanging = true;
    // A hanging banana must not go on colliding with the body it is fixed to.
    if (auto* collider = GetComponent<engine::Collider>()) Destroy(collider);
    transform().SetParent(body, true);
    transform().SetRotation(engine::Quaternion::identity);
    auto* hinge = gameObject().AddComponent<engine::HingeJoint>();
    // Lets it swing about z only, in the stage plane.
    hinge->axis = {0.0f, 0.0f, 1.0f};
    if (engine::Random::value() <= kHangPoseChance) {
        // The two branches hang it from different points, with a matching offset from the body;
        // only this one limits the swing and may change the picture.
        hinge->anchor = {0.0f, 0.09f, 0.0f};
        transform().SetLocalPosition({0.0f, -0.2f, -0.05f});
        hinge->useLimits = true;
        hinge->SetLimits({180.0f, 110.0f, 1.0f});
        if (!hangSpriteName.empty()) OrloTool::SwitchImageTo(gameObject(), hangSpriteName);
    } else {
        hinge->anchor = {0.1f, 0.0f, 0.0f};
        transform().SetLocalPosition({-0.1f, -0.08f, -0.05f});
    }
    hinge->connectedBody = body->gameObject().GetComponent<engine::Rigidbody>();
    // Keeps OnCollisionEnter from dropping the banana once HitBoss returns.
    isHanging = true;
    StartCoroutine(DelayDestroy(kHangSeconds));
}

void BananaWeaponScript::DoExplosion(GameObject* effect, float force, float /*torque*/, float radius,
                                     float upwardsModifier, const Vector3& point) {
    // Only the depth may change: in front, the effect is drawn at kEffectDepth instead of the
    // banana's own depth.
    const Vector3 at{point.x, point.y, explosionInFront ? kEffectDepth : point.z};
    if (effect != nullptr) PlayScene::InstantiateManaged(effect, at, engine::Quaternion::identity);
    PlayClipSet(explosionSound, at);
    if (explosionForce <= 1.0f) return;
    for (const auto& collider : engine::Physics::OverlapSphere(at, radius)) {
        if (!collider) continue;
        // Colliders without a Rigidbody, such as fixed scenery, are passed over.
        if (auto* body = collider->gameObject().GetComponent<engine::Rigidbody>()) {
            body->AddExplosionForce(force, at, radius, upwardsModifier);
        }
    }
}

engine::Coroutine BananaWeaponScript::DelayDestroy(float delay) {
    co_await engine::WaitForSeconds(delay);
    DestroyWeapon();
}

void BananaWeaponScript::DestroyWeapon() {
    if (isHanging) {
        // Cleared together with the shared flag. OnDestroy calls this again, and by then another
        // banana may hold the flag, which must not be released for it.
        isHanging = false;
        BananaWeaponManager::bananaHanging = false;
    }
    // Pieces never shown go with the banana; a shown peel lives on by its own timer.
    for (const auto* piece : {&bossHitPiece, &wallHitPiece}) {
        if (GameObject* object = piece->Get(); object != nullptr && !object->activeSelf()) Destroy(object);
    }
    WeaponScript::DestroyWeapon();
}

void BananaWeaponScript::OnDestroy() {
    // Covers removal by another route than DestroyWeapon, which would otherwise leave the hanging
    // flag set and the hidden pieces behind.
    DestroyWeapon();
    WeaponScript::OnDestroy();
}

}  // namespace game
