/*
 * Fills and clears the charge lights by comparing this call's touch and reload flags with those
 * kept from the last call. A new touch or reload puts pumpStartTime a little ahead of now; later
 * calls turn the time passed since then into a number of lights. A negative pumpStartTime means
 * that no charge is due.
 */
#include "game/weapons/guns/PortalWeaponManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void PortalWeaponManager::Reflect(engine::TypeBuilder<PortalWeaponManager>& type) {
    type.Field("chargeLights", &PortalWeaponManager::chargeLights)
        .Field("chargeSound", &PortalWeaponManager::chargeSound)
        .Field("pumpPartZ", &PortalWeaponManager::pumpPartZ);
}

void PortalWeaponManager::Awake() {
    GunWeaponManager::Awake();
    SetLit(0);
    if (pumpTransform) {
        engine::Vector3 local = pumpTransform->localPosition();
        local.z = pumpPartZ;
        pumpTransform->SetLocalPosition(local);
    }
}

void PortalWeaponManager::SetLit(int count) {
    for (int i = 0; i < kLights; ++i) {
        // Indices below count go on and the rest off, so 0 clears the display; empty refs are
        // passed over.
        if (engine::GameObject* light = chargeLights[static_cast<std::size_t>(i)].Get()) light->SetActive(i < count);
    }
}

int PortalWeaponManager::LitCount() const {
    int lit = 0;
    for (const auto& light : chargeLights) lit += light && light->activeSelf() ? 1 : 0;
    return lit;
}

void PortalWeaponManager::WaitAndPump() {
    const float now = engine::Time::time();
    const float reload = reloadTime[static_cast<std::size_t>(GetWeaponLevel())];
    if (!isTouching && wasTouching) {
        SetLit(0);
    } else {
        if ((isTouching && !wasTouching) || (justReloaded && !reloadSeen_)) {
            pumpStartTime = now + 0.3f * reload;
            SetLit(0);
            chargeSoundPlayed = false;
        }
        if (pumpStartTime >= 0.0f && pumpStartTime <= now) {
            const float end = pumpStartTime + 0.7f * reload;
            // The second test keeps a reload time of 0 from dividing by zero below.
            if (now <= end && end > pumpStartTime) {
                // Rounded up: with a 1 s reload the fill lasts 0.7 s, and 0.3 s into it 6 * 0.3 /
                // 0.7 = 2.57 gives 3 lights.
                const int n = static_cast<int>(std::ceil(kLights * (now - pumpStartTime) / (end - pumpStartTime)));
                if (n == 3 && !chargeSoundPlayed) {
                    if (chargeSound) OrloTool::PlaySound(chargeSound.shared(), transform().position());
                    chargeSoundPlayed = true;
                }
                SetLit(n);
            } else {
                SetLit(0);
                pumpStartTime = -1.0f;
            }
        }
    }
    // Stored last, since the tests above need the values of the previous call.
    wasTouching = isTouching;
    reloadSeen_ = justReloaded;
}

}  // namespace game
