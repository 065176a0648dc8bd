/*
 * Runs a pinata from its drop to its removal. Update waits for the hook to come down to the
 * hanging height set in Start, then fixes the pinata there with a hinge. Contacts drain its
 * health, and once that is used up they go on to the base handler, whose explosion step is
 * overridden here to scatter candy, swap the sprite and schedule the removal.
 */
#include "game/weapons/thrown/PinataWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/HingeJoint.h"
#include "engine/render/SpriteRenderer.h"
#include <string>
#include "game/play/PlayScene.h"

namespace game {

using engine::Vector3;

void PinataWeaponScript::Reflect(engine::TypeBuilder<PinataWeaponScript>& type) {
    type.Field("candyPrefab", &PinataWeaponScript::candyPrefab)
        .Field("candyCounts", &PinataWeaponScript::candyCounts)
        .Field("hook", &PinataWeaponScript::hook)
        .Field("health", &PinataWeaponScript::health)
        .Method("BurstOver", &PinataWeaponScript::BurstOver);
}

void PinataWeaponScript::Start() {
    WeaponScript::Start();
    const PlayScene* scene = PlayScene::instance.Get();
    // For a roof at 5 the hook is caught at 5.2. Without a scene hangHeight keeps its default.
    if (scene != nullptr) hangHeight = scene->getStageRoofY() + kHangAboveRoof;
}

void PinataWeaponScript::Update() {
    // Once hung it never gets a second hinge, and without a hook it gets none.
    if (isHung || !hook || hook->transform().position().y > hangHeight) return;
    // No connected body: it swings from that point in the world.
    auto* hinge = gameObject().AddComponent<engine::HingeJoint>();
    hinge->anchor = hook->transform().localPosition();
    hinge->axis = {0.0f, 0.0f, -1.0f};
    isHung = true;
    ++tally.hung;
}

void PinataWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    // Counted before the damage, so the knock that bursts the pinata is included.
    if (health > 0.0f) ++tally.knocks;
    // Speed counts squared: at 300 health, three hits at speed 10 take 100 each and the third one
    // bursts it.
    health -= contact.relativeVelocity.sqrMagnitude();
    if (health > 0.0f) return;
    WeaponScript::OnCollisionEnter(contact);  // its one hit, which bursts it
}

void PinataWeaponScript::DoExplosion(engine::GameObject* effect, float force, float torque, float radius,
                                     float upwardsModifier, const Vector3& point) {
    ++tally.bursts;
    // The array has two entries, so the level must be 0 or 1; by default these give 30 and 50
    // candies.
    const int count = candyCounts[static_cast<std::size_t>(weaponLevelInInt())];
    for (int i = 0; i < count; ++i) {
        const Vector3 offset{engine::Random::Range(-0.3f, 0.3f), engine::Random::Range(0.0f, 0.2f), 0.0f};
        const auto roll = static_cast<float>(engine::Random::Range(0, 360));
        if (candyPrefab) Instantiate(candyPrefab.Get(), point + offset, engine::Quaternion::Euler(0.0f, 0.0f, roll));
    }
    WeaponScript::DoExplosion(effect, force, torque, radius, upwardsModifier, point);
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->SetSprite(sprite->spriteName() + std::string(kBrokenSuffix));
    // The call goes by name, so the string has to match the one registered in Reflect.
    Invoke("BurstOver", kGoneAfterBurst);
}

}  // namespace game

namespace game {

void PinataWeaponScript::BurstOver() { DestroyWeapon(); }

}  // namespace game
