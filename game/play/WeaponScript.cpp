/*
 * Carries a weapon object from placement through its hit to its removal. InitWeaponScript fixes
 * depth, level and skin; Start then adapts the wound type and blast to the settings and stage and
 * begins the lifetime countdown. The first collision deals damage through the SendBossDamage
 * overloads and then runs DoExplosion and CreateRemains. The weapon level and the chosen skin are
 * shared state: the level indexes the damage, coin and effect tables, and the skin can scale the
 * damage. Chances and clip choices draw from engine::Random, so adding or moving a draw shifts the
 * results that follow it.
 */
#include "game/play/WeaponScript.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/DetonatableObjectScript.h"
#include "game/play/PlayCounters.h"
#include "game/play/PlayScene.h"
#include "game/play/StageObjectScript.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/toolkit/effects/EffectScripts.h"  // the hit effects are prefabs of these

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
// Between the boss at -0.5 and front-placed weapons at -0.54, so remains show on the boss yet
// behind those weapons.
constexpr float kRemainsOnBossDepth = -0.512f;
constexpr float kBackWallProbeDepth = 1.0f;
// Small enough to act as a point test: only colliders practically touching the probe position
// count as the wall behind it.
constexpr float kBackWallProbeRadius = 0.01f;
constexpr StageID kSpaceStage = StageID::Spaceship;

// A level outside 0..1 gives null just as an unset slot does, so callers need only one check.
engine::GameObject* AtLevel(const std::array<engine::Ref<GameObject>, 2>& prefabs, int level) {
    return level >= 0 && level < 2 ? prefabs[static_cast<std::size_t>(level)].Get() : nullptr;
}

// The cast to unsigned char matters: tolower is undefined for negative values, which a plain char
// can hold for non-ASCII letters.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
}  // namespace

// The coroutine's registered name must stay identical to the string used in Start and
// ResetDestroyTimer, or the countdown can't be started or stopped by name.
void WeaponScript::Reflect(engine::TypeBuilder<WeaponScript>& type) {
    type.Field("damage", &WeaponScript::damage)
        .Field("coins", &WeaponScript::coins)
        .Field("explosionPrefabsOnBoss", &WeaponScript::explosionPrefabsOnBoss)
        .Field("explosionPrefabsOnWall", &WeaponScript::explosionPrefabsOnWall)
        .Field("ratedRExplosionPrefabsOnBoss", &WeaponScript::ratedRExplosionPrefabsOnBoss)
        .Field("ratedRExplosionPrefabsOnWall", &WeaponScript::ratedRExplosionPrefabsOnWall)
        .Field("spawnSound", &WeaponScript::spawnSound)
        .Field("wallHitSound", &WeaponScript::wallHitSound)
        .Field("bossHitSound", &WeaponScript::bossHitSound)
        .Field("explosionSound", &WeaponScript::explosionSound)
        .Field("remainsPrefabs", &WeaponScript::remainsPrefabs)
        .Field("destroyEffectPrefab", &WeaponScript::destroyEffectPrefab)
        .Field("alternateSpriteNames", &WeaponScript::alternateSpriteNames)
        .Field("alternateImageChances", &WeaponScript::alternateImageChances)
        .Field("alternateDamageMultipliers", &WeaponScript::alternateDamageMultipliers)
        .Field("weaponID", &WeaponScript::weaponID)
        .Field("woundType", &WeaponScript::woundType)
        .Field("inFrontOfBoss", &WeaponScript::inFrontOfBoss)
        .Field("explosionInFront", &WeaponScript::explosionInFront)
        .Field("explosionTorque", &WeaponScript::explosionTorque)
        .Field("explosionForce", &WeaponScript::explosionForce)
        .Field("explosionRadius", &WeaponScript::explosionRadius)
        .Field("explosionUpwardsModifier", &WeaponScript::explosionUpwardsModifier)
        .Field("hitsAnySurface", &WeaponScript::hitsAnySurface)
        .Field("soundVolume", &WeaponScript::soundVolume)
        .Field("acceptsRemains", &WeaponScript::acceptsRemains)
        .Field("detonatesObjects", &WeaponScript::detonatesObjects)
        .Field("lifetime", &WeaponScript::lifetime)
        .Field("extraDestroyDelayEnabled", &WeaponScript::extraDestroyDelayEnabled)
        .Field("extraDestroyDelay", &WeaponScript::extraDestroyDelay)
        .Field("alternateImageByLevel", &WeaponScript::alternateImageByLevel)
        .Coroutine("AutoDestoryGameObject", &WeaponScript::AutoDestoryGameObject)
        // By name for the removers that know no weapon types (AutoDestroyObject).
        .Method("DestroyWeapon", &WeaponScript::DestroyWeapon);
}

void WeaponScript::Awake() { weaponTransform = &transform(); }

void WeaponScript::Start() {
    if (GameModel::IsNoBlood()) {
        const int wound = engine::ToInt(woundType);
        // With blood turned off these four wound types fall back to 0. The field itself is
        // overwritten, so later hits pass the replacement to the boss without checking the setting
        // again.
        if (wound == 1 || wound == 2 || wound == 5 || wound == 6) woundType = static_cast<WoundID>(0);
    }
    StartCoroutine("AutoDestoryGameObject");
    PlayClipSet(spawnSound, transform().position());
    if (PlayScene::CurrentStageID() == engine::ToInt(kSpaceStage)) explosionUpwardsModifier = 0.0f;
}

// Runs whichever path destroyed the object, so listeners also hear of removals that never went
// through DestroyWeapon.
void WeaponScript::OnDestroy() {
    if (destroyWeaponEvent.HasListeners()) destroyWeaponEvent.Invoke(this);
}

// The flag makes repeated calls harmless: the countdown and another remover may both get here, but
// the object is destroyed and its effect spawned once. The position is copied before Destroy, so
// the effect doesn't depend on the object afterwards.
void WeaponScript::DestroyWeapon() {
    if (isDestroyed) return;
    isDestroyed = true;
    const Vector3 where = transform().position();
    Destroy(&gameObject());
    if (destroyEffectPrefab) PlayScene::InstantiateManaged(destroyEffectPrefab.Get(), where, engine::Quaternion::identity);
}

// Waits out the lifetime and then any extra delay before destroying: lifetime 30 with an enabled
// delay of 2 ends after about 32.001 seconds. A lifetime of 0 or less returns at once, so no
// countdown runs.
engine::Coroutine WeaponScript::AutoDestoryGameObject() {
    if (lifetime <= 0.0f) co_return;
    co_await engine::WaitForSeconds(lifetime);
    if (extraDestroyDelayEnabled) co_await engine::WaitForSeconds(extraDestroyDelay + 0.001f);
    DestroyWeapon();
}

// Passing 0 or less cancels the countdown: the running one is stopped and the new one returns
// immediately.
void WeaponScript::ResetDestroyTimer(float seconds) {
    lifetime = seconds;
    ResetDestroyTimer();
}

void WeaponScript::ResetDestroyTimer() {
    // The old countdown has to stop first, otherwise it would still destroy the weapon at its
    // earlier time. The restart waits the full lifetime again, not what was left of it.
    StopCoroutine("AutoDestoryGameObject");
    StartCoroutine("AutoDestoryGameObject");
}

void WeaponScript::InitWeaponScript(GameObject* /*touched*/, const Vector3& point, WeaponLevel level) {
    InitWeaponScript(point, engine::ToInt(level));
}

// The z of the point is ignored; inFrontOfBoss picks the depth plane. The level must be set before
// SetAlternateImage, which reads it to decide whether a skin may be drawn.
void WeaponScript::InitWeaponScript(const Vector3& point, int level) {
    transform().SetPosition({point.x, point.y, inFrontOfBoss ? kFrontDepth : kBackDepth});
    SetWeaponLevelInInt(level);
    SetAlternateImage();
}

void WeaponScript::WeaponAction(GameObject*, const Vector3&, const Vector3&, TouchType) {}

void WeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    if (hasCollided) return;
    // Set before anything else, so only the first contact counts, even one whose object is already
    // gone. Later bounces bring no further damage, effect or remains from here.
    hasCollided = true;
    GameObject* other = contact.gameObject.Get();
    if (other == nullptr) return;
    GameObject* effect = nullptr;
    if (other->CompareTag(OrloConst::bossTag)) {
        effect = GetExplosionPrefabOnBoss();
        PlayClipSet(bossHitSound, other->transform().position());
        // The ID is tested first, so other weapons take no random draw here. For this one, a value
        // above 0.8 (about one hit in five) damages without spreading the wound and makes a living
        // boss react.
        if (weaponID == static_cast<WeaponID>(51) && engine::Random::value() > 0.8f) {
            SendBossDamage(contact, false);
            BossScript* boss = PlayScene::CurrentBoss();
            // Checked after the damage went out, because that very hit may have killed the boss.
            if (boss != nullptr && !boss->IsBossDead()) {
                boss->SetBossExpressionWithSound(static_cast<BossExpression>(10), static_cast<BossSound>(10));
            }
        } else {
            SendBossDamage(contact);
        }
    } else {
        effect = GetExplosionPrefabOnWall();
        PlayClipSet(wallHitSound, other->transform().position(), soundVolume);
    }
    // The effect may be null when no prefab is set for this level; the explosion sound and the
    // push on nearby bodies still follow.
    DoExplosion(effect, explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier,
                transform().position());
    if (!remainsPrefabs.empty()) CreateRemains(other, other->transform().position(), remainsPrefabs[0].Get());
}

// --- damage -----------------------------------------------------------------------------------

void WeaponScript::SendBossDamage(const engine::Collision& contact) { SendBossDamage(contact, true); }

void WeaponScript::SendBossDamage(const engine::Collision& contact, bool spreadWound) {
    GameObject* other = contact.gameObject.Get();
    if (other == nullptr) return;
    if (BodyPart* part = other->GetComponent<BodyPart>()) SendBossDamage(part, spreadWound);
}

void WeaponScript::SendBossDamage(engine::Collider& other) { SendBossDamage(other, true); }

void WeaponScript::SendBossDamage(engine::Collider& other, bool spreadWound) {
    if (BodyPart* part = other.gameObject().GetComponent<BodyPart>()) SendBossDamage(part, spreadWound);
}

void WeaponScript::SendBossDamage(BodyPart* part) { SendBossDamage(part, true); }

// The chance grows linearly with damage: 50 gives 50 / 200 = 0.25, and above 200 a drop is
// certain. The second draw, for the amount, happens only when the first succeeds.
float WeaponScript::RollCoinDrops(float hitDamage) {
    if (engine::Random::value() < hitDamage / 200.0f) return engine::Random::Range(2.0f, 10.0f);
    return 0.0f;
}

// The contact and collider overloads that carry no scales end here, so a subclass overriding this
// one changes them too. A part without a boss is ignored before any random draw. Indexing by level
// stays in range because SetWeaponLevelInInt stores only 0 or 1.
void WeaponScript::SendBossDamage(BodyPart* part, bool spreadWound) {
    if (part == nullptr || !part->boss) return;
    float hitDamage = damage[static_cast<std::size_t>(weaponLevelInInt_)];
    if (alternateImageIndex >= 0 && alternateImageIndex < static_cast<int>(alternateDamageMultipliers.size())) {
        const float multiplier = alternateDamageMultipliers[static_cast<std::size_t>(alternateImageIndex)];
        // A multiplier of 0 or less means no change rather than no damage. A skin factor of 1.5
        // turns 40 damage into 60, which also raises the drop chance computed next from 0.2 to
        // 0.3.
        if (multiplier > 0.0f) hitDamage *= multiplier;
    }
    const float drops = RollCoinDrops(hitDamage);
    PlayCounters::RecordHit(*part->boss, hitDamage, weaponID, coins[static_cast<std::size_t>(weaponLevelInInt_)]);
    part->boss->AttackBoss(hitDamage, coins[static_cast<std::size_t>(weaponLevelInInt_)], woundType, weaponID, part,
                           drops, spreadWound);
}

void WeaponScript::SendBossDamage(const engine::Collision& contact, float coinScale, float damageScale) {
    SendBossDamage(contact, coinScale, damageScale, true);
}

// Scaled hits go straight to the boss: they use the table damage without the skin multiplier and
// make no coin-drop roll. Overriding the BodyPart overload therefore doesn't affect them.
void WeaponScript::SendBossDamage(const engine::Collision& contact, float coinScale, float damageScale, bool) {
    GameObject* other = contact.gameObject.Get();
    if (other == nullptr) return;
    BodyPart* part = other->GetComponent<BodyPart>();
    if (part == nullptr || !part->boss) return;
    const auto level = static_cast<std::size_t>(weaponLevelInInt_);
    PlayCounters::RecordHit(*part->boss, damage[level] * damageScale, weaponID, coins[level] * coinScale);
    part->boss->AttackBoss(damage[level] * damageScale, coins[level] * coinScale, woundType, weaponID, part);
}

void WeaponScript::SendBossMeleeDamage(const engine::Collision& contact, bool dragged) {
    SendBossMeleeDamage(contact, dragged, true);
}

// A dragged weapon hits at full strength with skin multiplier and drop roll. Otherwise a tenth is
// dealt: damage 20 and coins 1.5 become 2 and 0.15.
void WeaponScript::SendBossMeleeDamage(const engine::Collision& contact, bool dragged, bool spreadWound) {
    GameObject* other = contact.gameObject.Get();
    if (other == nullptr) return;
    BodyPart* part = other->GetComponent<BodyPart>();
    if (part == nullptr) return;
    if (dragged) {
        SendBossDamage(part, spreadWound);
    } else {
        SendBossDamage(contact, 0.1f, 0.1f);
    }
}

void WeaponScript::SendBossFlatten(BodyPart* part, float seconds) {
    if (part != nullptr && part->boss) part->boss->FlattenBoss(seconds);
}

void WeaponScript::FlattenBoss(const engine::Collision& contact, float seconds) {
    if (GameObject* other = contact.gameObject.Get()) SendBossFlatten(other->GetComponent<BodyPart>(), seconds);
}

void WeaponScript::FlattenBoss(engine::Collider& other, float seconds) {
    SendBossFlatten(other.gameObject().GetComponent<BodyPart>(), seconds);
}

// --- effects ----------------------------------------------------------------------------------

GameObject* WeaponScript::GetExplosionPrefabOnBoss() const {
    // The rated-R table is preferred, but an empty slot for the current level falls through to the
    // ordinary prefab, so a weapon needs no rated-R variants.
    if (GameModel::IsRatedR()) {
        if (GameObject* rated = AtLevel(ratedRExplosionPrefabsOnBoss, weaponLevelInInt_)) return rated;
    }
    return AtLevel(explosionPrefabsOnBoss, weaponLevelInInt_);
}

GameObject* WeaponScript::GetExplosionPrefabOnWall() const {
    if (GameModel::IsRatedR()) {
        if (GameObject* rated = AtLevel(ratedRExplosionPrefabsOnWall, weaponLevelInInt_)) return rated;
    }
    return AtLevel(explosionPrefabsOnWall, weaponLevelInInt_);
}

// For blasts without a struck object. The first prefab present wins: wall effect, then destroy
// effect, then boss effect.
void WeaponScript::DoExplosion(const Vector3& point) {
    GameObject* effect = GetExplosionPrefabOnWall();
    if (effect == nullptr) effect = destroyEffectPrefab.Get();
    if (effect == nullptr) effect = GetExplosionPrefabOnBoss();
    DoExplosion(effect, explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier, point);
}

void WeaponScript::DoExplosion(GameObject* effect, float force, float torque, float radius, float upwardsModifier,
                               const Vector3& point) {
    // The name is lower-cased because the marker is lower case, so "BloodSplash" matches too. The
    // replacement is the level 0 wall effect whatever the weapon's level; if that slot is empty,
    // no effect is spawned.
    if (effect != nullptr && GameModel::IsNoBlood() &&
        Lower(effect->name()).find(kBloodMarker) != std::string::npos) {
        effect = explosionPrefabsOnWall[0].Get();
    }
    Vector3 where = point;
    // Only the drawn effect moves to the front plane. Sound and force keep the original point, so
    // the blast radius is still measured from where the weapon was.
    if (explosionInFront) where.z = kEffectDepth;
    if (effect != nullptr) PlayScene::InstantiateManaged(effect, where, engine::Quaternion::identity);
    PlayClipSet(explosionSound, point, soundVolume);
    AddForceAndTorque(force, torque, radius, upwardsModifier, point);
}

void WeaponScript::AddForceAndTorque(float force, float torque, float radius, float upwardsModifier,
                                     const Vector3& point) {
    // With force and torque both at 0.1 or less nothing is touched, and detonatesObjects has no
    // effect either, since detonation happens inside the loop below.
    if (!(force > 0.1f || torque > 0.1f)) return;
    for (const auto& collider : engine::Physics::OverlapSphere(point, radius)) {
        if (!collider) continue;
        // Detonation needs no rigidbody, so fixed objects in range go off as well.
        if (detonatesObjects) DetonateObject(&collider->gameObject());
        if (engine::Rigidbody* body = collider->gameObject().GetComponent<engine::Rigidbody>()) {
            body->AddTorque({0.0f, 0.0f, torque});
            body->AddExplosionForce(force, point, radius, upwardsModifier);
        }
    }
}

void WeaponScript::DetonateObject(GameObject* object) {
    if (object == nullptr) return;
    if (auto* detonatable = object->GetComponent<DetonatableObjectScript>()) detonatable->DetonateNow();
}

void WeaponScript::CreateRemains(GameObject* hit, Vector3 point, GameObject* remains) {
    // Cleared up front so that lastRemains never points at an earlier call's object when this call
    // leaves nothing.
    lastRemains = nullptr;
    if (remains == nullptr) return;
    if (hit != nullptr) {
        bool sticks = false;
        // A struck object takes remains if it is a boss part, or a prop or weapon that accepts
        // them. Only boss parts change the depth; the others keep the given point. A struck object
        // that refuses ends the call without trying the back wall.
        if (hit->GetComponent<BodyPart>() != nullptr) {
            sticks = true;
            point.z = kRemainsOnBossDepth;
        } else if (const auto* prop = hit->GetComponent<StageObjectScript>(); prop != nullptr && prop->acceptsRemains) {
            sticks = true;
        } else if (const auto* weapon = hit->GetComponent<WeaponScript>(); weapon != nullptr && weapon->acceptsRemains) {
            sticks = true;
        }
        if (!sticks) return;
        if (GameObject* made = PlayScene::InstantiateManaged(remains, point, engine::Quaternion::identity)) {
            // Parenting makes the remains follow whatever they stuck to.
            made->transform().SetParent(&hit->transform());
            lastRemains = made;
        }
        return;
    }
    // Reached only with no struck object: the point is pushed to the wall's depth, and the first
    // collider on the back-wall layer there takes the remains. Where there is no wall, nothing is
    // left.
    point.z = kBackWallProbeDepth;
    for (const auto& collider : engine::Physics::OverlapSphere(point, kBackWallProbeRadius)) {
        if (!collider || collider->gameObject().layer() != kBackWallLayer) continue;
        if (GameObject* made = PlayScene::InstantiateManaged(remains, point, engine::Quaternion::identity)) {
            made->transform().SetParent(&collider->gameObject().transform());
            lastRemains = made;
        }
        return;
    }
}

void WeaponScript::SetAlternateImage() {
    // Drawn before eligibility is known, so each call uses exactly one random value, whether or
    // not a skin results.
    float r = engine::Random::value();
    int n = static_cast<int>(alternateImageChances.size());
    // Here the level can only be 0, so the loop has no entries to try and the weapon keeps its
    // normal look; level 1 uses the whole list.
    if (alternateImageByLevel && weaponLevelInInt_ < 1) n = weaponLevelInInt_;
    int chosen = -1;
    for (int i = 0; i < n; ++i) {
        const float chance = alternateImageChances[static_cast<std::size_t>(i)];
        if (r <= chance) {
            chosen = i;
            break;
        }
        // Subtracting turns the list into consecutive bands. With chances 0.2 and 0.3, a draw of
        // 0.4 fails the first, becomes 0.2 and picks the second; 0.7 becomes 0.5, fails again and
        // picks none.
        r -= chance;
    }
    if (chosen < 0) return;
    auto* sprite = GetComponent<engine::SpriteRenderer>();
    if (sprite == nullptr || chosen >= static_cast<int>(alternateSpriteNames.size())) return;
    const std::string name{engine::Trim(alternateSpriteNames[static_cast<std::size_t>(chosen)])};
    if (name.empty()) return;
    const int id = sprite->GetSpriteIdByName(name);
    if (id < 1 || !sprite->SetSprite(id)) return;
    gameObject().SetName(gameObject().name() + std::string(kSkinSeparator) + name);
    // Recorded only after the sprite really changed, so a missing name or sprite also leaves the
    // damage multiplier unused.
    alternateImageIndex = chosen;
}

void WeaponScript::PlayClipSet(const Clips& clips, const Vector3& point, float volume) {
    if (clips.empty()) return;
    // The index is drawn even for a single clip, and an unset clip stays silent after using its
    // draw.
    const int index = engine::Random::Range(0, static_cast<int>(clips.size()));
    const auto& clip = clips[static_cast<std::size_t>(index)];
    if (clip) OrloTool::PlaySound(clip.shared(), point, volume);
}

// Sets with several clips still need a draw to choose one, so only the single-clip case skips the
// random stream.
void WeaponScript::PlayClipSetNoDraw(const Clips& clips, const Vector3& point, float volume) {
    if (clips.size() != 1) {
        PlayClipSet(clips, point, volume);
    } else if (clips.front()) {
        OrloTool::PlaySound(clips.front().shared(), point, volume);
    }
}

}  // namespace game
