/*
 * Turns trigger contacts and blasts into lasting damage on the car. Contacts and blasts are
 * ignored during the shared cooldown; bullets, blades and blasts must also win a chance roll,
 * while a punch needs none. What gets through goes to hitCar, which restarts the cooldown and,
 * once enough hits have gathered, lets StepPart raise one random unfinished part by a level. When
 * no part is left to raise, the next full count runs Wreck and later ones ShedJunk. Levels only go
 * up, so a whole car comes from GarageStageScript replacing the object. That script also sets
 * isFalling, which opens the way to Flatten.
 */
#include "game/stages/garage/GarageCarScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/StageProps.h"
#include "game/play/StageScript.h"
#include "game/stages/StageKit.h"
#include "game/stages/garage/GarageNames.h"
#include "game/toolkit/OrloTool.h"
#include "game/toolkit/effects/destroyThisTimed.h"
#include "game/weapons/guns/GunWeaponScript.h"
#include "game/weapons/handheld/BGEWeaponScript.h"
#include "game/weapons/handheld/MeleeWeaponScript.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {

// Reuses a timer the object already has, so a second call overwrites the time instead of adding a
// second component.
void DestroyAfter(GameObject& object, float seconds) {
    auto* timer = object.GetComponent<destroyThisTimed>();
    if (timer == nullptr) timer = object.AddComponent<destroyThisTimed>();
    timer->destroyTime = seconds;
}

// Adds a Rigidbody when the object has none, so callers can push or unfreeze the result without a
// check.
engine::Rigidbody& BodyOf(GameObject& object) {
    auto* body = object.GetComponent<engine::Rigidbody>();
    return body != nullptr ? *body : *object.AddComponent<engine::Rigidbody>();
}

void SetWorldZ(GameObject& object, float z) {
    Vector3 p = object.transform().position();
    p.z = z;
    object.transform().SetPosition(p);
}

}  // namespace

// The hit handlers start shakeCar by the name registered here, so the two strings have to stay the
// same. Running state such as hitCount, isCooling and isFalling is not registered.
void GarageCarScript::Reflect(engine::TypeBuilder<GarageCarScript>& type) {
    type.Field("carPart0", &GarageCarScript::carPart0)
        .Field("carPart1", &GarageCarScript::carPart1)
        .Field("carPart2", &GarageCarScript::carPart2)
        .Field("carPart3", &GarageCarScript::carPart3)
        .Field("carPart4", &GarageCarScript::carPart4)
        .Field("carPart5", &GarageCarScript::carPart5)
        .Field("carPart6", &GarageCarScript::carPart6)
        .Field("hitEffectPrefab", &GarageCarScript::hitEffectPrefab)
        .Field("part5DebrisPrefab", &GarageCarScript::part5DebrisPrefab)
        .Field("swingPiece1", &GarageCarScript::swingPiece1)
        .Field("swingPiece2", &GarageCarScript::swingPiece2)
        .Field("part3Anchor", &GarageCarScript::part3Anchor)
        .Field("part3ReplacementPrefab", &GarageCarScript::part3ReplacementPrefab)
        .Field("part6DebrisPrefab", &GarageCarScript::part6DebrisPrefab)
        .Field("junkPrefab", &GarageCarScript::junkPrefab)
        .Field("wreckExplosionPrefab", &GarageCarScript::wreckExplosionPrefab)
        .Field("hitSounds", &GarageCarScript::hitSounds)
        .Field("part6Sound", &GarageCarScript::part6Sound)
        .Field("popSound", &GarageCarScript::popSound)
        .Field("part0Offsets", &GarageCarScript::part0Offsets)
        .Field("part1Offsets", &GarageCarScript::part1Offsets)
        .Field("part3Offsets", &GarageCarScript::part3Offsets)
        .Field("part5Offsets", &GarageCarScript::part5Offsets)
        .Field("partLevels", &GarageCarScript::partLevels)
        .Field("partMaxLevels", &GarageCarScript::partMaxLevels)
        .Field("partSpritePrefixes", &GarageCarScript::partSpritePrefixes)
        .Field("part6DebrisPrefix", &GarageCarScript::part6DebrisPrefix)
        .Field("junkPrefix", &GarageCarScript::junkPrefix)
        .Field("fistName", &GarageCarScript::fistName)
        .Field("swingHingeName", &GarageCarScript::swingHingeName)
        .Field("hitsPerStep", &GarageCarScript::hitsPerStep)
        .Field("hitCooldown", &GarageCarScript::hitCooldown)
        .Field("part3ReplacementPosition", &GarageCarScript::part3ReplacementPosition)
        .Field("bulletHitChance", &GarageCarScript::bulletHitChance)
        .Field("meleeHitChance", &GarageCarScript::meleeHitChance)
        .Field("blastHitChance", &GarageCarScript::blastHitChance)
        .Field("wreckTint", &GarageCarScript::wreckTint)
        .Coroutine("shakeCar", &GarageCarScript::shakeCar);
}

void GarageCarScript::Start() {
    // Short tables from a prefab read as parts that cannot break further.
    partLevels.resize(kParts, 1);
    // Longer tables are cut to seven as well, which lets hitCar index both by part number without
    // a bounds check.
    partMaxLevels.resize(kParts, 1);
    partsLeft = PartsBelowLast();
}

// The table's order ties a part number to its field, and StepPart's cases rely on the same
// numbers. An index outside 0 to 6 gives null, and callers also handle a part that is not there.
GameObject* GarageCarScript::Part(int index) const {
    const engine::Ref<GameObject>* parts[kParts] = {&carPart0, &carPart1, &carPart2, &carPart3,
                                                    &carPart4, &carPart5, &carPart6};
    return index >= 0 && index < kParts ? parts[index]->Get() : nullptr;
}

// Stops at the shorter table, so it is also correct for tables of unequal length. With the default
// levels of 1 and last levels of 3 or 4 it returns 7.
int GarageCarScript::PartsBelowLast() const {
    int below = 0;
    for (std::size_t i = 0; i < partLevels.size() && i < partMaxLevels.size(); ++i) {
        if (partLevels[i] < partMaxLevels[i]) ++below;
    }
    return below;
}

// Looks the boss up again only while the stored reference is empty, so a boss who appears later or
// is replaced is still found. The result can be null.
BossScript* GarageCarScript::Boss() {
    if (!boss) {
        if (const PlayScene* scene = PlayScene::instance.Get()) boss = scene->GetBoss();
    }
    return boss.Get();
}

void GarageCarScript::Update() {
    if (isCooling) {
        // The flag falls one frame after the timer runs out. With 0.5 left and frames of 0.2 the
        // timer goes 0.3, 0.1, -0.1, and the fourth frame ends the cooldown.
        if (cooldownTimer <= 0.0f) {
            isCooling = false;
        } else {
            cooldownTimer -= engine::Time::deltaTime();
        }
    }
    // Called for its side effect: it keeps the boss reference filled before a falling car needs
    // it.
    Boss();
}

// Searches depth first, the root itself included, and returns the first match; with equal names
// the earlier branch wins. Null means the name is nowhere below the root.
engine::Transform* GarageCarScript::FindDeep(engine::Transform& root, std::string_view name) {
    if (root.gameObject().name() == name) return &root;
    for (int i = 0; i < root.childCount(); ++i) {
        if (engine::Transform* found = FindDeep(*root.GetChild(i), name)) return found;
    }
    return nullptr;
}

void GarageCarScript::Flatten(engine::Collider& other) {
    BossScript* current = Boss();
    // A dragged boss leaves isFalling set, so a later contact in the same drop can still flatten
    // him.
    if (current == nullptr || current->IsBeingDragged()) return;
    // Cleared before the attempt, so several boss parts touching the car in one drop lead to a
    // single attempt.
    isFalling = false;
    current->FlattenBoss(kFlattenTime);
    // FlattenBoss may not take effect, so the state is read back; the tally, the sound and the
    // move under the car follow only a real flattening.
    if (current->bossState != BossState::Flattened) return;
    ++garage::tally.bossFlattened;
    // The pop waits as long as the flattening was asked to last, 3 seconds.
    StartCoroutine(playPopSound(kFlattenTime));
    current->PlaySurpriseAction();
    const PlayScene* scene = PlayScene::instance.Get();
    const StageScript* stage = scene != nullptr ? scene->GetCurrentStage() : nullptr;
    const float y = stage != nullptr ? stage->transform().position().y : 0.0f;
    // The rig's parts wander from its root while he is knocked about and dragged: his body is put
    // under the car, the root moved along with it (at the place itself it could leave him beside the lift).
    Vector3 root{0.0f, y - 0.5f, 1.0f};
    if (const engine::Transform* body = current->bodyTransform()) {
        // Subtracting the drift puts the body, not the root, on the spot. With the stage at y 0, a
        // root at (1, 0) and a body at (1.3, -0.2), the drift is (0.3, -0.2) and the root goes to
        // (-0.3, -0.3), which carries the body to (0, -0.5).
        const Vector3 drift = body->position() - current->transform().position();
        root.x -= drift.x;
        root.y -= drift.y;
    }
    current->transform().SetPosition(root);
    (void)other;
}

void GarageCarScript::OnTriggerEnter(engine::Collider& other) {
    GameObject& object = other.gameObject();
    // Tested ahead of the cooldown, because a falling car must flatten the boss even if it was hit
    // a moment ago.
    if (isFalling && stages::IsBossPart(object)) Flatten(other);
    if (isCooling) return;
    // The component is looked for on the touching object itself, not on its parents. A contact
    // that loses this roll goes on to the melee test below, so an object with both components gets
    // a second chance.
    if (object.GetComponent<GunWeaponScript>() != nullptr && engine::Random::value() < bulletHitChance) {
        createCarHitPS(object.transform().position());
        hitCar(1);
        StartCoroutine("shakeCar");
        return;
    }
    if (object.GetComponent<MeleeWeaponScript>() != nullptr && engine::Random::value() < meleeHitChance) {
        createCarHitPS(object.transform().position());
        hitCar(1);
        StartCoroutine("shakeCar");
    }
}

void GarageCarScript::OnTriggerStay(engine::Collider& other) {
    // Stay contacts repeat while the fist rests in the trigger; the cooldown is what turns them
    // into separate hits.
    if (isCooling) return;
    // The collider may belong to any limb, so the figure is searched for up the hierarchy.
    auto* figure = other.gameObject().GetComponentInParent<BGEWeaponScript>();
    if (figure == nullptr || !figure->isBGEPunching()) return;
    // The figure's own fist reference comes first, then a child with the configured name; failing
    // both, the effect appears at the touching collider.
    engine::Transform* fist = figure->fist ? figure->fist.Get() : FindDeep(figure->transform(), fistName);
    createCarHitPS(fist != nullptr ? fist->position() : other.transform().position());
    hitCar(1);
    // Must follow hitCar, which overwrites the timer. With the default 0.5 a punch therefore
    // blocks further hits for 1.0 to 1.5 seconds.
    cooldownTimer += engine::Random::Range(0.5f, 1.0f);
    StartCoroutine("shakeCar");
}

// One roll decides the whole blast, which then counts as two hits. There is no contact point, so
// the effect is scattered around the car's centre.
void GarageCarScript::DetonateNow() {
    if (isCooling || engine::Random::value() > blastHitChance) return;
    hitCar(2);
    StartCoroutine("shakeCar");
    const Vector3 at = transform().position();
    createCarHitPS({at.x + engine::Random::Range(-0.5f, 0.5f), at.y + engine::Random::Range(-0.2f, 0.2f), at.z - 1.0f});
}

void GarageCarScript::createCarHitPS(const Vector3& position) {
    if (hitEffectPrefab) PlayScene::InstantiateManaged(hitEffectPrefab.Get(), position, engine::Quaternion::identity);
}

// Both moves are relative to the current local position, so a shake during a lift ride or
// overlapping another shake cancels out and does not pull the car back to an old place.
engine::Coroutine GarageCarScript::shakeCar() {
    transform().SetLocalPosition(transform().localPosition() + Vector3(0.0f, kShake, 0.0f));
    co_await engine::WaitForSeconds(kShakeTime);
    transform().SetLocalPosition(transform().localPosition() - Vector3(0.0f, kShake, 0.0f));
}

engine::Coroutine GarageCarScript::playPopSound(float delay) {
    co_await engine::WaitForSeconds(delay);
    stages::PlayAt(popSound, Vector3::zero);
}

// Does not look at isCooling itself; callers test it first. The sound and the cooldown apply to
// every call, while the damage below waits for a full count.
void GarageCarScript::hitCar(int hits) {
    hitCount += hits;
    ++garage::tally.carHits;
    StageProps::CountHit(gameObject());
    if (!hitSounds.empty()) {
        stages::PlayAt(hitSounds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(hitSounds.size())))],
                       transform().position());
    }
    isCooling = true;
    cooldownTimer = hitCooldown;
    if (hitCount < hitsPerStep) return;
    // Hits beyond the step are dropped, not carried over: five hits and a blast of two make 7,
    // which gives one step and starts again from 0.
    hitCount = 0;
    // Counted from the levels, so a count that disagrees with them can never draw for ever; the
    // draw is among the parts still below their last level.
    partsLeft = PartsBelowLast();
    // Uses the same comparison as the loop below, so the list has at least one entry when the draw
    // is made. Each open part is equally likely, however many levels it has left.
    if (partsLeft >= 1) {
        std::vector<int> open;
        for (int i = 0; i < kParts; ++i) {
            if (partLevels[static_cast<std::size_t>(i)] < partMaxLevels[static_cast<std::size_t>(i)]) open.push_back(i);
        }
        const int n = open[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(open.size())))];
        const int level = ++partLevels[static_cast<std::size_t>(n)];
        // Keeps partsLeft right after the step. The default tables allow 17 steps in all, so the
        // eighteenth full count is the one that reaches Wreck.
        if (level >= partMaxLevels[static_cast<std::size_t>(n)]) --partsLeft;
        ++garage::tally.carSteps;
        StepPart(n, level);
        return;
    }
    if (!isWrecked) {
        Wreck();
        return;
    }
    ShedJunk();
}

// The sprite name is the prefix with the level appended, so a prefix "Door" at level 2 would ask
// for "Door2". A part without an object or a prefix keeps its picture.
void GarageCarScript::ShowLevel(int index, int level) {
    GameObject* part = Part(index);
    if (part == nullptr || static_cast<std::size_t>(index) >= partSpritePrefixes.size()) return;
    OrloTool::SwitchImageTo(*part, partSpritePrefixes[static_cast<std::size_t>(index)] + std::to_string(level));
}

void GarageCarScript::PlaceAt(int index, const std::vector<Vector3>& offsets, int level) {
    GameObject* part = Part(index);
    // Level 1 is the undamaged pose and has no entry, so level 2 reads slot 0 and level 3 slot 1.
    // Part 0 at level 2 moves to (-0.302, -0.236); a level past the table leaves the part where it
    // is.
    const int slot = level - 2;
    if (part == nullptr || slot < 0 || slot >= static_cast<int>(offsets.size())) return;
    part->transform().SetLocalPosition(offsets[static_cast<std::size_t>(slot)]);
}

// Expects a piece already free of the car. Kinematic bodies ignore forces, so that is switched off
// before the push; VelocityChange makes the launch the same for light and heavy pieces. The piece
// is removed after kDebrisLife seconds.
void GarageCarScript::ThrowOff(GameObject& piece, float vxMin, float vxMax, float spinMin, float spinMax) {
    SetWorldZ(piece, -1.0f);
    engine::Rigidbody& body = BodyOf(piece);
    body.isKinematic = false;
    body.AddForce({engine::Random::Range(vxMin, vxMax), 4.0f, 0.0f}, engine::ForceMode::VelocityChange);
    body.AddTorque({0.0f, 0.0f, engine::Random::Range(spinMin, spinMax)}, engine::ForceMode::VelocityChange);
    DestroyAfter(piece, kDebrisLife);
}

// Called once per raised level, with the new level, so each threshold below fires once for a car
// that starts at level 1. The object may be missing, which is why null is tested before the part
// is used.
void GarageCarScript::StepPart(int index, int level) {
    GameObject* part = Part(index);
    switch (index) {
        case 0:
            ShowLevel(0, level);
            PlaceAt(0, part0Offsets, level);
            if (part == nullptr) break;
            // From here physics moves the part; a FixedJoint on it stays until level 3, when it is
            // removed so that the throw can carry the part away.
            if (level == 2) BodyOf(*part).isKinematic = false;
            if (level == 3) {
                if (auto* joint = part->GetComponent<engine::FixedJoint>()) Destroy(joint);
                part->transform().SetParent(nullptr);
                ThrowOff(*part, -2.0f, 2.0f, -10.0f, 10.0f);
            }
            break;
        case 1:
            ShowLevel(1, level);
            PlaceAt(1, part1Offsets, level);
            break;
        case 2:
            ShowLevel(2, level);
            if (level == 3) {
                // White at full alpha shows the swing pieces in their own colours, and freeing the
                // Z rotation of the hinge lets them swing.
                for (const auto* piece : {&swingPiece1, &swingPiece2}) {
                    if (!*piece) continue;
                    if (auto* sprite = (*piece)->GetComponent<engine::SpriteRenderer>()) sprite->color = {1, 1, 1, 1};
                    engine::Transform* hinge = FindDeep((*piece)->transform(), swingHingeName);
                    if (auto* joint = hinge != nullptr ? hinge->gameObject().GetComponent<engine::ConfigurableJoint>() : nullptr) {
                        joint->angularZMotion = engine::ConfigurableJointMotion::Free;
                    }
                }
            }
            break;
        case 3:
            // The last level throws the part away looking as it did at level 3, so no new sprite
            // or offset is applied.
            if (level != 4) {
                ShowLevel(3, level);
                PlaceAt(3, part3Offsets, level);
            }
            if (part == nullptr) break;
            if (level == 3 && part3Anchor) {
                // The joint to the anchor is added before the body stops being kinematic, so the
                // part is already held when physics takes over. Without an anchor it stays as it
                // was until it is thrown.
                auto* joint = part->AddComponent<engine::FixedJoint>();
                joint->connectedBody = part3Anchor->GetComponent<engine::Rigidbody>();
                BodyOf(*part).isKinematic = false;
            }
            if (level == 4) {
                if (part3ReplacementPrefab) {
                    if (GameObject* stand = Instantiate(part3ReplacementPrefab.Get(), stages::kParkingPoint, engine::Quaternion::identity)) {
                        // Being a child of the car, the replacement rides the lift with it; the
                        // parent is set first because the position after it is local to the car.
                        stand->transform().SetParent(&transform());
                        stand->transform().SetLocalPosition(part3ReplacementPosition);
                    }
                }
                if (auto* joint = part->GetComponent<engine::FixedJoint>()) Destroy(joint);
                part->transform().SetParent(nullptr);
                ThrowOff(*part, -2.0f, 2.0f, -10.0f, 10.0f);
            }
            break;
        case 4:
            ShowLevel(4, level);
            break;
        case 5:
            ShowLevel(5, level);
            PlaceAt(5, part5Offsets, level);
            if (part == nullptr) break;
            // Level 3 sheds a separate piece while the part stays on; the part itself goes at
            // level 4. Both fly towards positive x.
            if (level == 3 && part5DebrisPrefab) {
                if (GameObject* debris = Instantiate(part5DebrisPrefab.Get(), stages::kParkingPoint, engine::Quaternion::identity)) {
                    debris->transform().SetPosition(part->transform().position() + Vector3(0.0f, 0.0f, -1.0f));
                    engine::Rigidbody& body = BodyOf(*debris);
                    body.AddForce({engine::Random::Range(1.0f, 2.0f), 4.0f, 0.0f}, engine::ForceMode::VelocityChange);
                    body.AddTorque({0.0f, 0.0f, engine::Random::Range(5.0f, 10.0f)}, engine::ForceMode::VelocityChange);
                    DestroyAfter(*debris, kDebrisLife);
                }
            }
            if (level == 4) {
                part->transform().SetParent(nullptr);
                ThrowOff(*part, 1.0f, 2.0f, 5.0f, 10.0f);
            }
            break;
        default: {
            stages::PlayAt(part6Sound, Vector3::zero);
            // The sound plays at every step of part 6, the shards only from level 3. With a last
            // level of 4 that makes two bursts of up to three shards.
            if (part != nullptr && level > 2 && part6DebrisPrefab) {
                for (int i = 0; i < 3; ++i) {
                    GameObject* glass = PlayScene::InstantiateManaged(part6DebrisPrefab.Get(), part->transform().position(),
                                                                     engine::Quaternion::identity);
                    if (glass == nullptr) continue;
                    OrloTool::SwitchImageTo(*glass, part6DebrisPrefix + std::to_string(engine::Random::Range(1, 5)));
                    ThrowOff(*glass, -2.0f, 2.0f, -10.0f, 10.0f);
                }
            }
            ShowLevel(6, level);
            break;
        }
    }
}

void GarageCarScript::Wreck() {
    // Set once and not cleared here, so later full counts go to ShedJunk.
    isWrecked = true;
    ++garage::tally.carsWrecked;
    if (wreckExplosionPrefab) Instantiate(wreckExplosionPrefab.Get(), transform().position(), engine::Quaternion::identity);
    // Only parts 1 and 2 and the car's own sprite are tinted; missing objects and those without a
    // sprite are skipped.
    for (GameObject* part : {Part(2), Part(1), &gameObject()}) {
        if (part == nullptr) continue;
        if (auto* sprite = part->GetComponent<engine::SpriteRenderer>()) sprite->color = wreckTint;
    }
}

void GarageCarScript::ShedJunk() {
    // Runs once per full count, not per hit, and about half of those calls give nothing.
    if (!junkPrefab || engine::Random::value() >= 0.5f) return;
    GameObject* junk = PlayScene::InstantiateManaged(junkPrefab.Get(), transform().position() + Vector3(0.0f, 0.0f, -1.0f),
                                                     engine::Quaternion::identity);
    if (junk == nullptr) return;
    const Vector3 first = part3Offsets.empty() ? Vector3::zero : part3Offsets.front();
    // The first offset of part 3 serves as a world offset from the car's centre. With the second
    // shift the junk starts about 2 units below the car in z, at (-0.146, 0.2) from it by default.
    junk->transform().Translate(first, engine::Space::World);
    junk->transform().Translate({0.0f, 0.0f, -1.0f}, engine::Space::World);
    OrloTool::SwitchImageTo(*junk, junkPrefix + std::to_string(engine::Random::Range(1, 3)));
    engine::Rigidbody& body = BodyOf(*junk);
    body.AddForce({engine::Random::Range(-2.0f, 2.0f), 2.0f, 0.0f}, engine::ForceMode::VelocityChange);
    body.AddTorque({0.0f, 0.0f, engine::Random::Range(-10.0f, 10.0f)}, engine::ForceMode::VelocityChange);
    DestroyAfter(*junk, kDebrisLife);
    ++garage::tally.junkShed;
}

}  // namespace game
