#include "game/stages/candy/CandyEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/toolkit/AutoDestroyObject.h"

namespace game::candy {

void PlayDetached(engine::ParticleSystem* effect) {
    if (effect == nullptr) return;
    engine::GameObject& object = effect->gameObject();
    object.transform().SetParent(nullptr, true);
    // Its removal starts only now: while it rode on the weapon it went with it.
    auto* remover = object.GetComponent<AutoDestroyObject>();
    if (remover == nullptr) {
        remover = object.AddComponent<AutoDestroyObject>();
        remover->destroyDelay = kEffectLife;
    } else {
        remover->SetEnabled(true);
        remover->ResetDestroyTimer();
    }
    effect->Play();
}

}  // namespace game::candy
