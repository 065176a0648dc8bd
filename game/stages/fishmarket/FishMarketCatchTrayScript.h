#pragma once
// The tray of the day's catch on the market floor: each tap flings the next sea creature from it
// at the boss (the seven kinds in turn, then the urchin, then round again). Nothing while no boss
// stands.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/StageObjectScript.h"

namespace game {

class FishMarketCatchTrayScript : public StageObjectScript {
    BRAKKEL_COMPONENT(FishMarketCatchTrayScript, StageObjectScript)
public:
    std::vector<engine::Ref<engine::GameObject>> creaturePrefabs;
    engine::ResourceRef<engine::AudioClip> traySound;
    int nextCreature = 0;

    static void Reflect(engine::TypeBuilder<FishMarketCatchTrayScript>& type);

    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;
    /// Sends the next creature; the one made, or null (no boss, no prefab).
    engine::GameObject* SendNext();
};

}  // namespace game
