#pragma once
// Guns in a headless play scene: managers made in code or from the game's own prefabs, a bullet
// prefab made in code, and helpers that count the projectiles in flight.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/TweenSystem.h"
#include "game/weapons/guns/GunWeaponManager.h"
#include "game/weapons/guns/GunWeaponScript.h"
#include "tests/play/PlayFixture.h"

namespace game::testing {

class GunFixture : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        scene_->AddSystem(std::make_unique<engine::TweenSystem>());  // the launchers move by tweens
    }

    /// A dormant bullet prefab of type T without gravity.
    template <class T = GunWeaponScript>
    engine::GameObject& BulletPrefab(WeaponID id = WeaponID::ChainGun) {
        engine::GameObject& prefab = scene_->CreatePrefab("Bullet");
        prefab.SetLayer(GunWeaponScript::kProjectileLayer);
        prefab.AddComponent<engine::Rigidbody>()->useGravity = false;
        prefab.AddComponent<engine::SphereCollider>()->radius = 0.02f;
        auto* bullet = prefab.AddComponent<T>();
        bullet->weaponID = id;
        return prefab;
    }

    /// A live gun manager of type T, initialised, firing PREFAB.
    template <class T = GunWeaponManager>
    T& Gun(engine::GameObject& prefab, int clip = 10, float reload = 1.0f) {
        engine::GameObject& go = scene_->CreateGameObject("Gun");
        auto* gun = go.AddComponent<T>();
        gun->weaponPrefab = &prefab;
        gun->holdLaunchEnabled = true;
        gun->holdDelay = 0.1f;
        gun->holdCooldown = {0.1f, 0.1f};
        gun->tapCooldown = {0.2f, 0.2f};
        gun->clipSize = {clip, clip};
        gun->reloadTime = {reload, reload};
        gun->launchForce = 300.0f;
        gun->Awake();  // the holdDelay set above is kept only with hold launching on
        gun->InitWeaponManager(WeaponID::ChainGun);
        return *gun;
    }

    /// A manager instantiated from the game's prefab of weapon NAME.
    GunWeaponManager& GunFromData(const std::string& name) {
        engine::GameObject* prefab = engine::Resources::LoadPrefab("prefabs/weapons/managers/" + name + "Manager");
        EXPECT_NE(prefab, nullptr) << name;
        engine::GameObject* made = engine::Object::Instantiate(prefab);
        auto* gun = made->GetComponent<GunWeaponManager>();
        EXPECT_NE(gun, nullptr) << name;
        gun->InitWeaponManager(gun->weaponID);
        return *gun;
    }

    template <class T = GunWeaponScript>
    std::vector<T*> Flying() const {
        auto all = scene_->FindObjectsOfType<T>();
        std::erase_if(all, [](T* t) { return t->gameObject().IsMarkedForDestroy(); });
        return all;
    }

    /// One touch event at world points (the finger starts and stays at FINGER).
    static void Touch(GunWeaponManager& gun, TouchType type, const engine::Vector3& finger) {
        gun.WeaponManagerAction(nullptr, finger, finger, type);
    }
    /// Holds the finger for FRAMES frames, one moved event per frame; returns the shots fired.
    int Hold(GunWeaponManager& gun, int frames, const engine::Vector3& finger = {-1, 0, 0}) {
        int shots = 0;
        for (int i = 0; i < frames; ++i) {
            const int before = gun.bulletsLeft;
            Touch(gun, TouchType::Moved, finger);
            if (gun.bulletsLeft == before - 1) ++shots;
            Step();
        }
        return shots;
    }
};

}  // namespace game::testing
