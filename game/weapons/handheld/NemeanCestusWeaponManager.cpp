/*
 * Decides whether a launched glove throws a normal or a power punch. Gloves call ReportHit when a
 * normal punch lands, which adds its side to hitHistory and restarts comboTimer; Update empties
 * the history once that timer runs out. LaunchWeapon compares the history with the patterns
 * through checkForCombo, and WeaponManagerAction wraps the whole touch so that a power punch costs
 * twice the cool-down.
 */
#include "game/weapons/handheld/NemeanCestusWeaponManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/weapons/handheld/NemeanCestusWeaponScript.h"

namespace game {

void NemeanCestusWeaponManager::Reflect(engine::TypeBuilder<NemeanCestusWeaponManager>& type) {
    type.Field("comboPattern1", &NemeanCestusWeaponManager::comboPattern1)
        .Field("comboPattern2", &NemeanCestusWeaponManager::comboPattern2)
        .Field("comboPattern3", &NemeanCestusWeaponManager::comboPattern3)
        .Field("comboPattern4", &NemeanCestusWeaponManager::comboPattern4)
        .Field("upgradedComboPattern1", &NemeanCestusWeaponManager::upgradedComboPattern1)
        .Field("upgradedComboPattern2", &NemeanCestusWeaponManager::upgradedComboPattern2)
        .Field("comboWindow", &NemeanCestusWeaponManager::comboWindow);
}

void NemeanCestusWeaponManager::Start() {
    WeaponManager::Start();
    hitHistory.clear();
}

void NemeanCestusWeaponManager::Update() {
    WeaponManager::Update();
    comboTimer -= engine::Time::deltaTime();
    // Each landed punch restarts the window, so the pause between two landings counts, not the
    // length of the series.
    if (comboTimer <= 0.0f) hitHistory.clear();
}

WeaponScript* NemeanCestusWeaponManager::CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                                                      const engine::Vector3& current, float force, TouchType type) {
    // A glove is placed beside the head it punches: without a boss there is nothing to punch.
    const BossScript* boss = PlayScene::CurrentBoss();
    if (boss == nullptr || boss->headTransform() == nullptr || boss->bodyTransform() == nullptr) return nullptr;
    return WeaponManager::CreateWeapon(touched, start, current, force, type);
}

void NemeanCestusWeaponManager::LaunchWeapon(WeaponScript* object, const engine::Vector3&, float, bool) {
    auto* glove = dynamic_cast<NemeanCestusWeaponScript*>(object);
    if (glove == nullptr) return;
    if (checkForCombo()) {
        glove->doPunch(this, true);
        // The hits are used up, so the next power punch needs a whole new pattern.
        hitHistory.clear();
        // The touch sets its cool-down after this launch; WeaponManagerAction doubles it then.
        powerPunchThrown_ = true;
    } else {
        glove->doPunch(this, false);
    }
}

void NemeanCestusWeaponManager::WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start,
                                                    const engine::Vector3& current, TouchType type) {
    // Cleared before the base call, so that only a launch made during this touch can double the
    // timer: 0.8 seconds would become 1.6.
    powerPunchThrown_ = false;
    WeaponManager::WeaponManagerAction(touched, start, current, type);
    if (powerPunchThrown_) cooldownTimer *= 2.0f;
    powerPunchThrown_ = false;
}

void NemeanCestusWeaponManager::ReportHit(bool fromRight) {
    // Newest goes first, so patterns read backwards in time: true, true, false, false means two
    // punches from the left, then two from the right.
    hitHistory.insert(hitHistory.begin(), fromRight);
    comboTimer = comboWindow;
}

template <std::size_t N>
bool NemeanCestusWeaponManager::Matches(const std::array<bool, N>& pattern) const {
    // The size test keeps std::equal from reading past the history; hits older than the N newest
    // are ignored.
    return hitHistory.size() >= N && std::equal(pattern.begin(), pattern.end(), hitHistory.begin());
}

bool NemeanCestusWeaponManager::checkForCombo() {
    // The shortest pattern has four entries, so three hits can never match.
    if (hitHistory.size() <= 3) return false;
    if (const BossScript* boss = PlayScene::CurrentBoss(); boss != nullptr && boss->IsBossDead()) {
        hitHistory.clear();
        return false;
    }
    bool match = Matches(comboPattern1) || Matches(comboPattern2) || Matches(comboPattern3) || Matches(comboPattern4);
    if (GetWeaponLevel() == 1) match = match || Matches(upgradedComboPattern1) || Matches(upgradedComboPattern2);
    return match;
}

}  // namespace game
