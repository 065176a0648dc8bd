/*
 * Runs the cub as coroutines that share a few flags and one counter. WalkAround paces it in an
 * endless loop, while OnCollisionStay turns flipper contacts into a flip, a meal or a flick, and
 * refuses new ones while isFiring, isFlipperUp or isEating is set. EatItemEnum stores the object
 * under barCount, destroys it and calls AddBar, which either lights a slot or starts the volley
 * and the garbage box together. The level indexes two-entry time tables, so it must be 0 or 1.
 */
#include "game/weapons/summoned/cub/CubWeaponScript.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/summoned/SummonedParts.h"
#include "game/weapons/summoned/SummonedTally.h"
#include "game/weapons/summoned/cub/CubGarbageBox.h"

namespace game {

using engine::Vector3;
using engine::WaitForSeconds;

namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

}  // namespace

void CubWeaponScript::Reflect(engine::TypeBuilder<CubWeaponScript>& type) {
    type.Field("edibleWeapons", &CubWeaponScript::edibleWeapons)
        .Field("aimObject", &CubWeaponScript::aimObject)
        .Field("mouthPoint", &CubWeaponScript::mouthPoint)
        .Field("flipperObject", &CubWeaponScript::flipperObject)
        .Field("flipperUpSprite", &CubWeaponScript::flipperUpSprite)
        .Field("flipperDownSprite", &CubWeaponScript::flipperDownSprite)
        .Field("flipperSound", &CubWeaponScript::flipperSound)
        .Field("walkStepTime", &CubWeaponScript::walkStepTime)
        .Field("eatTime", &CubWeaponScript::eatTime)
        .Field("barSlots", &CubWeaponScript::barSlots)
        .Field("garbageBoxPrefab", &CubWeaponScript::garbageBoxPrefab)
        .Field("garbageBoxSpawnPoint", &CubWeaponScript::garbageBoxSpawnPoint)
        .Field("barSound", &CubWeaponScript::barSound)
        .Field("garbageBoxSound", &CubWeaponScript::garbageBoxSound)
        .Field("eatSound", &CubWeaponScript::eatSound)
        .Field("walkSpeed", &CubWeaponScript::walkSpeed)
        .Field("minWalkSteps", &CubWeaponScript::minWalkSteps)
        .Field("maxWalkSteps", &CubWeaponScript::maxWalkSteps)
        .Field("bossFlipForce", &CubWeaponScript::bossFlipForce)
        .Field("itemFlickForce", &CubWeaponScript::itemFlickForce)
        .Coroutine("WalkAround", &CubWeaponScript::WalkAround);
}

void CubWeaponScript::Awake() { WeaponScript::Awake(); }

void CubWeaponScript::Start() {
    MeleeWeaponScript::Start();
    transform().SetRotation(engine::Quaternion::identity);
    boss = PlayScene::CurrentBoss();
    ShowBar(false);
    stepsBeforeTurn = engine::Random::Range(minWalkSteps, maxWalkSteps);
    StartCoroutine("WalkAround");
}

void CubWeaponScript::Update() {
    MeleeWeaponScript::Update();
    AimAtBoss();
}

void CubWeaponScript::WeaponAction(engine::GameObject* touched, const Vector3& start, const Vector3& current,
                                   TouchType type) {
    MeleeWeaponScript::WeaponAction(touched, start, current, type);
}

// Compares with the scene's boss on each call, so aiming, flipping and shooting follow a
// replacement at once; null when there is no boss, which the callers check.
BossScript* CubWeaponScript::CurrentBoss() {
    BossScript* current = PlayScene::CurrentBoss();
    if (boss.Get() != current) boss = current;
    return boss.Get();
}

void CubWeaponScript::Play(const engine::ResourceRef<engine::AudioClip>& clip, float volume) {
    if (clip) OrloTool::PlaySound(clip.shared(), transform().position(), volume);
}

void CubWeaponScript::ShowBar(bool on) {
    for (const auto& slot : barSlots) {
        if (slot) slot->SetActive(on);
    }
}

void CubWeaponScript::AimAtBoss() {
    if (!aimObject) return;
    const BossScript* target = CurrentBoss();
    const engine::Transform* head = target != nullptr ? target->headTransform() : nullptr;
    if (head == nullptr) return;
    Vector3 d = head->position() - aimObject->transform().position();
    // Mirrored, the cub draws its arm mirrored too: the arm is turned toward the mirror image.
    if (!isFacingStartSide) d.x = -d.x;
    // With z at 0 the arm turns only in the picture plane. A head 2 to the right and 1 above the
    // arm of a mirrored cub gives the direction (-2, 1, 0).
    aimObject->transform().SetRotation(summoned::FlatLook({d.x, d.y, 0.0f}));
}

// Scale and flag must change together: AimAtBoss mirrors its direction and WalkAround picks the
// sign of the speed by this flag.
void CubWeaponScript::SwitchDirection() {
    summoned::MirrorX(transform());
    isFacingStartSide = !isFacingStartSide;
}

engine::Coroutine CubWeaponScript::WalkAround() {
    for (;;) {
        const float step = walkStepTime[Level()];
        co_await WaitForSeconds(step / 2.0f);
        const float x = transform().position().x;
        // Raising the counter to its limit makes the test below turn the cub now instead of after
        // the remaining steps. Unhindered, at 1.25 units a second and one-second steps, it moves
        // about 1.25 units between checks, far above 0.001.
        if (std::fabs(lastX - x) < kStuckDistance) stepsTaken = stepsBeforeTurn;  // against a wall
        lastX = x;
        if (stepsTaken >= stepsBeforeTurn) {
            SwitchDirection();
            // The turning pass still adds a step at its end, so with stepsBeforeTurn at 10 the
            // next turn comes ten passes later.
            stepsTaken = 0;
            stepsBeforeTurn = engine::Random::Range(minWalkSteps, maxWalkSteps);
        }
        co_await WaitForSeconds(step / 2.0f);
        if (auto* body = GetComponent<engine::Rigidbody>()) {
            body->SetVelocity({isFacingStartSide ? walkSpeed : -walkSpeed, 0.0f, 0.0f});
        }
        stepsTaken += 1;
    }
}

// Contact is reported for as long as the bodies touch, so the three flags hold the cub to one
// reaction at a time. Only the first contact point is looked at, and it must belong to the
// flipper: touching another part of the cub does nothing here.
void CubWeaponScript::OnCollisionStay(const engine::Collision& contact) {
    if (contact.contacts.empty() || isFiring || isFlipperUp || isEating) return;
    const engine::Collider* own = contact.contacts.front().thisCollider.Get();
    if (own == nullptr || own->gameObject().name() != kFlipperName) return;
    engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr) return;
    if (other->CompareTag(OrloConst::bossTag)) {
        FlipperUp(true);
        ApplyForceToBoss();
    } else if (auto* item = other->GetComponent<WeaponScript>()) {
        isEating = true;  // at once: the next step's contact must not start a second meal
        StartCoroutine(EatItemEnum(item));
    }
}

// isFlipperUp stays set for 0.5 + 0.25 = 0.75 seconds, the last quarter with the lowered picture
// already back, and OnCollisionStay ignores contacts until then. A meal passes false, as it plays
// its own sound.
void CubWeaponScript::FlipperUp(bool playSound) {
    isFlipperUp = true;
    if (flipperObject) OrloTool::SwitchImageTo(*flipperObject, flipperUpSprite);
    if (playSound) Play(flipperSound);
    StartCoroutine(FlipperDownEnum());
}

engine::Coroutine CubWeaponScript::FlipperDownEnum() {
    co_await WaitForSeconds(kFlipUpTime);
    if (flipperObject) OrloTool::SwitchImageTo(*flipperObject, flipperDownSprite);
    co_await WaitForSeconds(kFlipDownTime);
    isFlipperUp = false;
}

void CubWeaponScript::ApplyForceToBoss() {
    BossScript* target = CurrentBoss();
    auto* body = target != nullptr && target->body ? target->body->GetComponent<engine::Rigidbody>() : nullptr;
    if (body == nullptr) return;
    const auto sideways = static_cast<float>(engine::Random::Range(-50, 50));
    body->AddForce({sideways, bossFlipForce, 0.0f});
    SummonedTally::Count(&SummonedTally::cubFlips, "cubFlips");
}

engine::GameObject* CubWeaponScript::GetWeaponPrefab(const engine::GameObject& item) {
    std::string name = item.name();
    // Everything from the suffix on is cut: "Bat(Clone)" becomes "Bat" and is looked for first as
    // prefabs/weapons/thrown/Bat. The first folder holding the name wins, so the order of
    // kWeaponFolders decides between equal names.
    if (const auto cut = name.find(kCloneSuffix); cut != std::string::npos) name.erase(cut);
    engine::Log::Info("The cub remembers " + name);
    for (const std::string_view folder : kWeaponFolders) {
        const std::string path = std::string(folder) + name;
        if (engine::Resources::Database().Exists(path, engine::ResourceKind::Prefab)) {
            return engine::Resources::LoadPrefab(path);
        }
    }
    return nullptr;
}

// barCount is the index here, so this must run before AddBar raises it and only while it is below
// kRemembered. The prefab entry is overwritten even when none was found; ShootBullets then fires
// nothing for it.
void CubWeaponScript::Remember(const WeaponScript& item) {
    const auto i = static_cast<std::size_t>(barCount);
    eatenWeaponPrefabs[i] = GetWeaponPrefab(item.gameObject());
    // An object without a sprite leaves this slot's earlier picture in place.
    if (const auto* sprite = item.GetComponent<engine::SpriteRenderer>(); sprite != nullptr && sprite->collection()) {
        eatenSpriteIds[i] = sprite->spriteId();
        eatenSpriteCollections[i] = sprite->collection();
    }
}

void CubWeaponScript::Flick(engine::GameObject& item) {
    if (item.CompareTag(kUnflickableTag)) return;
    auto* body = item.GetComponent<engine::Rigidbody>();
    if (body == nullptr) return;
    FlipperUp(true);
    // The sideways part is not scaled by the mass: light objects fly further sideways.
    const auto sideways = static_cast<float>(engine::Random::Range(-50, 50));
    // The upward part grows with the mass so that heavy objects are lifted like light ones: mass 2
    // gets 150 * 2 = 300.
    body->AddForce({sideways, itemFlickForce * body->mass, 0.0f});
}

engine::Coroutine CubWeaponScript::EatItemEnum(engine::Ref<WeaponScript> item) {
    isEating = true;
    // An edible object already marked for destruction falls through both branches: it is neither
    // eaten nor flicked, and isEating is simply cleared.
    const bool edible = item && std::find(edibleWeapons.begin(), edibleWeapons.end(), item->weaponID) != edibleWeapons.end();
    if (edible && !item->gameObject().IsMarkedForDestroy()) {
        const float t = eatTime[Level()];
        // With six bar slots the seventh meal starts with barCount 6, so it is not stored and only
        // sets off the volley.
        if (barCount < kRemembered) Remember(*item);
        const Vector3 mouth = mouthPoint ? mouthPoint->position() : transform().position();
        OrloTool::MoveTo(item->gameObject(), mouth, t);
        OrloTool::ScaleTo(item->gameObject(), Vector3::zero, t);
        Play(eatSound);
        co_await WaitForSeconds(0.25f * t);
        FlipperUp(false);
        co_await WaitForSeconds(0.75f * t);
        // The object may have gone during the waits, so the reference is tested again; the meal
        // counts either way.
        if (item && !item->gameObject().IsMarkedForDestroy()) item->DestroyWeapon();
        SummonedTally::Count(&SummonedTally::cubMeals, "cubMeals");
        AddBar();
    } else if (!edible && item) {
        Flick(item->gameObject());
    }
    isEating = false;
}

// With six slots, meals 1 to 6 light slots 0 to 5. The seventh makes barCount 7, which is over 6,
// so the count returns to 0 and the volley starts; the next meal is stored in entry 0 again.
void CubWeaponScript::AddBar() {
    barCount += 1;
    if (barCount > static_cast<int>(barSlots.size())) {
        barCount = 0;
        StartCoroutine(FireAtBossEnum());
        PopOutBox();
        return;
    }
    Play(barSound, kBarVolume);
    if (const auto& slot = barSlots[static_cast<std::size_t>(barCount - 1)]) slot->SetActive(true);
}

// isFiring lasts through the delay and the whole volley, which keeps OnCollisionStay from starting
// a meal that would overwrite prefabs still to be shot.
engine::Coroutine CubWeaponScript::FireAtBossEnum() {
    isFiring = true;
    co_await WaitForSeconds(kVolleyDelay);
    ShowBar(false);
    co_await ShootBullets();
    isFiring = false;
}

engine::Coroutine CubWeaponScript::ShootBullets() {
    SummonedTally::Count(&SummonedTally::cubVolleys, "cubVolleys");
    for (std::size_t i = 0; i < eatenWeaponPrefabs.size(); ++i) {
        const BossScript* target = CurrentBoss();
        const engine::Transform* head = target != nullptr ? target->headTransform() : nullptr;
        if (head == nullptr) co_return;  // no boss: the rest of the volley is skipped
        const Vector3 from = aimObject ? aimObject->transform().position() : transform().position();
        if (engine::GameObject* prefab = eatenWeaponPrefabs[i].Get()) {
            if (engine::GameObject* shot = WeaponManagerHandler::InstantiateWeapon(prefab, from)) {
                if (auto* body = shot->GetComponent<engine::Rigidbody>()) {
                    Vector3 d = head->position() - from;
                    d.z = 0.0f;
                    // An impulse of speed times mass gives bodies of different mass the same
                    // change of speed: mass 2 gets 20, and 20 / 2 = 10. Clearing z first keeps all
                    // of that speed in the picture plane.
                    body->AddForce(d.normalized() * kShotSpeed * body->mass, engine::ForceMode::Impulse);
                }
            }
        }
        co_await WaitForSeconds(kShotInterval);
    }
}

void CubWeaponScript::PopOutBox() {
    engine::GameObject* prefab = garbageBoxPrefab.Get();
    if (prefab == nullptr) return;
    const Vector3 at = garbageBoxSpawnPoint ? garbageBoxSpawnPoint->position() : transform().position();
    engine::GameObject* box = engine::Object::Instantiate(prefab, at, engine::Quaternion::identity);
    if (box == nullptr) return;
    // Handing the pictures over after creation is in time, because the box waits for them. Entries
    // not filled yet have sprite id 0, so those slots keep their own picture.
    if (auto* garbage = box->GetComponent<CubGarbageBox>()) garbage->SetGarbageImages(eatenSpriteIds, eatenSpriteCollections);
    Play(garbageBoxSound);
}

}  // namespace game
