/*
 * Keeps a single process-wide pointer to the services in use and falls back to a lazily built
 * default object while it is null, so Current() can return a reference in every case.
 */
#include "game/boss/BossServices.h"

#include "engine/core/Scene.h"
#include "game/boss/BossScript.h"

namespace game {

namespace {
BossServices& DefaultServices() {
    static BossServices services;
    return services;
}
BossServices* installed = nullptr;
}  // namespace

BossServices& BossServices::Current() { return installed != nullptr ? *installed : DefaultServices(); }

void BossServices::SetCurrent(BossServices* services) { installed = services; }

BossScript* BossServices::CurrentBoss() const {
    const engine::Scene* scene = engine::Scene::Active();
    return scene != nullptr ? scene->FindObjectOfType<BossScript>() : nullptr;
}

const BossServices::Tuning& BossServices::tuning() const {
    // Static, so the returned reference outlives the call.
    static const Tuning defaults;
    return defaults;
}

}  // namespace game
