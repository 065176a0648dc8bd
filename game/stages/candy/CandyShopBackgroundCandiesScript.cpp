/*
 * Turns the shelf of candies from full to empty and back. ClickAction asks the stage for a big
 * candy, and only when HandleBGCandyButton returns true does the shelf go empty. The way back
 * comes from the candy itself: it tells the stage, whose HandleWeaponCallback calls Reenable.
 * isAvailable blocks taps in between.
 */
#include "game/stages/candy/CandyShopBackgroundCandiesScript.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/stages/candy/CandyShopStageScript.h"

namespace game {

void CandyShopBackgroundCandiesScript::Reflect(engine::TypeBuilder<CandyShopBackgroundCandiesScript>& type) {
    type.Field("stageScript", &CandyShopBackgroundCandiesScript::stageScript)
        .Field("takeEffect", &CandyShopBackgroundCandiesScript::takeEffect)
        .Field("refillEffect", &CandyShopBackgroundCandiesScript::refillEffect);
}

void CandyShopBackgroundCandiesScript::ShowCandies(bool shown) {
    if (auto* renderer = GetComponent<engine::Renderer>()) renderer->enabled = shown;
}

void CandyShopBackgroundCandiesScript::ClickAction(const engine::Vector3&, const engine::Vector3&) {
    if (!isAvailable) return;
    CandyShopStageScript* stage = stageScript.Get();
    // A shelf for which no big candy was made stays full and available.
    if (stage == nullptr || !stage->HandleBGCandyButton()) return;
    // Reached only once the candy exists, so a tap that yields nothing shows no particles and
    // leaves the shelf as it was.
    if (engine::ParticleSystem* effect = takeEffect.Get()) effect->Emit(kBurst);
    isAvailable = false;
    ShowCandies(false);
}

void CandyShopBackgroundCandiesScript::Reenable() {
    if (engine::ParticleSystem* effect = refillEffect.Get()) effect->Emit(kBurst);
    isAvailable = true;
    ShowCandies(true);
}

}  // namespace game
