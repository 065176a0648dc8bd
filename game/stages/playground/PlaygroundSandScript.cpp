/*
 * Turns swipes and fast objects into uses of a sand pile. Both routes meet in DoSandPS, which
 * takes a direction and a strength, picks a puff, may throw a handful and wears the pile down
 * until it is destroyed. Object hits wait for hitCooldown, while swipes do not. A hit is also
 * remembered for half a second in beenHit and hitByNamedObject.
 */
#include "game/stages/playground/PlaygroundSandScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/PlayScene.h"
#include "game/play/StageProps.h"
#include "game/play/WeaponScript.h"
#include "game/toolkit/DraggableObject.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/thrown/SandPileWeaponScript.h"

namespace game {

void PlaygroundSandScript::Reflect(engine::TypeBuilder<PlaygroundSandScript>& type) {
    type.Field("smallPuffPrefab", &PlaygroundSandScript::smallPuffPrefab)
        .Field("mediumPuffPrefab", &PlaygroundSandScript::mediumPuffPrefab)
        .Field("bigPuffPrefab", &PlaygroundSandScript::bigPuffPrefab)
        .Field("sandWeaponPrefab", &PlaygroundSandScript::sandWeaponPrefab)
        .Field("spritePrefix", &PlaygroundSandScript::spritePrefix)
        .Field("namedObject", &PlaygroundSandScript::namedObject)
        .Coroutine("DelayRevertBeenHit", &PlaygroundSandScript::DelayRevertBeenHit);
}

void PlaygroundSandScript::Start() {
    useCount = 0;
    beenHit = false;
    hitByNamedObject = false;
}

void PlaygroundSandScript::Update() {
    StageObjectScript::Update();
    if (hitCooldown > 0.0f) hitCooldown -= engine::Time::deltaTime();
}

void PlaygroundSandScript::SwipeAction(const engine::Vector2& direction, float strength) {
    // DoSandPS clears this only when it makes a handful, so a swipe too weak to throw leaves it
    // set.
    wasSwiped = true;
    DoSandPS(direction, strength);
}

engine::Quaternion PlaygroundSandScript::FlatLook(const engine::Vector3& direction) {
    engine::Quaternion q = engine::Quaternion::LookRotation(direction, {0.0f, 0.0f, -1.0f});
    q.x = 0.0f;
    q.y = 0.0f;
    return q;
}

void PlaygroundSandScript::DoSandPS(const engine::Vector2& direction, float strength) {
    engine::Vector3 at = transform().position();
    at.z = WeaponScript::kEffectDepth;
    const engine::Quaternion roll = FlatLook({direction.x, direction.y, 0.0f});
    // Strength below 0.45 gives the small puff, from 0.45 up to but not including 0.95 the medium
    // one, and from 0.95 the big one.
    const engine::Ref<engine::GameObject>& puff =
        strength < kMediumStrength ? smallPuffPrefab : (strength < kThrowStrength ? mediumPuffPrefab : bigPuffPrefab);
    if (puff) PlayScene::InstantiateManaged(puff.Get(), at, roll);
    // Shares its threshold with the big puff, so a throw goes with that puff when both prefabs are
    // set.
    if (strength >= kThrowStrength && sandWeaponPrefab) {
        engine::GameObject* made = Instantiate(sandWeaponPrefab.Get(), transform().position(), engine::Quaternion::identity);
        if (made != nullptr) {
            ++sandThrown;
            if (wasSwiped) {
                if (auto* sand = made->GetComponent<SandPileWeaponScript>()) sand->countsForObjective = true;
                wasSwiped = false;
            }
            // The force grows with strength: 0.95 gives 190 and 2 gives 400.
            LaunchWeapon(made->GetComponent<WeaponScript>(), {direction.x, direction.y, 0.0f}, strength * 200.0f);
        }
    }
    ++useCount;
    // The fifth use ends here, so the sprite change below sees only counts 1 to 4.
    if (useCount >= kUses) {
        Destroy(&gameObject());
        return;
    }
    // Set by swipes as well, so for 0.2 seconds after one an object passing through uses up
    // nothing.
    hitCooldown = kHitCooldown;
    OrloTool::ChangeSprite(gameObject(), spritePrefix + std::to_string(useCount));
}

void PlaygroundSandScript::LaunchWeapon(WeaponScript* weapon, engine::Vector3 direction, float force) {
    if (weapon == nullptr) return;
    // A nearly zero direction can't be normalised usefully, so the sand goes up instead, with a
    // sideways part between -0.3 and 0.3. The rotation below uses this replacement too.
    if (direction.sqrMagnitude() <= 0.001f) direction = {0.3f - 0.6f * engine::Random::value(), 1.0f, 0.0f};
    if (auto* body = weapon->GetComponent<engine::Rigidbody>()) {
        body->AddForce(direction.normalized() * force, engine::ForceMode::Acceleration);
    }
    weapon->transform().SetRotation(FlatLook(direction));
}

void PlaygroundSandScript::OnTriggerEnter(engine::Collider& other) {
    // A drag's handle runs just ahead of what it drags: the hit (and the cool-down) is the body's.
    if (DraggableObject::IsDragger(other.gameObject())) return;
    const engine::Ref<engine::Rigidbody> body = other.attachedRigidbody();
    if (!body || hitCooldown > 0.0f) return;
    const engine::Vector3 v = body->velocity();
    const float v2 = v.sqrMagnitude();
    if (v2 <= kMinHitSqrSpeed) return;
    // DoSandPS may destroy the pile on its last use, so this Ref and the destroy marks are checked
    // before any member is touched or a routine started.
    const engine::Ref<PlaygroundSandScript> self = this;
    const bool named = other.gameObject().name() == namedObject;
    StageProps::CountHit(gameObject());
    // Squared speed over 40 is the strength. Hits must exceed 20, so they come in above 0.5 and
    // never give the small puff; a throw needs at least 38, a speed of about 6.2.
    DoSandPS({v.x, v.y}, v2 / 40.0f);
    if (!self || IsMarkedForDestroy() || gameObject().IsMarkedForDestroy()) return;
    beenHit = true;
    // Only ever set here, so an ordinary hit soon after a named one does not erase it; the timer
    // clears both flags together.
    if (named) hitByNamedObject = true;
    // Restarts the wait so the memory runs 0.5 seconds from the latest hit. The name must match
    // the one registered in Reflect.
    StopCoroutine("DelayRevertBeenHit");
    StartCoroutine("DelayRevertBeenHit");
}

engine::Coroutine PlaygroundSandScript::DelayRevertBeenHit() {
    co_await engine::WaitForSeconds(kHitMemory);
    beenHit = false;
    hitByNamedObject = false;
}

}  // namespace game
