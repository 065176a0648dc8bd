/*
 * Turns held-bottle smashes into boss reactions. Bottles raise the static drinkCount, and Update
 * works through it with drinksHandled until the two are equal. A randomly drawn threshold sets
 * when the boss reacts, and a delayed coroutine clears both counters.
 */
#include "game/weapons/thrown/LiquorBottleWeaponManager.h"

#include "engine/base/Random.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"

namespace game {

namespace {
constexpr std::string_view kResetRoutine = "DelayResetCount";
constexpr int kMinPuke = 5;
constexpr int kPukeSpread = 5;
}  // namespace

void LiquorBottleWeaponManager::Reflect(engine::TypeBuilder<LiquorBottleWeaponManager>& type) {
    type.Coroutine(kResetRoutine, &LiquorBottleWeaponManager::DelayResetCount);
}

int LiquorBottleWeaponManager::DrawPukeThreshold() {
    // The cast drops the fraction: a roll of 0.5 gives 5 + 2 = 7.
    return kMinPuke + static_cast<int>(engine::Random::value() * static_cast<float>(kPukeSpread));
}

void LiquorBottleWeaponManager::Start() {
    MultiPrefabWeaponManager::Start();
    // The count is static and outlives this manager, so drinks left from an earlier one are
    // cleared here.
    drinkCount = 0;
    drinksHandled = 0;
    boss = PlayScene::CurrentBoss();
    pukeThreshold = DrawPukeThreshold();
}

void LiquorBottleWeaponManager::Update() {
    WeaponManager::Update();
    if (drinksHandled < drinkCount) HandleDrink();  // one drink a frame
}

void LiquorBottleWeaponManager::HandleDrink() {
    if (drinksHandled > 0) StopCoroutine(kResetRoutine);
    StartCoroutine(kResetRoutine, kForgetSeconds);
    ++drinksHandled;
    // The equality test cannot be skipped over, as drinksHandled rises by one per call. With a
    // threshold of 7 he gets dizzy at drink 4 and throws up at drink 8.
    if (drinksHandled == pukeThreshold - kDizzyBeforePuke && boss) boss->PlayDizzyAction();
    if (drinksHandled > pukeThreshold) {
        if (boss) boss->PlayPukingAction();
        // Drinks still waiting to be handled are dropped too.
        drinkCount = 0;
        drinksHandled = 0;
        pukeThreshold = DrawPukeThreshold();
    }
}

engine::Coroutine LiquorBottleWeaponManager::DelayResetCount(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    drinkCount = 0;
    drinksHandled = 0;
}

}  // namespace game
