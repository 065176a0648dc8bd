/*
 * Passes each touch phase to the inherited slash handling and ties the optional sound loop to the
 * same touch. The loop starts when the touch begins, runs on through moves and stops when the
 * touch ends; other phases are ignored.
 */
#include "game/weapons/handheld/ClawWeaponManager.h"

#include "engine/core/GameObject.h"
#include "game/toolkit/AudioRepeatScript.h"

namespace game {

void ClawWeaponManager::Reflect(engine::TypeBuilder<ClawWeaponManager>& type) {
    type.Field("loopSoundIntervals", &ClawWeaponManager::loopSoundIntervals);
}

void ClawWeaponManager::WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start,
                                            const engine::Vector3& current, TouchType type) {
    auto* loop = GetComponent<AudioRepeatScript>();
    switch (type) {
        case TouchType::Began:
            BeginSlash(touched, start, current, type);
            if (loop != nullptr) {
                // The interval is set before the loop starts and read afresh at each touch, so a
                // level change takes effect with the next slash.
                loop->repeatInterval = loopSoundIntervals[static_cast<std::size_t>(GetWeaponLevel())];
                loop->StartLoop();
            }
            break;
        case TouchType::Moved: ContinueSlash(touched, start, current); break;
        case TouchType::Ended:
            ParkSlash();
            if (loop != nullptr) loop->StopLoop();
            break;
        default: break;
    }
}

}  // namespace game
