/*
 * Runs the ball as named coroutines paced by growInterval, with growSteps as the shared count.
 * Start begins the growth, and when its loop ends checkDestroy throws the shards, sets off the
 * blast, strikes the boss and destroys the weapon. A trigger contact with a fireball still in its
 * cluster can charge the ball once: growSteps is doubled, the growth starts again from the present
 * size, and the colour change and the lightning run beside it. Both of these halve growSteps to
 * get their own counts, so the doubling has to come before they start.
 */
#include "game/weapons/summoned/iceball/IceBallWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/WhiteLightScript.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/summoned/SummonedParts.h"
#include "game/weapons/summoned/SummonedTally.h"
#include "game/weapons/summoned/fireball/FireballWeaponScript.h"

namespace game {

using engine::Vector3;

namespace {
constexpr float kDarkAlpha = 0.7f;
constexpr float kFadeSeconds = 1.0f;

// Gives null when there is no play scene or no light controller, so callers test the result before
// using it.
WhiteLightScript* ScreenLight() {
    PlayScene* scene = PlayScene::instance.Get();
    return scene != nullptr ? scene->whiteLightController.Get() : nullptr;
}

engine::SpriteRenderer* SpriteOf(engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
}
}  // namespace

// The coroutine names registered here are the strings passed to StartCoroutine and StopCoroutine,
// so a rename must change both. isCharged and strikes are left out, being state of the running
// ball.
void IceBallWeaponScript::Reflect(engine::TypeBuilder<IceBallWeaponScript>& type) {
    type.Field("spriteObject", &IceBallWeaponScript::spriteObject)
        .Field("shardPrefab", &IceBallWeaponScript::shardPrefab)
        .Field("shatterEffectPrefab", &IceBallWeaponScript::shatterEffectPrefab)
        .Field("shatterDamage", &IceBallWeaponScript::shatterDamage)
        .Field("shatterCoins", &IceBallWeaponScript::shatterCoins)
        .Field("shatterSound", &IceBallWeaponScript::shatterSound)
        .Field("lightningPrefab", &IceBallWeaponScript::lightningPrefab)
        .Field("thunderSound", &IceBallWeaponScript::thunderSound)
        .Field("growSteps", &IceBallWeaponScript::growSteps)
        .Field("growStep", &IceBallWeaponScript::growStep)
        .Field("growInterval", &IceBallWeaponScript::growInterval)
        .Field("shardCount", &IceBallWeaponScript::shardCount)
        .Field("shatterForce", &IceBallWeaponScript::shatterForce)
        .Field("shatterRadius", &IceBallWeaponScript::shatterRadius)
        .Field("chargedColor", &IceBallWeaponScript::chargedColor)
        .Coroutine("GrowIceBall", &IceBallWeaponScript::GrowIceBall)
        .Coroutine("ShootLightning", &IceBallWeaponScript::ShootLightning)
        .Coroutine("ChangeColor", &IceBallWeaponScript::ChangeColor);
}

void IceBallWeaponScript::Start() {
    WeaponScript::Start();
    StartCoroutine("GrowIceBall");
}

// Adds growStep to the width and height once per growInterval, then shatters the ball. With the
// defaults an uncharged ball takes 10 steps of 0.7 s, so it gains 0.5 in scale and shatters after
// about 7 s. Without a sprite the loop still keeps the time and the ball still shatters.
engine::Coroutine IceBallWeaponScript::GrowIceBall() {
    engine::GameObject* sprite = spriteObject.Get();
    // Starting from the sprite's present scale lets a charged ball grow on from the size it had
    // reached, without a jump.
    Vector3 s = sprite != nullptr ? sprite->transform().localScale() : Vector3::one;
    for (int i = 0; i < growSteps; ++i) {
        s.x += growStep;
        s.y += growStep;
        if (spriteObject) spriteObject->transform().SetLocalScale(s);
        co_await engine::WaitForSeconds(growInterval);
    }
    checkDestroy();
}

void IceBallWeaponScript::OnTriggerEnter(engine::Collider& other) {
    // The base handling runs first, so contacts that have nothing to do with charging still get
    // it.
    PassThroughWeaponScript::OnTriggerEnter(other);
    if (isCharged || isDestroyed) return;
    const auto* fireball = other.gameObject().GetComponent<FireballWeaponScript>();
    if (fireball == nullptr) return;
    const engine::Transform* cluster = fireball->transform().parent();
    if (cluster == nullptr) return;  // already hurled
    if (Vector3::Distance(transform().position(), cluster->position()) >= kChargeDistance) return;
    // Set before anything else, so the other fireballs of the same cluster cannot double growSteps
    // again.
    isCharged = true;
    // A first growth left running would enlarge the ball at twice the rate and reach checkDestroy
    // before the new one. The new loop counts from zero, so a charged ball has 20 full steps,
    // about 14 s, still ahead of it.
    StopCoroutine("GrowIceBall");
    growSteps *= 2;
    // The last strike falls on the frame the growth ends: started first, the lightning resumes
    // first and strikes before the ball shatters.
    StartCoroutine("ChangeColor");
    StartCoroutine("ShootLightning");
    StartCoroutine("GrowIceBall");
    SummonedTally::Count(&SummonedTally::iceBallsCharged, "iceBallsCharged");
    if (GameModel* model = GameModel::instance.Get()) {
        model->objectives.CompleteObjectiveIfShowing(static_cast<ObjectiveID>(kChargedObjective));
    }
}

// Moves the sprite's colour to chargedColor in equal steps over the first half of the charged
// growth. With growSteps at 20, n is 10: a red of 1.0 heading for 0.75 loses 0.025 each time and
// arrives after the tenth step. The sprite is looked up again after each wait, as it may be gone
// by then.
engine::Coroutine IceBallWeaponScript::ChangeColor() {
    const int n = growSteps / 2;
    engine::SpriteRenderer* sprite = SpriteOf(spriteObject.Get());
    if (sprite == nullptr || n <= 0) co_return;
    const engine::Color step = (sprite->color - chargedColor) * (1.0f / static_cast<float>(n));
    for (int i = 0; i < n; ++i) {
        if (engine::SpriteRenderer* live = SpriteOf(spriteObject.Get())) live->color = live->color - step;
        co_await engine::WaitForSeconds(growInterval);
    }
}

engine::Coroutine IceBallWeaponScript::ShootLightning() {
    if (WhiteLightScript* light = ScreenLight()) light->SetAlpha(kDarkAlpha, kFadeSeconds, engine::Color::black);
    Vector3 p{0.0f, -1.0f, -3.0f};
    // The bound is inclusive: growSteps at 20 gives 11 strikes, 1.4 s apart, from 0 s to 14 s,
    // which matches 20 growth steps of 0.7 s.
    for (int i = 0; i <= growSteps / 2; ++i) {
        p.x = transform().position().x + engine::Random::Range(-1.0f, 1.0f);
        if (lightningPrefab) {
            PlayScene::InstantiateManaged(lightningPrefab.Get(), p, engine::Quaternion::identity);
            if (thunderSound) OrloTool::PlaySound(thunderSound.shared(), p);
        }
        // Counted even when there is no lightning prefab to show.
        strikes += 1;
        co_await engine::WaitForSeconds(growInterval * 2.0f);
    }
    // With the default timing checkDestroy comes at about 14 s, before the last wait here ends at
    // 15.4 s, so OnDestroy asks for this same fade as well.
    if (WhiteLightScript* light = ScreenLight()) light->SetAlpha(0.0f, kFadeSeconds, engine::Color::black);
}

void IceBallWeaponScript::checkDestroy() {
    if (isDestroyed) return;
    const Vector3 centre = transform().position();
    for (int i = 0; i < shardCount && shardPrefab; ++i) {
        // Each shard lands up to 1.5 units from the centre on either axis: a random value of 0
        // gives -1.5, and 0.5 gives the centre itself.
        const Vector3 p{centre.x + engine::Random::value() * 3.0f - 1.5f, centre.y + engine::Random::value() * 3.0f - 1.5f,
                        -0.43f};
        engine::GameObject* shard = engine::Object::Instantiate(shardPrefab.Get());
        if (shard == nullptr) continue;
        if (isCharged) {
            if (engine::SpriteRenderer* sprite = shard->GetComponentInChildren<engine::SpriteRenderer>())
                sprite->color = chargedColor;
        }
        shard->transform().SetPosition(p);
        shard->transform().SetRotation(summoned::FlatLook(centre - p));
    }
    if (shatterSound) OrloTool::PlaySound(shatterSound.shared(), transform().position());
    DoExplosion(shatterEffectPrefab.Get(), static_cast<float>(shatterForce), explosionTorque,
                static_cast<float>(shatterRadius), 0.0f, centre);
    if (BossScript* boss = PlayScene::CurrentBoss()) {
        // The level indexes arrays of two entries, so it must be 0 or 1: level 0 deals 20 damage
        // with 3 coins, level 1 deals 30 with 4.5.
        const auto level = static_cast<std::size_t>(weaponLevelInInt());
        boss->AttackBoss(static_cast<float>(shatterDamage[level]), shatterCoins[level], static_cast<WoundID>(1), weaponID,
                         boss->head.Get(), 0.0f);
    }
    DestroyWeapon();
}

void IceBallWeaponScript::OnDestroy() {
    WeaponScript::OnDestroy();
    // Clears the darkness when the ball goes before its lightning has finished. An uncharged ball
    // asks for the fade too, with the light's target alpha simply 0.
    if (WhiteLightScript* light = ScreenLight()) light->SetAlpha(0.0f, kFadeSeconds, engine::Color::black);
}

}  // namespace game
