/*
 * Carries one octopus from launch to landing. Start works out a velocity toward the boss's head,
 * turns the sprite along it and pushes the body once, with no steering afterwards. OnTriggerEnter
 * turns the first accepted contact with a boss part into a wig on the head, hides his own hair,
 * reports the hit and destroys the octopus.
 */
#include "game/stages/fishmarket/FishMarketOctopusScript.h"

#include "engine/base/Quaternion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/StageProps.h"
#include "game/stages/StageKit.h"
#include "game/stages/fishmarket/FishMarketNames.h"
#include "game/stages/fishmarket/FishMarketOctopusCanScript.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::Vector3;

void FishMarketOctopusScript::Reflect(engine::TypeBuilder<FishMarketOctopusScript>& type) {
    type.Field("hairPrefab", &FishMarketOctopusScript::hairPrefab).Field("landSound", &FishMarketOctopusScript::landSound);
}

// From x = 1 toward a head at x = 0 this gives (-0.5, 1, 0) times 4, or (-2, 4, 0). The lift is
// the same however high the head is.
Vector3 FishMarketOctopusScript::LaunchVelocity(const Vector3& at, const Vector3& head) {
    // In the plane: a push carrying the head's depth sends the octopus off the play plane, where
    // it never meets the boss.
    return Vector3{(head.x - at.x) / 2.0f, kLift, 0.0f} * kPush;
}

void FishMarketOctopusScript::Start() {
    boss = PlayScene::CurrentBoss();
    const engine::Transform* head = boss ? boss->headTransform() : nullptr;
    if (head == nullptr) return;
    const Vector3 v = LaunchVelocity(transform().position(), head->position());
    engine::Quaternion q = engine::Quaternion::LookRotation(v, {0.0f, 0.0f, 1.0f});
    // Dropping x and y leaves only the turn about z, which keeps the flat sprite facing the
    // screen; the quarter turn below is added on top.
    q.x = 0.0f;
    q.y = 0.0f;
    transform().SetRotation(q);
    transform().Rotate(0.0f, 0.0f, 90.0f);
    if (auto* body = GetComponent<engine::Rigidbody>()) body->AddForce(v, engine::ForceMode::VelocityChange);
}

void FishMarketOctopusScript::OnTriggerEnter(engine::Collider& other) {
    if (!stages::IsBossPart(other.gameObject())) return;
    // Start may have run while there was no boss, so he is looked up again at contact.
    if (!boss) boss = PlayScene::CurrentBoss();
    if (!boss) return;
    engine::Transform* head = boss->headTransform();
    // Once a landing has hidden the hair, a further contact with another boss part also stops
    // here.
    if (head == nullptr || !FishMarketOctopusCanScript::ShowsOwnHair(head)) return;  // a wig already on
    engine::Transform* hair = head->Find(fishmarket::kHairName);
    const engine::Transform& place = hair != nullptr ? *hair : *head;
    if (hairPrefab) {
        hairInstance = Instantiate(hairPrefab.Get(), place.position(), place.rotation());
        if (hairInstance) {
            hairInstance->transform().SetParent(head);
            // Added after parenting, so the offset is measured along the head's own axes and holds
            // when the head is tilted.
            hairInstance->transform().SetLocalPosition(hairInstance->transform().localPosition() + kWigOffset);
        }
    }
    if (auto* sprite = hair != nullptr ? hair->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr) {
        // Alpha 0 is also the mark that ShowsOwnHair looks for; the wig sets the colour back when
        // it falls.
        sprite->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    }
    stages::PlayAt(landSound, Vector3::zero);
    ++fishmarket::tally.octopusLanded;
    StageProps::CompleteIfShowing(fishmarket::kWigObjective);
    boss->AttackBoss(0.0f, 10.0f, static_cast<WoundID>(0), static_cast<WeaponID>(-1), nullptr);
    Destroy(&gameObject());
}

}  // namespace game
