/*
 * Throws a sea creature at the boss and plays out what its kind does on contact. Start places it
 * by FromSide at a side edge or at one of three edges and aims it to arrive after travelTime.
 * Update flies it until hasHit is set, after which a parent or the physics body moves it.
 * OnTriggerEnter picks the reaction by creatureKind and then deals the damage; for the crab and
 * the fish it also starts a coroutine that keeps them moving until the timed destruction set in
 * Start.
 */
#include "game/stages/fishmarket/FishMarketWeaponScript.h"

#include <cmath>

#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/StageScript.h"
#include "game/stages/StageKit.h"
#include "game/stages/fishmarket/FishMarketNames.h"
#include "game/toolkit/effects/destroyThisTimed.h"

namespace game {

using engine::Vector3;

namespace {

constexpr float kDegrees = 57.2957795f;

// A turn about the view axis only: the look rotation with its tilt taken out.
engine::Quaternion FlatLook(const Vector3& forward, const Vector3& up) {
    // Clearing x and y leaves a turn about z but shortens the quaternion, hence the normalizing:
    // (0.5, 0.5, 0.5, 0.5) becomes (0, 0, 0.707, 0.707), a turn of 90 degrees.
    engine::Quaternion q = engine::Quaternion::LookRotation(forward, up);
    q.x = 0.0f;
    q.y = 0.0f;
    return q.normalized();
}

}  // namespace

// AttackCrab and fishFlop need no entry here, since OnTriggerEnter starts them by a direct call
// and not by name.
void FishMarketWeaponScript::Reflect(engine::TypeBuilder<FishMarketWeaponScript>& type) {
    type.Field("hitEffectPrefab", &FishMarketWeaponScript::hitEffectPrefab)
        .Field("secondHitSound", &FishMarketWeaponScript::secondHitSound)
        .Field("hitSound", &FishMarketWeaponScript::hitSound)
        .Field("creatureKind", &FishMarketWeaponScript::creatureKind)
        .Field("travelTime", &FishMarketWeaponScript::travelTime)
        .Field("growth", &FishMarketWeaponScript::growth);
}

// On the left and right edges ALONG runs vertically, on the bottom one horizontally. Around a
// centre of 0, 0 with half extents 1.5 and 1, Left at 0.5 gives (-1.5, 0.5). A value outside the
// enum falls through to the right edge.
Vector3 FishMarketWeaponScript::EdgePoint(Side side, float along, const View& view, float z) {
    const Vector3& c = view.centre;
    switch (side) {
        case Left: return {c.x - view.halfWidth, c.y + along * view.halfHeight, z};
        case Bottom: return {c.x + along * view.halfWidth, c.y - view.halfHeight, z};
        case Right: break;
    }
    return {c.x + view.halfWidth, c.y + along * view.halfHeight, z};
}

FishMarketWeaponScript::View FishMarketWeaponScript::CurrentView() {
    const PlayScene* play = PlayScene::instance.Get();
    const engine::Camera* camera = play != nullptr ? play->mainCamera.Get() : nullptr;
    if (camera == nullptr) return {};
    // orthographicSize is half the view's height, so times the aspect it gives half the width.
    return {camera->transform().position(), camera->orthographicSize * camera->aspect(), camera->orthographicSize};
}

// Looks the transforms up again because the current boss can change while a creature is about.
// Either one may come back null, and users of them test for that.
void FishMarketWeaponScript::RefreshBoss() {
    const PlayScene* play = PlayScene::instance.Get();
    bossHead = play != nullptr ? play->GetBossHeadTransform() : nullptr;
    bossBody = play != nullptr ? play->GetBossBodyTransform() : nullptr;
}

void FishMarketWeaponScript::Start() {
    boss = PlayScene::CurrentBoss();
    const PlayScene* play = PlayScene::instance.Get();
    if (StageScript* stage = play != nullptr ? play->GetCurrentStage() : nullptr) transform().SetParent(&stage->transform());
    // Has to come before the two StartFrom methods, which aim at bossHead or bossBody.
    RefreshBoss();
    const View view = CurrentView();
    if (FromSide(creatureKind)) {
        StartFromSide(view, creatureKind == SideSticker ? kBackPlane : kFrontPlane);
    } else {
        StartFromAnyEdge(view);
    }
    // Stuck, bouncing or missed, every creature goes in the end.
    gameObject().AddComponent<destroyThisTimed>()->destroyTime = kLife;
}

void FishMarketWeaponScript::StartFromAnyEdge(const View& view) {
    // The upper bound is exclusive, so the draw is 1, 2 or 3, the values of Side.
    const auto side = static_cast<Side>(engine::Random::Range(1, 4));
    const Vector3 at = EdgePoint(side, engine::Random::Range(-1.0f, 1.0f), view, kFrontPlane);
    transform().SetPosition(at);
    // Starts larger by growth, which Update takes off again over travelTime, so the creature seems
    // to fly away into the scene.
    transform().SetLocalScale(transform().localScale() + Vector3{1.0f, 1.0f, 1.0f} * growth);
    // With no head the target is the start itself, leaving velocity and push at zero.
    const Vector3 head = bossHead ? bossHead->position() : at;
    velocityX = (head.x - at.x) / travelTime;
    velocityY = (head.y - at.y) / travelTime;
    // Keeps the sign of the flight: from x -1.5 toward a head at 0 the push is 150, to the right.
    sidePush = (head.x - at.x) * kPushScale;
}

void FishMarketWeaponScript::StartFromSide(const View& view, float z) {
    // The draw is 0 or 1, giving 1 for the right edge or -1 for the left. The sign also mirrors
    // the picture and later directs the fish's push.
    facingSign = 1.0f - 2.0f * static_cast<float>(engine::Random::Range(0, 2));
    const Vector3 at = EdgePoint(facingSign > 0.0f ? Right : Left, engine::Random::Range(-1.0f, 1.0f), view, z);
    transform().SetPosition(at);
    const float size = creatureKind == SideSticker ? kSideScale : kSmallScale;
    // The eel keeps its height the right way up; the fish turns over with its side, and spins anyway.
    transform().SetLocalScale({size * facingSign, creatureKind == SideSticker ? size : size * facingSign, 1.0f});
    const Vector3 target = bossBody ? bossBody->position() : at;
    velocityX = (target.x - at.x) / travelTime;
    velocityY = (target.y - at.y) / travelTime;
    if (creatureKind == SideSticker && (target - at).sqrMagnitude() > 0.0f) {
        // Its head toward the body: the eel's picture faces left, mirrored when it comes from the left.
        const float angle = std::atan2(target.y - at.y, target.x - at.x) * kDegrees;
        // From the right, straight across, the angle is 180 and the turn 0, as the picture already
        // faces left. From the left the angle is 0 and the mirrored picture faces right unturned.
        transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, facingSign > 0.0f ? angle - 180.0f : angle));
    }
}

void FishMarketWeaponScript::Update() {
    // After a hit the creature must not be moved from here, or it would slide off the part it
    // sticks to or fight its physics body.
    if (hasHit || !boss) return;
    const float dt = engine::Time::deltaTime();
    const Vector3 step{velocityX * dt, velocityY * dt, 0.0f};
    // The eel does not spin, which would undo the heading StartFromSide gave it.
    if (creatureKind == SideSticker) {
        transform().SetPosition(transform().position() + step);
        return;
    }
    // The fish spins but does not shrink, having started at its fixed small scale.
    if (creatureKind == Flopper) {
        transform().SetPosition(transform().position() + step);
        transform().Rotate(0.0f, 0.0f, 360.0f * dt);
        return;
    }
    transform().Rotate(0.0f, 0.0f, 360.0f * dt);
    transform().SetPosition(transform().position() + step);
    Vector3 scale = transform().localScale();
    // Tested before the step, so the last one may end a little under 0.5. The stop keeps the scale
    // from running down to zero on a creature that misses.
    if (scale.x > kMinFlightScale) {
        const float shrink = growth / travelTime * dt;
        scale.x -= shrink;
        scale.y -= shrink;
        transform().SetLocalScale(scale);
    }
}

void FishMarketWeaponScript::Effect() const {
    if (hitEffectPrefab) PlayScene::InstantiateManaged(hitEffectPrefab.Get(), transform().position(), engine::Quaternion::identity);
}

void FishMarketWeaponScript::HitSound() const { stages::PlayAt(hitSound, Vector3::zero); }

void FishMarketWeaponScript::CountHit() const {
    // creatureKind is a plain int filled in from outside, so it is checked before it serves as an
    // index.
    if (creatureKind >= 0 && creatureKind < fishmarket::kCreatureKinds) ++fishmarket::tally.creatureHits[creatureKind];
}

// hasHit stops Update's flight and further trigger hits. The timer from Start keeps running, so a
// stuck creature goes with the rest of its 10 s.
void FishMarketWeaponScript::StickTo(engine::Transform& part) {
    transform().SetParent(&part);
    hasHit = true;
    // Riding on a boss part, its collider would otherwise count as part of him.
    if (auto* collider = GetComponent<engine::Collider>()) collider->enabled = false;
}

// Turns a flying creature into a falling body, reusing a Rigidbody if it has one. With
// SOLIDCOLLIDER the collider stops being a trigger, which is what lets the crab's later bumps
// arrive in OnCollisionEnter; without it the collider stays as it was.
engine::Rigidbody* FishMarketWeaponScript::MakeSolid(bool solidCollider) {
    auto* body = GetComponent<engine::Rigidbody>();
    if (body == nullptr) body = gameObject().AddComponent<engine::Rigidbody>();
    body->isKinematic = false;
    body->useGravity = true;
    body->constraints = static_cast<engine::RigidbodyConstraints>(kFreezeZAndTilt);
    body->mass = kHitMass;
    if (solidCollider) {
        body->angularDrag = 1.0f;
        if (auto* collider = GetComponent<engine::Collider>()) collider->isTrigger = false;
    }
    // Needed above all for the bouncer, whose collider is left as it is and could report a second
    // hit.
    hasHit = true;
    return body;
}

// Does nothing if the head is gone or carries no Rigidbody.
void FishMarketWeaponScript::PushHead(const Vector3& push) const {
    auto* head = bossHead ? bossHead->gameObject().GetComponent<engine::Rigidbody>() : nullptr;
    if (head != nullptr) head->AddForce(push, engine::ForceMode::Acceleration);
}

void FishMarketWeaponScript::OnTriggerEnter(engine::Collider& other) {
    if (hasHit || !boss || !stages::IsBossPart(other.gameObject())) return;
    // The boss may have changed since Start, and the cases below stick to or push the current
    // head.
    RefreshBoss();
    engine::Transform& part = other.transform();
    switch (creatureKind) {
        case StickOnFace:
            // On another part this case leaves hasHit false, and the creature flies on toward the
            // head.
            if (bossHead && (&part == bossHead.Get() || part.IsChildOf(*bossHead))) {
                Effect();
                HitSound();
                const Vector3 head = bossHead->position();
                // Placed in world space before StickTo parents it, at a random spot up to 0.1 off
                // the head's centre on each axis and nearer to the camera by kFaceDepth.
                transform().SetPosition({head.x + engine::Random::Range(-kFaceSpread, kFaceSpread),
                                         head.y + engine::Random::Range(-kFaceSpread, kFaceSpread), head.z - kFaceDepth});
                StickTo(*bossHead);
            }
            break;
        case StickWhereHit:
            Effect();
            HitSound();
            // Drops whatever scale the flight had shrunk it to.
            transform().SetLocalScale({1.0f, 1.0f, 1.0f});
            StickTo(part);
            break;
        case SideSticker:
            Effect();
            HitSound();
            StickTo(part);
            break;
        case Eaten:
            Effect();
            HitSound();
            if (boss) {
                boss->MakeBossFat(kFatAmount);
                boss->PlayChewingAction(kChews);
            }
            Destroy(&gameObject());
            break;
        case Crab:
        case Flopper: {
            // Also undoes the mirroring of a fish from the left. For the crab a positive x scale
            // matches AttackCrab's start, facing left.
            transform().SetLocalScale({kSmallScale, kSmallScale, 1.0f});
            engine::Rigidbody* body = MakeSolid(true);
            if (creatureKind == Crab) {
                body->AddForce({sidePush, kHitLift, 0.0f}, engine::ForceMode::Acceleration);
                PushHead({sidePush, 0.0f, 0.0f});
                // No effect or sound for the crab here; those come with its bumps in
                // OnCollisionEnter.
                StartCoroutine(AttackCrab());
            } else {
                // Negating facingSign pushes away from the edge it came from: a fish from the
                // right gets -200, to the left.
                body->AddForce({-facingSign * kFlopBack, kHitLift, 0.0f}, engine::ForceMode::Acceleration);
                PushHead({-facingSign * kFlopBack, 0.0f, 0.0f});
                StartCoroutine(fishFlop());
                Effect();
                HitSound();
            }
            break;
        }
        case Bouncer: {
            transform().SetLocalScale({1.0f, 1.0f, 1.0f});
            engine::Rigidbody* body = MakeSolid(false);
            body->AddForce({sidePush, kHitLift, 0.0f}, engine::ForceMode::Acceleration);
            PushHead({sidePush, 0.0f, 0.0f});
            if (hitEffectPrefab && bossHead) {
                if (engine::GameObject* stars = Instantiate(hitEffectPrefab.Get(), bossHead->position() + kBounceEffectLift,
                                                            engine::Quaternion::identity)) {
                    // Parented to the head, the effect follows it as it reels from the push.
                    stars->transform().SetParent(bossHead.Get());
                }
            }
            stages::PlayAt(hitSound, transform().position());
            stages::PlayAt(secondHitSound, transform().position());
            boss->PlayDizzyAction();
            break;
        }
        default: break;
    }
    // Shared by the kinds above and aimed at the boss current now, which need not be the one found
    // in Start.
    if (BossScript* current = PlayScene::CurrentBoss()) {
        CountHit();
        current->AttackBoss(kDamage, kCoins, static_cast<WoundID>(0), static_cast<WeaponID>(-1), nullptr);
    }
}

// Handles the crab alone, once MakeSolid has made its collider solid. hasHit is not asked, so each
// new contact with a boss part counts as a hit and costs him kBumpDamage.
void FishMarketWeaponScript::OnCollisionEnter(const engine::Collision& collision) {
    const engine::GameObject* other = collision.gameObject.Get();
    if (!boss || creatureKind != Crab || other == nullptr || !stages::IsBossPart(*other)) return;
    BossScript* current = PlayScene::CurrentBoss();
    if (current == nullptr) return;
    CountHit();
    current->AttackBoss(kBumpDamage, kBumpCoins, static_cast<WoundID>(1), static_cast<WeaponID>(-1), other->GetComponent<BodyPart>());
    Effect();
    HitSound();
}

engine::Coroutine FishMarketWeaponScript::AttackCrab() {
    float lastPush = 0.0f;
    float lastTurn = 0.0f;
    // Must agree with the sign of scale.x, which is flipped together with it below.
    bool facingRight = false;
    while (gameObject().activeInHierarchy()) {
        RefreshBoss();
        auto* body = GetComponent<engine::Rigidbody>();
        const float now = engine::Time::time();
        // Starting from 0, this holds on the first pass once the game has run for over 1 s. That
        // first push goes left wherever the head is, because the turn comes after it.
        if (body != nullptr && now - lastPush > kCrabJumpEvery) {
            lastPush = now;
            body->AddForce({facingRight ? kCrabJump : -kCrabJump, 0.0f, 0.0f});
            body->AddForce({0.0f, kCrabJump, 0.0f});
        }
        if (bossHead && now - lastTurn > kCrabTurnEvery) {
            lastTurn = now;
            const Vector3 at = transform().position();
            const Vector3 head = bossHead->position();
            Vector3 scale = transform().localScale();
            // Mirrors once per change of side; without the facingRight test the picture would flip
            // on each pass. Level with the head, it keeps its side.
            if (at.x < head.x && !facingRight) {
                scale.x = -scale.x;
                facingRight = true;
            } else if (head.x < at.x && facingRight) {
                scale.x = -scale.x;
                facingRight = false;
            }
            transform().SetLocalScale(scale);
            const Vector3 dir = head - at;
            // Skipped when the crab is exactly at the head, where there is no direction to look
            // in.
            if (dir.sqrMagnitude() > 0.0f) transform().SetRotation(FlatLook(dir, {0.0f, 0.0f, -1.0f}));
        }
        co_await engine::NextFrame();
    }
}

engine::Coroutine FishMarketWeaponScript::fishFlop() {
    while (gameObject().activeInHierarchy()) {
        // Waits first, so the push from the hit plays out before the first flop. A fish that hits
        // after 0.3 s flops about four times before its 10 s are up.
        co_await engine::WaitForSeconds(kFlopEvery);
        if (auto* body = GetComponent<engine::Rigidbody>()) {
            body->AddForce({0.0f, kFlopLift, 0.0f}, engine::ForceMode::Acceleration);
            // An even draw between the two spin directions.
            body->AddTorque({0.0f, 0.0f, engine::Random::Range(0, 2) == 0 ? kFlopTwist : -kFlopTwist});
        }
        HitSound();
        co_await engine::NextFrame();
    }
}

}  // namespace game
