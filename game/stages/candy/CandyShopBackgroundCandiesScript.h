#pragma once
// The shelf of candies: a tap hands out one big candy and leaves the shelf empty until that candy
// goes, whatever removes it; then the shelf fills again with a burst of particles.
#include "engine/core/Ref.h"
#include "game/play/StageObjectScript.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class CandyShopStageScript;

class CandyShopBackgroundCandiesScript : public StageObjectScript {
    BRAKKEL_COMPONENT(CandyShopBackgroundCandiesScript, StageObjectScript)
public:
    static constexpr int kBurst = 30;

    engine::Ref<CandyShopStageScript> stageScript;
    engine::Ref<engine::ParticleSystem> takeEffect;
    engine::Ref<engine::ParticleSystem> refillEffect;
    bool isAvailable = true;

    static void Reflect(engine::TypeBuilder<CandyShopBackgroundCandiesScript>& type);

    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;
    void Reenable();

private:
    void ShowCandies(bool shown);
};

}  // namespace game
