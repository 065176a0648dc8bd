#pragma once
// The haunted house's ground and coffin residents built in code on a headless play scene: a
// skeleton hand with three fingers, the coffin with its door, and a zombie hand with its hurting
// part, beside a boss whose parts a finger can drag and helpers for what they fire and snatch.
#include <string_view>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenSystem.h"
#include "game/play/StageObjectScript.h"
#include "game/play/StageProps.h"
#include "game/stages/hauntedhouse/HauntedHouseCoffinScript.h"
#include "game/stages/hauntedhouse/HauntedHouseCryptTally.h"
#include "game/stages/hauntedhouse/HauntedHouseSkeletonHandScript.h"
#include "game/stages/hauntedhouse/HauntedHouseZombieHandScript.h"
#include "game/stages/hauntedhouse/HauntedHouseZombieHandWeaponScript.h"
#include "game/toolkit/AutoShakeScript.h"
#include "game/weapons/guns/ArrowWeaponScript.h"
#include "tests/stages/StageFixture.h"

namespace game::testing {

class HauntedHouseCryptFixture : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        scene_->AddSystem(std::make_unique<engine::TweenSystem>());
        model_->playerInfo().level = 10;
        hauntedhouse::cryptTally = {};
        StageProps::hits.clear();
    }

    /// The run report's count for the prop named NAME.
    static int PropHits(std::string_view name) {
        const auto found = StageProps::hits.find(name);
        return found == StageProps::hits.end() ? 0 : found->second;
    }

    static void Tap(StageObjectScript& prop) {
        const engine::Vector3 at = prop.transform().position();
        prop.TouchAction(&prop.gameObject(), at, at, TouchType::Began);
        prop.TouchAction(&prop.gameObject(), at, at, TouchType::Ended);
    }

    /// A boss whose head and body a finger can drag, standing still.
    BossScript& DraggableBoss() {
        BossScript& boss = MakeBoss();
        boss.idleTime = boss.idleTimer = 1e6f;
        for (BodyPart* part : {boss.head.Get(), boss.body.Get()}) {
            part->gameObject().AddComponent<DraggableObject>();
            part->GetComponent<engine::Rigidbody>()->isKinematic = true;
        }
        return boss;
    }

    /// An arrow prefab of the kind a finger fires.
    engine::GameObject& ArrowPrefab() {
        engine::GameObject& prefab = scene_->CreatePrefab("FingerArrow");
        prefab.AddComponent<engine::Rigidbody>()->useGravity = false;
        prefab.AddComponent<engine::SphereCollider>()->radius = 0.01f;
        prefab.AddComponent<ArrowWeaponScript>()->lifetime = 30.0f;
        return prefab;
    }

    /// A hand at X on the floor with three fingers turned -30, 0 and 30 degrees; it rises after
    /// HIDDEN seconds and stays up SHOWN seconds (no jitter).
    HauntedHouseSkeletonHandScript& SkeletonHand(float hidden = 1.0f, float shown = 3.0f, float x = 0.5f) {
        engine::GameObject& root = scene_->CreateGameObject("HauntedHouseSkeletonHand");
        root.transform().SetPosition({x, -0.9f, -0.5f});
        auto* box = root.AddComponent<engine::BoxCollider>();
        box->size = {0.3f, 0.3f, 0.3f};
        box->isTrigger = true;
        auto* hand = root.AddComponent<HauntedHouseSkeletonHandScript>();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& finger = scene_->CreateGameObject("Finger");
            finger.transform().SetParent(&root.transform(), false);
            finger.transform().SetLocalPosition({-0.08f + 0.08f * static_cast<float>(i), 0.12f, 0.0f});
            finger.transform().SetLocalEulerAngles({0.0f, 0.0f, 30.0f - 30.0f * static_cast<float>(i)});
            finger.AddComponent<engine::SpriteRenderer>();
            hand->fingers.emplace_back(&finger);
        }
        engine::GameObject& palm = scene_->CreateGameObject("Palm");
        palm.transform().SetParent(&root.transform(), false);
        palm.AddComponent<engine::SpriteRenderer>()->color = {0.0f, 0.0f, 0.0f, 0.0f};
        hand->palmSprite = &palm;
        hand->fingerProjectilePrefab = &ArrowPrefab();
        hand->hiddenTimeBase = hidden;
        hand->hiddenTimeJitter = 0.0f;
        hand->shownTimeBase = shown;
        hand->shownTimeJitter = 0.0f;
        return *hand;
    }

    /// The fired fingers alive now.
    std::vector<ArrowWeaponScript*> Arrows() const {
        std::vector<ArrowWeaponScript*> out;
        for (ArrowWeaponScript* arrow : scene_->FindObjectsOfType<ArrowWeaponScript>()) {
            if (!arrow->gameObject().IsPrefab() && !arrow->gameObject().IsMarkedForDestroy()) out.push_back(arrow);
        }
        return out;
    }

    /// The coffin at (-0.8, 0): its trigger covers the inside; the door shakes only when told.
    HauntedHouseCoffinScript& Coffin() {
        engine::GameObject& root = scene_->CreateGameObject("HauntedHouseCoffin");
        root.transform().SetPosition({-0.8f, 0.0f, -0.5f});
        auto* box = root.AddComponent<engine::BoxCollider>();
        box->size = {0.4f, 0.8f, 0.3f};
        box->isTrigger = true;
        auto* coffin = root.AddComponent<HauntedHouseCoffinScript>();
        engine::GameObject& door = scene_->CreateGameObject("Door");
        door.transform().SetParent(&root.transform(), false);
        door.AddComponent<AutoShakeScript>()->isShaking = false;
        door.AddComponent<engine::SpriteRenderer>();
        coffin->door = &door;
        engine::GameObject& inside = scene_->CreateGameObject("Inside");
        inside.transform().SetParent(&root.transform(), false);
        inside.transform().SetLocalPosition({0.0f, -0.1f, 0.1f});
        coffin->insidePoint = &inside;
        engine::GameObject& smoke = scene_->CreateGameObject("Smoke");
        smoke.transform().SetParent(&root.transform(), false);
        smoke.AddComponent<engine::ParticleSystem>();
        coffin->coffinParticles = &smoke;
        coffin->monsterPrefab = &scene_->CreatePrefab("Monster");
        return *coffin;
    }

    /// A zombie hand whose reach zone is around X on the floor; its hurting part deals DAMAGE.
    HauntedHouseZombieHandScript& ZombieHand(float x = 0.0f, float damage = 1.0f) {
        engine::GameObject& root = scene_->CreateGameObject("HauntedHouseZombieHand");
        root.transform().SetPosition({x, -0.8f, -0.5f});
        auto* zone = root.AddComponent<engine::BoxCollider>();
        zone->size = {0.8f, 0.6f, 0.4f};
        zone->isTrigger = true;
        auto* zombie = root.AddComponent<HauntedHouseZombieHandScript>();
        engine::GameObject& hand = scene_->CreateGameObject("Hand");
        hand.transform().SetParent(&root.transform(), false);
        hand.transform().SetPosition({x, -1.5f, -0.5f});
        engine::GameObject& sprite = scene_->CreateGameObject("HandSprite");
        sprite.transform().SetParent(&hand.transform(), false);
        sprite.AddComponent<engine::SpriteRenderer>();
        engine::GameObject& weapon = scene_->CreateGameObject("HandWeapon");
        weapon.transform().SetParent(&hand.transform(), false);
        weapon.AddComponent<engine::Rigidbody>()->isKinematic = true;
        auto* reach = weapon.AddComponent<engine::SphereCollider>();
        reach->radius = 0.15f;
        reach->isTrigger = true;
        auto* hurt = weapon.AddComponent<HauntedHouseZombieHandWeaponScript>();
        hurt->lifetime = 0.0f;
        hurt->damage = {damage, damage};
        engine::GameObject& hold = scene_->CreateGameObject("DrinkHold");
        hold.transform().SetParent(&hand.transform(), false);
        hold.transform().SetLocalPosition({0.0f, 0.2f, 0.0f});
        engine::GameObject& ground = scene_->CreateGameObject("Ground");
        ground.transform().SetParent(&root.transform(), false);
        ground.transform().SetPosition({x, -0.75f, -0.5f});
        zombie->hand = &hand;
        zombie->handSprite = &sprite;
        zombie->weaponObject = &weapon;
        zombie->drinkHoldPoint = &hold;
        zombie->groundPoint = &ground;
        return *zombie;
    }

    /// A bottle (the drink a zombie hand snatches) at AT, floating where it is put.
    engine::GameObject& Drink(const engine::Vector3& at) {
        engine::GameObject& bottle = scene_->CreateGameObject("Bottle");
        bottle.transform().SetPosition(at);
        auto* body = bottle.AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        body->isKinematic = true;
        bottle.AddComponent<engine::SphereCollider>()->radius = 0.05f;
        bottle.AddComponent<WeaponScript>()->weaponID = static_cast<WeaponID>(HauntedHouseZombieHandScript::kDrinkWeapon);
        return bottle;
    }
};

}  // namespace game::testing
