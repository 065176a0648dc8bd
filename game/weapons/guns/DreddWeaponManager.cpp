/*
 * Runs the light row as a timer in place of a pump stroke. WaitAndPump compares isTouching with
 * the previous frame's wasTouching to spot a touch starting or ending, and a start or a reload
 * sets pumpStartTime. While that window runs, ShowLights gets a growing count; a negative
 * pumpStartTime means no fill is pending.
 */
#include "game/weapons/guns/DreddWeaponManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

namespace {
// Both are shares of the reload time and add up to 1: a 2 second reload waits 0.6 seconds, then
// fills for 1.4.
constexpr float kLightsStart = 0.3f;
constexpr float kLightsSpan = 0.7f;
}  // namespace

void DreddWeaponManager::Awake() {
    GunWeaponManager::Awake();
    ShowLights(0);
    if (pumpObject) {
        const engine::Vector3 at = pumpObject->transform().position();
        pumpObject->transform().SetPosition({at.x, at.y, pumpPartDepth});
    }
}

void DreddWeaponManager::ShowLights(int count) {
    for (int i = 0; i < kLightCount; ++i) {
        if (engine::GameObject* light = indicatorLights[static_cast<std::size_t>(i)].Get()) light->SetActive(i < count);
    }
}

int DreddWeaponManager::LitCount() const {
    int lit = 0;
    for (const auto& light : indicatorLights) {
        if (light && light->activeSelf()) ++lit;
    }
    return lit;
}

void DreddWeaponManager::WaitAndPump() {
    const float now = engine::Time::time();
    const float reload = reloadTime[static_cast<std::size_t>(GetWeaponLevel())];
    if (!isTouching && wasTouching) {
        ShowLights(0);
    } else {
        if ((isTouching && !wasTouching) || justReloaded) {
            pumpStartTime = now + kLightsStart * reload;
            ShowLights(0);
        }
        if (pumpStartTime >= 0.0f && now >= pumpStartTime) {
            const float end = pumpStartTime + kLightsSpan * reload;
            if (now <= end) {
                const float fraction = end > pumpStartTime ? (now - pumpStartTime) / (end - pumpStartTime) : 1.0f;
                // Rounding up shows the first light right after the start; a fraction of 0.5 gives
                // 3 of 6.
                ShowLights(std::min(kLightCount, static_cast<int>(std::ceil(fraction * kLightCount))));
            } else {
                ShowLights(0);
                pumpStartTime = -1.0f;
            }
        }
    }
    // Has to come last, or the tests above would see no change of touch.
    wasTouching = isTouching;
}

}  // namespace game
