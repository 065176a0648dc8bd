/*
 * Flies an urchin from the bottom edge toward the boss's head and fixes it there on contact. Start
 * sets the place, size and velocity, Update moves and shrinks it, and OnTriggerEnter ends the
 * flight by setting isStuck. Both phases share lifeLeft, which Update counts down to destroy the
 * object.
 */
#include "game/stages/fishmarket/FishMarketUrchinScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/StageScript.h"
#include "game/stages/fishmarket/FishMarketNames.h"
#include "game/stages/fishmarket/FishMarketWeaponScript.h"

namespace game {

using engine::Vector3;

void FishMarketUrchinScript::Reflect(engine::TypeBuilder<FishMarketUrchinScript>& type) {
    type.Field("travelTime", &FishMarketUrchinScript::travelTime).Field("growth", &FishMarketUrchinScript::growth);
}

void FishMarketUrchinScript::Start() {
    // Set before the boss check, so that an urchin without a boss still expires, though it never
    // moves.
    lifeLeft = kMissLife;
    boss = PlayScene::CurrentBoss();
    if (!boss) return;
    // On the stage, so that it goes with it.
    const PlayScene* play = PlayScene::instance.Get();
    if (StageScript* stage = play != nullptr ? play->GetCurrentStage() : nullptr) transform().SetParent(&stage->transform());
    const FishMarketWeaponScript::View view = FishMarketWeaponScript::CurrentView();
    const Vector3 at{view.centre.x + engine::Random::Range(-1.0f, 1.0f), view.centre.y - view.halfHeight, kFrontPlane};
    transform().SetPosition(at);
    transform().SetLocalScale(transform().localScale() + Vector3{1.0f, 1.0f, 1.0f} * growth);
    const engine::Transform* head = boss->headTransform();
    // Without a head the aim is the starting point, so the velocity is zero and the urchin spins
    // in place.
    const Vector3 aim = head != nullptr ? head->position() : at;
    // Each axis draws its own factor, so the path can miss: a gap of 0.9 over 0.3 s gives a speed
    // between 2.4 and 3.6. travelTime is a divisor here and in Update, so it must stay above zero.
    velocityX = (aim.x - at.x) * engine::Random::Range(kAimSpreadMin, kAimSpreadMax) / travelTime;
    velocityY = (aim.y - at.y) * engine::Random::Range(kAimSpreadMin, kAimSpreadMax) / travelTime;
}

void FishMarketUrchinScript::Update() {
    const float dt = engine::Time::deltaTime();
    // Counted ahead of the isStuck test, because a stuck urchin has to run out too.
    lifeLeft -= dt;
    if (lifeLeft <= 0.0f) {
        Destroy(&gameObject());
        return;
    }
    if (isStuck || !boss) return;
    transform().Rotate(0.0f, 0.0f, 360.0f * dt);
    transform().SetPosition(transform().position() + Vector3{velocityX * dt, velocityY * dt, 0.0f});
    // No lower bound: past nothing the picture turns over and grows again.
    Vector3 scale = transform().localScale();
    // From a scale of 1 and a growth of 1 it starts at 2, is back to 1 after 0.3 s and reaches 0
    // after 0.6 s.
    const float shrink = growth / travelTime * dt;
    transform().SetLocalScale({scale.x - shrink, scale.y - shrink, scale.z});
}

void FishMarketUrchinScript::OnTriggerEnter(engine::Collider& other) {
    if (isStuck || !boss) return;
    engine::Transform* head = boss->headTransform();
    // Colliders on the head's children count as the head; on touching anything else the urchin
    // flies on.
    if (head == nullptr || (&other.transform() != head && !other.transform().IsChildOf(*head))) return;
    isStuck = true;
    // The flight may have left the scale at any size, even negative, so it is put back to 1.
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    transform().SetParent(head);
    // Replaces what was left of the flight's time: a hit after 0.3 s means 8.3 s in all.
    lifeLeft = kStuckLife;
    // Riding on the head, its collider would otherwise count as part of him.
    if (auto* collider = GetComponent<engine::Collider>()) collider->enabled = false;
    ++fishmarket::tally.urchinsStuck;
}

}  // namespace game
