/*
 * Sends a wave of bats from fixed points around the view, whatever the tap's position.
 * CreateWeapon works out the spawn distances and makes the first bat itself, while WaitAndLaunch
 * adds the others one by one from the same stored distances, touched object and force.
 */
#include "game/weapons/summoned/bats/BatsWeaponManagerScript.h"

#include <array>

#include "engine/render/Camera.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/summoned/SummonedTally.h"

namespace game {

using engine::Vector3;

namespace {
/// Where the bats after the first come from, in spawn half sizes; the upgraded wave adds the sides.
constexpr std::array<std::array<float, 2>, 6> kFollowers{{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 0}, {1, 0}}};
// Takes the first four entries of the table, the corners, so the order of kFollowers matters.
constexpr int kNormalFollowers = 4;
}  // namespace

void BatsWeaponManagerScript::Reflect(engine::TypeBuilder<BatsWeaponManagerScript>& type) {
    type.Field("launchSound", &BatsWeaponManagerScript::launchSound);
}

WeaponScript* BatsWeaponManagerScript::CreateWeapon(engine::GameObject* touched, const Vector3&, const Vector3&,
                                                    float force, TouchType type) {
    if (weaponCount >= 1) return nullptr;
    waveTouched = touched;
    const PlayScene* scene = PlayScene::instance.Get();
    const engine::Camera* camera = scene != nullptr ? scene->mainCamera.Get() : nullptr;
    // With an orthographicSize of 5 and an aspect of 1.5 this gives a half height of 6 and a half
    // width of 9, so the corner bats start at (±9, ±6).
    spawnHalfHeight = kSpawnReach * (camera != nullptr ? camera->orthographicSize : 1.0f);
    spawnHalfWidth = spawnHalfHeight * (camera != nullptr ? camera->aspect() : 1.0f);
    spawnPoint = {0.0f, spawnHalfHeight, 0.0f};
    // The coroutine waits before it first writes spawnPoint, so the first bat below still gets the
    // top middle.
    StartCoroutine(WaitAndLaunch(force, type));
    WeaponScript* first = WeaponManager::CreateWeapon(touched, spawnPoint, spawnPoint, force, type);
    if (first != nullptr) {
        if (launchSound) OrloTool::PlaySound(launchSound.shared());
        SummonedTally::Count(&SummonedTally::batWaves, "batWaves");
    }
    return first;
}

void BatsWeaponManagerScript::LaunchWeapon(WeaponScript*, const Vector3&, float, bool) {}

engine::Coroutine BatsWeaponManagerScript::WaitAndLaunch(float force, TouchType type) {
    const bool upgraded = GetWeaponLevel() == 1;
    // A normal wave is 1 + 4 bats with the last after 4 * 0.5 = 2 s, an upgraded one 1 + 6 with
    // the last after 6 * 0.4 = 2.4 s.
    const int count = upgraded ? static_cast<int>(kFollowers.size()) : kNormalFollowers;
    const float wait = upgraded ? kUpgradedWait : kNormalWait;
    for (int i = 0; i < count; ++i) {
        co_await engine::WaitForSeconds(wait);
        spawnPoint = {kFollowers[static_cast<std::size_t>(i)][0] * spawnHalfWidth,
                      kFollowers[static_cast<std::size_t>(i)][1] * spawnHalfHeight, 0.0f};
        // Calls the base version directly: this class's own CreateWeapon would refuse the bat
        // while another is alive, and would start a further wave.
        WeaponManager::CreateWeapon(waveTouched.Get(), spawnPoint, spawnPoint, force, type);
    }
}

}  // namespace game
