/*
 * Flies a dragon along a named tween path, aims its head and bullets at the touch, and lets it
 * carry the boss's head for part of the flight. Start settles the side, the breath kind and the
 * flight length. WeaponAction switches the breathing and moves aimTarget; Update turns the head
 * toward that point and FireBullet shoots along the same line. A trigger contact stops the
 * breathing and begins the carry, which ReleaseBoss ends. The countdown in timeLeft decides
 * whether a snatch is allowed, how long the carry lasts and when the dragon may be destroyed.
 */
#include "game/weapons/summoned/dragon/DragonScript.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TweenPath.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/state/GameModel.h"
#include "game/toolkit/AudioRepeatScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/summoned/SummonedParts.h"
#include "game/weapons/summoned/SummonedTally.h"
#include "game/weapons/summoned/dragon/DragonBulletScript.h"

namespace game {

using engine::Vector3;

namespace {
constexpr int kLinearPathEase = 21;
}

void DragonScript::Reflect(engine::TypeBuilder<DragonScript>& type) {
    type.Field("timeLeft", &DragonScript::timeLeft)
        .Field("fireBreathPrefab", &DragonScript::fireBreathPrefab)
        .Field("iceBreathPrefab", &DragonScript::iceBreathPrefab)
        .Field("mouthName", &DragonScript::mouthName)
        .Field("grabPointName", &DragonScript::grabPointName)
        .Field("dragonHeadName", &DragonScript::dragonHeadName)
        .Field("jawName", &DragonScript::jawName)
        .Field("leftPathName", &DragonScript::leftPathName)
        .Field("rightPathName", &DragonScript::rightPathName)
        .Field("bulletPrefab", &DragonScript::bulletPrefab)
        .Field("bulletForce", &DragonScript::bulletForce)
        .Field("bulletInterval", &DragonScript::bulletInterval)
        .Field("biteEffectPrefab", &DragonScript::biteEffectPrefab)
        .Field("goryBiteEffectPrefab", &DragonScript::goryBiteEffectPrefab)
        .Field("entrySound", &DragonScript::entrySound)
        .Field("biteSound", &DragonScript::biteSound)
        .Coroutine("FireBullet", &DragonScript::FireBullet)
        .Coroutine("ReleaseBoss", &DragonScript::ReleaseBoss);
}

// --- the flight -----------------------------------------------------------------------------------

void DragonScript::Start() {
    isCarryingHead = false;
    // An upgraded dragon flies half as long again: 20 s become 30 s, and lifetime becomes 31 s.
    // The extra second matters because DestroyWeapon refuses while timeLeft is above zero.
    if (weaponLevelInInt() != 0) timeLeft *= kUpgradedFlight;
    flightTime = timeLeft;
    lifetime = flightTime + 1.0f;
    WeaponScript::Start();
    SummonedTally::Count(&SummonedTally::dragonFlights, "dragonFlights");
    engine::GameObject* self = &gameObject();
    if (auto* found = summoned::FindPart(self, mouthName)) mouth = &found->transform();
    if (auto* found = summoned::FindPart(self, grabPointName)) grabPoint = &found->transform();
    dragonHead = summoned::FindPart(self, dragonHeadName);
    jaw = summoned::FindPart(self, jawName);
    fromLeft = engine::Random::value() <= 0.5f;
    // Ice needs level 1 exactly, and then comes in about three flights of ten. The choice also
    // sets the wound kind of the bullets and whether they leave hit effects.
    const bool ice = weaponLevelInInt() == 1 && engine::Random::value() <= kIceChance;
    breathHitsSpawnEffects = !ice;
    bulletWoundKind = ice ? kIceWound : kFireWound;
    const engine::Ref<engine::GameObject> chosen = ice ? iceBreathPrefab : fireBreathPrefab;
    if (mouth) {
        breath = PlayScene::InstantiateManaged(chosen.Get(), mouth->position(), engine::Quaternion::identity);
        // The breath is the dragon's own for its whole flight, not a passing effect: refused by the
        // effect budget (a busy moment as it arrives), the dragon would never breathe.
        if (!breath && chosen) breath = engine::Object::Instantiate(chosen.Get(), mouth->position(), engine::Quaternion::identity);
        if (breath) breath->transform().SetParent(mouth.Get(), true);
        if (!fromLeft) mouth->SetLocalScale({-1.0f, 1.0f, 1.0f});
    }
    breathEmitters.clear();
    if (breath) {
        for (auto* emitter : breath->GetComponentsInChildren<engine::ParticleEmitter>(true)) breathEmitters.push_back(emitter);
    }
    TurnFlames(false);
    breathLoop = GetComponent<AudioRepeatScript>();
    if (breathLoop) breathLoop->StopLoop();
    // FixTweenerLocations reads startPosition and the tween finds the path by name, so the start
    // point, the path and the move must be set in this order.
    startPosition = {fromLeft ? -kStartX : kStartX, kStartY, kFlightDepth};
    if (!fromLeft) summoned::MirrorX(transform());
    transform().SetPosition(startPosition);
    transform().SetRotation(engine::Quaternion::identity);
    FixTweenerLocations();
    MoveDragonAcrossScreen();
    if (entrySound) OrloTool::PlaySound(entrySound.shared(), transform().position());
}

void DragonScript::FixTweenerLocations() {
    std::vector<Vector3> nodes = engine::TweenPath::GetPath(PathName());
    if (nodes.empty()) return;
    // The whole path is shifted so that it begins at the start point. With a first node at x -3
    // and a start at -2.33 the offset is -0.67, and a node at x 0 moves to 0.67. The result is
    // stored under the same name; a later flight from that side finds the first node in place and
    // shifts by zero.
    const Vector3 offset = nodes[0] - startPosition;
    nodes[0] = startPosition;
    for (std::size_t i = 1; i < nodes.size(); ++i) nodes[i] = nodes[i] - offset;
    engine::TweenPath::Set(PathName(), std::move(nodes));
}

void DragonScript::MoveDragonAcrossScreen() {
    engine::PathTweenOptions options;
    options.easeType = kLinearPathEase;
    engine::PathTween::MoveTo(gameObject(), PathName(), flightTime, options);
}

void DragonScript::Update() {
    timeLeft -= engine::Time::deltaTime();
    if (!dragonHead) return;
    TurnHead(isCarryingHead);
}

// The dragon's head toward aimTarget (straight down while it carries the boss's head), chewing
// when asked.
void DragonScript::TurnHead(bool chew) {
    engine::Transform& head = dragonHead->transform();
    // While carrying, the aim is reset each frame to one unit below the head, so an earlier touch
    // has no influence.
    if (isCarryingHead) aimTarget = head.position() - Vector3{0.0f, 1.0f, 0.0f};
    const Vector3 d = aimTarget - head.position();
    if (fromLeft) {
        if (chew) Chew();
        head.SetRotation(summoned::FlatLook(d));
        return;
    }
    // A dragon from the right is mirrored as a whole. Its head is turned between the two MirrorX
    // calls with the aim's x negated, so (-2, -1) is used as (2, -1), while the breath takes the
    // true direction. The calls must stay paired, or the dragon would change sides from frame to
    // frame.
    summoned::MirrorX(transform());
    head.SetRotation(summoned::FlatLook({-d.x, d.y, d.z}));
    if (chew) Chew();
    if (breath) breath->transform().SetRotation(summoned::FlatLook(d));
    summoned::MirrorX(transform());
}

// Moves the jaw one step per call between about 301 and 350 degrees, roughly 26 calls each way.
// The bite effect and sound come at the shut end, once per cycle, when jawClosing flips back. An
// angle below the open limit starts the next closing.
void DragonScript::Chew() {
    if (!jaw) return;
    Vector3 e = jaw->transform().localEulerAngles();
    if (jawClosing) {
        if (e.z <= kJawShut) {
            e.z += kJawStep;
        } else {
            jawClosing = false;
            engine::GameObject* effect = GameModel::IsRatedR() ? goryBiteEffectPrefab.Get() : biteEffectPrefab.Get();
            const Vector3 at = mouth ? mouth->position() : transform().position();
            if (engine::GameObject* made = PlayScene::InstantiateManaged(effect, at, engine::Quaternion::identity)) {
                if (mouth) made->transform().SetParent(mouth.Get(), true);
            }
            if (biteSound) OrloTool::PlaySound(biteSound.shared(), at);
        }
    } else if (e.z < kJawOpen) {
        jawClosing = true;
    } else {
        e.z -= kJawStep;
    }
    jaw->transform().SetLocalRotation(engine::Quaternion::Euler(e));
}

// --- breathing ------------------------------------------------------------------------------------

Vector3 DragonScript::ClampAim(Vector3 p) const {
    if (!dragonHead) return p;
    const Vector3 head = dragonHead->transform().position();
    // For a dragon from the left with its head at (0.5, 1), a finger at (-1, 0.2) gives (0.5,
    // 0.2): straight down instead of backward.
    p.x = fromLeft ? std::max(p.x, head.x) : std::min(p.x, head.x);
    p.y = std::min(p.y, head.y);
    return p;
}

// The first emitter can speak for the rest, because TurnFlames switches them together.
bool DragonScript::IsBreathing() const { return !breathEmitters.empty() && breathEmitters[0] && breathEmitters[0]->emit; }

void DragonScript::StartBreathing() {
    TurnFlames(true);
    if (breathLoop) breathLoop->StartLoop();
    // Stopped before it is started, so a repeated touch cannot leave two bullet streams running.
    StopCoroutine("FireBullet");
    StartCoroutine("FireBullet");
}

void DragonScript::StopBreathing() {
    TurnFlames(false);
    if (breathLoop) breathLoop->StopLoop();
    StopCoroutine("FireBullet");
}

void DragonScript::WeaponAction(engine::GameObject*, const Vector3&, const Vector3& current, TouchType type) {
    // The breath stays off during a carry, and TurnHead would overwrite the aim anyway.
    if (isCarryingHead) return;
    if (type == TouchType::Began) {
        StartBreathing();
        return;
    }
    if (type == TouchType::Moved) {
        if (breathEmitters.empty()) return;
        // A finger that stayed down through a carry sends no new Began, so its next move starts
        // the breath again.
        if (!IsBreathing()) StartBreathing();
        aimTarget = ClampAim(current);
        return;
    }
    // Whatever is neither Began nor Moved ends the breath. The head then rests toward a node of
    // the path, provided the path has at least ten nodes.
    StopBreathing();
    const std::vector<Vector3> nodes = engine::TweenPath::GetPath(PathName());
    if (nodes.size() > kRestNode) aimTarget = nodes[kRestNode];
}

void DragonScript::TurnFlames(bool on) {
    for (const auto& emitter : breathEmitters) {
        if (emitter) emitter->emit = on;
    }
}

engine::Coroutine DragonScript::FireBullet() {
    // The flames show for half a second before the first bullet; a touch that ends sooner fires
    // none.
    co_await engine::WaitForSeconds(kWarmUp);
    // A prefab without a positive interval would fire every frame forever.
    const float interval = bulletInterval > 0.0f ? bulletInterval : kWarmUp;
    while (true) {
        if (dragonHead && mouth && bulletPrefab) {
            // The direction is taken anew for each bullet, so the stream follows the finger. It is
            // normalized below, which makes the push independent of the finger's distance.
            const Vector3 d = aimTarget - dragonHead->transform().position();
            engine::GameObject* made = WeaponManagerHandler::InstantiateWeapon(bulletPrefab.Get());
            if (auto* bullet = made != nullptr ? made->GetComponent<DragonBulletScript>() : nullptr) {
                bullet->InitWeaponScript(mouth->position(), weaponLevelInInt());
                if (auto* rb = made->GetComponent<engine::Rigidbody>()) {
                    rb->AddForce(d.normalized() * bulletForce, engine::ForceMode::Acceleration);
                }
                // These are read when the bullet hits, so they can be set after the push.
                bullet->pushesRight = fromLeft;
                bullet->spawnsHitEffects = breathHitsSpawnEffects;
                bullet->woundKindOnHit = bulletWoundKind;
            }
        }
        co_await engine::WaitForSeconds(interval);
    }
}

// --- the snatch -----------------------------------------------------------------------------------

void DragonScript::OnTriggerEnter(engine::Collider& other) {
    BossScript* boss = PlayScene::CurrentBoss();
    if (boss == nullptr || boss->isFruitNinjaKill || boss->IsBossDead()) return;
    // One snatch at a time, and only in the first half: of a 20 s flight, more than 10 s must be
    // left. A trigger from anything but a boss part is ignored.
    if (!other.gameObject().CompareTag(OrloConst::bossTag) || grabJoint || timeLeft <= flightTime / 2.0f) return;
    engine::Transform* head = boss->headTransform();
    if (head == nullptr || !dragonHead || !grabPoint) return;
    isCarryingHead = true;
    jawClosing = true;
    StopBreathing();
    // Looking down first, as it does all through the carry: the head is held where the mouth is
    // then, not where it was while the dragon still looked ahead.
    TurnHead(false);
    // The head keeps its own depth and moves to the grab point only in x and y.
    head->SetPosition({grabPoint->position().x, grabPoint->position().y, head->position().z});
    engine::Transform& holder = dragonHead->transform();
    const Vector3 pose = holder.eulerAngles();
    // On a flight from the right the holder has negated angles just while the joint is made and
    // connected; its real pose is put back right after.
    if (!fromLeft) holder.SetEulerAngles(-pose);
    grabJoint = dragonHead->AddComponent<engine::FixedJoint>();
    grabJoint->connectedBody = head->gameObject().GetComponent<engine::Rigidbody>();
    if (!fromLeft) holder.SetEulerAngles(pose);
    head->SetLocalScale({kHeldHeadScale, kHeldHeadScale, kHeldHeadScale});
    heldHead_ = &head->gameObject();
    carriedBoss_ = boss;
    boss->isCarried = true;
    SummonedTally::Count(&SummonedTally::headSnatches, "headSnatches");
    // The carry ends with 30 % of the flight left. Snatched with 14 s left of 20, the head is held
    // for 14 - 6 = 8 s. As a snatch needs more than half the flight, the carry lasts over a fifth
    // of it and is never negative.
    const float carry = timeLeft - flightTime / 10.0f * 3.0f;
    // The delay handed over covers the carry plus 5 s, 13 s in that example, so it runs out only
    // after the release.
    if (GameModel::IsRatedR()) boss->SeverBossHeadOffScreen(kRegrowAfterRelease + carry);
    StartCoroutine("ReleaseBoss", engine::MessageArg(carry));
}

engine::Coroutine DragonScript::ReleaseBoss(float delay) {
    co_await engine::WaitForSeconds(delay);
    if (isCarryingHead && grabJoint) {
        // The joint is not removed here: with so low a break force, the slightest load parts it.
        grabJoint->breakForce = 0.01f;
        if (heldHead_) heldHead_->transform().SetLocalScale(Vector3::one);
    }
    // Cleared even if the joint is already gone, so that touches work again.
    isCarryingHead = false;
    LetGoOfBoss();
}

// Called at the release and again at destruction; the second call finds no boss and does nothing.
void DragonScript::LetGoOfBoss() {
    if (carriedBoss_) carriedBoss_->isCarried = false;
    carriedBoss_ = nullptr;
}

// --- the end --------------------------------------------------------------------------------------

void DragonScript::DestroyWeapon() {
    engine::Log::Info("Dragon asked to leave with " + std::to_string(timeLeft) + " s of flight left");
    // A request during the flight is only logged, and the dragon flies on until timeLeft has run
    // out.
    if (timeLeft <= 0.0f) WeaponScript::DestroyWeapon();
}

void DragonScript::RestoreHead() {
    if (!heldHead_) return;
    heldHead_->transform().SetLocalScale(Vector3::one);
    // The sprites are made opaque as well as the size restored, so a head that had faded does not
    // stay invisible.
    for (auto* sprite : heldHead_->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        engine::Color colour = sprite->color;
        colour.a = 1.0f;
        sprite->color = colour;
    }
}

void DragonScript::OnDestroy() {
    engine::Log::Info("Dragon gone with " + std::to_string(timeLeft) + " s of flight left");
    // A dragon removed while it still holds the head (a stage reset mid-flight) gives it back at
    // its size, or the boss would keep a shrunken head.
    if (grabJoint) RestoreHead();
    LetGoOfBoss();
    if (timeLeft > 0.0f) return;
    WeaponScript::OnDestroy();
}

}  // namespace game
