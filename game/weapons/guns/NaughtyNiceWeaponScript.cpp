/*
 * Drops a present from the stage roof, sticks it to what it hits and lets a lit flame burn the
 * boss. Start reads isNaughty, so the kind must be set by then; it also settles flameOn and
 * specialGift, which ImpactEffect uses later to choose the effect. OnCollisionEnter sorts contacts
 * between StickToBoss and StickToOther. FlameTriggerHelper runs apart from these, on events of the
 * flame that Start subscribed to and OnDestroy lets go.
 */
#include "game/weapons/guns/NaughtyNiceWeaponScript.h"

#include <string>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/state/ObjectiveInfo.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/guns/LauncherRunStats.h"
#include "game/weapons/summoned/SpinningTorchFlameScript.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr float kStuckScale = 0.7f;
// Added to the world z at a boss contact, before the impact effect is placed.
constexpr float kStuckBack = 0.1f;
constexpr float kWallRiseMin = 0.05f;
constexpr float kWallRiseMax = 0.14f;

// An even choice between two picture names, drawn anew at each call.
const char* Pick(const char* a, const char* b) { return engine::Random::value() < 0.5f ? a : b; }
}  // namespace

void NaughtyNiceWeaponScript::Reflect(engine::TypeBuilder<NaughtyNiceWeaponScript>& type) {
    type.Field("impactEffects", &NaughtyNiceWeaponScript::impactEffects)
        .Field("flame", &NaughtyNiceWeaponScript::flame)
        .Field("flameChance", &NaughtyNiceWeaponScript::flameChance)
        .Field("specialGiftChance", &NaughtyNiceWeaponScript::specialGiftChance)
        .Field("burnEffect", &NaughtyNiceWeaponScript::burnEffect);
}

void NaughtyNiceWeaponScript::Start() {
    ArrowWeaponScript::Start();
    const PlayScene* scene = PlayScene::instance.Get();
    Vector3 at = transform().position();
    // The manager spawns it at the head; an x of 1.0 becomes something between 0.6 and 1.4.
    // Without a scene the height stays as it was.
    at.x += engine::Random::Range(-kDropSpread, kDropSpread);
    at.y = scene != nullptr ? scene->getStageRoofY() : at.y;
    transform().SetPosition(at);
    transform().SetRotation(engine::Quaternion::identity);
    for (engine::Transform* child : transform().children()) {
        OrloTool::RotateTo(child->gameObject(), {-90.0f, static_cast<float>(engine::Random::Range(-90, 90)), 0.0f}, 0.0f);
    }
    auto* body = GetComponent<engine::Rigidbody>();
    if (body != nullptr) body->SetVelocity({0.0f, -kFallSpeed, 0.0f});
    BossScript* current = PlayScene::CurrentBoss();
    // Level 1 is the upgraded one; levels count from 0.
    const bool upgraded = weaponLevelInInt() == 1;
    if (isNaughty) {
        // The chance is drawn only for an upgraded present. The flame is subscribed to only when
        // lit, so an unlit one brings no burn calls.
        if (upgraded && engine::Random::value() < flameChance && flame) {
            flame->SetActive(true);
            flameOn = true;
            if (auto* fire = flame->GetComponent<SpinningTorchFlameScript>()) {
                fire->flameTriggered.Subscribe(this, &NaughtyNiceWeaponScript::FlameTriggerHelper);
            }
        }
        if (body != nullptr) body->AddTorque(transform().forward() * static_cast<float>(engine::Random::Range(100, 150)));
        if (current != nullptr) current->PlaySurpriseAction();
        // A naughty present ends here and keeps its own picture until it sticks; the gift pictures
        // and laughs below belong to nice ones.
        return;
    }
    if (body != nullptr) body->AddTorque(transform().forward() * static_cast<float>(engine::Random::Range(50, 100)));
    if (upgraded && engine::Random::value() < specialGiftChance) {
        // Set in the nice branch alone, so a present is not both special and burning.
        specialGift = true;
        OrloTool::SwitchImageTo(gameObject(), Pick("PresentSpecial0", "PresentSpecial1"));
    } else {
        OrloTool::SwitchImageTo(gameObject(), Pick("PresentGift0", "PresentGift1"));
    }
    if (current == nullptr) return;
    if (engine::Random::value() < 0.5f) {
        current->PlayLaughShort0Action();
    } else {
        current->PlayLaughShort1Action();
    }
}

void NaughtyNiceWeaponScript::Update() { ArrowWeaponScript::Update(); }

void NaughtyNiceWeaponScript::OnDestroy() {
    if (flame) {
        if (auto* fire = flame->GetComponent<SpinningTorchFlameScript>()) {
            // Done whether or not the flame was lit, so that the flame's event cannot call into a
            // present that is gone.
            fire->flameTriggered.Unsubscribe(this, &NaughtyNiceWeaponScript::FlameTriggerHelper);
        }
    }
    ArrowWeaponScript::OnDestroy();
}

// Slot 2 is for a special gift, 1 for a plain nice one, 0 for an unlit naughty one. A burning
// present gives null, and StickToBoss then plays no impact effect.
GameObject* NaughtyNiceWeaponScript::ImpactEffect() const {
    if (specialGift) return impactEffects[2].Get();
    if (!isNaughty) return impactEffects[1].Get();
    return flameOn ? nullptr : impactEffects[0].Get();
}

void NaughtyNiceWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    GameObject* other = contact.gameObject.Get();
    if (other == nullptr || isDestroyed) return;
    const bool onBoss = other->CompareTag(OrloConst::bossTag);
    if (onBoss) {
        if (!isStuck && stickToBoss) {
            isStuck = true;
            isStuckToBoss = true;
        }
        // The sticking base's contact: the hit, a bullet hole, the stick (and, with destroy-on-hit,
        // the end).
        ArrowWeaponScript::OnCollisionEnter(contact);
        // StickToBoss plays its effect at this pushed-back place and then overwrites the position,
        // so the push lasts only when the present does not stick.
        Vector3 back = transform().position();
        back.z += kStuckBack;
        transform().SetPosition(back);
    } else if (!isStuck && stickToOther && canCollide) {
        isStuck = true;
        if (!wallHitSound.empty()) OrloTool::PlaySound(wallHitSound[0].shared(), transform().position());
    }
    if (isStuck && onBoss) {
        StickToBoss(*other);
    } else if (isStuck) {
        StickToOther(*other, contact);
    }
    // Applies to contacts with boss and others alike, even when the present did not stick.
    if (destroyAfterHit) DestroyWeapon();
}

void NaughtyNiceWeaponScript::StickToBoss(GameObject& part) {
    if (GameObject* effect = ImpactEffect()) {
        // Comes before the attach and the move below, so the effect appears where the present hit.
        DoExplosion(effect, explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier, transform().position());
    }
    BossScript* current = PlayScene::CurrentBoss();
    Vector3 shifted;
    if (current != nullptr) {
        const Vector3 local = current->transform().localPosition();
        const Vector3 shift = StuckShift([] { return engine::Random::value(); });
        // Based on the boss's own local position, not the contact point: a boss at (2.0, 0.5) with
        // a shift of (0.1, -0.1) gives (2.1, 0.4). With no current boss it stays at zero.
        shifted = {local.x + shift.x, local.y + shift.y, 0.0f};
        current->AttachToBoss(&gameObject(), &part);
    }
    // A special gift takes the same stuck pictures as a plain one.
    OrloTool::SwitchImageTo(gameObject(), isNaughty ? Pick("PresentNaughtyStuck0", "PresentNaughtyStuck1")
                                                    : Pick("PresentGiftStuck0", "PresentGiftStuck1"));
    transform().SetLocalScale({kStuckScale, kStuckScale, 1.0f});
    // Scale and position are set after AttachToBoss, so they hold under whatever parent it leaves
    // the present with.
    transform().SetLocalPosition({shifted.x, shifted.y, kFrontDepth});
    LauncherRunStats::presentsStuck += 1;
}

void NaughtyNiceWeaponScript::StickToOther(GameObject& other, const engine::Collision& contact) {
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        // Kinematic first, so forces stop moving the present whether or not Destroy takes the body
        // away at once.
        body->isKinematic = true;
        Destroy(body);
    }
    transform().SetParent(&other.transform(), true);
    // Uses the last contact point, or the present's own position when the contact lists none.
    Vector3 at = contact.contacts.empty() ? transform().position() : contact.contacts.back().point;
    // On a wall, a contact at y 1.0 puts the present between 1.05 and 1.14.
    if (other.CompareTag(OrloConst::wallTag)) at.y += engine::Random::Range(kWallRiseMin, kWallRiseMax);
    at.z += 0.03f;
    transform().SetPosition(at);
    // Undoes the spin gathered in the fall.
    transform().SetRotation(launchRotation);
    if (disableColliderOnStick) {
        if (auto* own = GetComponent<engine::Collider>()) own->enabled = false;
    }
}

void NaughtyNiceWeaponScript::FlameTriggerHelper(engine::Collider& other) {
    if (!other.gameObject().CompareTag(OrloConst::bossTag)) return;
    const float now = engine::Time::time();
    // The first touch starts the clock and adds nothing. Touches at 4.0, 4.1 and 4.3 seconds bring
    // burnTime to 0, 0.1 and 0.3; two parts touched at the same time add the interval once.
    if (lastBurnTime == 0.0f) lastBurnTime = now;
    burnTime += now - lastBurnTime;
    lastBurnTime = now;
    if (burnTime >= kBurnSeconds) {
        if (GameModel* model = GameModel::instance.Get()) {
            model->objectives.CompleteObjectiveIfShowing(static_cast<ObjectiveID>(kBurnObjective));
        }
    }
    // On average one boss touch in five hurts, and only if the touched object has a BodyPart. The
    // burn effect below does not depend on this draw.
    if (engine::Random::value() < kBurnHurtChance) {
        if (auto* part = other.gameObject().GetComponent<BodyPart>()) SendBossDamage(part);
    }
    if (burnEffect) {
        DoExplosion(burnEffect.Get(), explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier,
                    other.transform().position());
    }
}

}  // namespace game
