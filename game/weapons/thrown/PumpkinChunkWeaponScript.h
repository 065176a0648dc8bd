#pragma once
// A chunk of pumpkin that goes off after a random fuse, its picture flickering through its images.
#include <string>
#include <vector>
#include "engine/core/TypeRegistry.h"
#include "game/play/GrenadeWeaponScript.h"

namespace game {

class PumpkinChunkWeaponScript : public GrenadeWeaponScript {
    BRAKKEL_COMPONENT(PumpkinChunkWeaponScript, GrenadeWeaponScript)
public:
    std::vector<std::string> imageNames;
    float minFuse = 1.0f;
    float maxFuse = 5.0f;
    float imageSwitchInterval = 0.2f;
    int imageIndex = 0;

    static void Reflect(engine::TypeBuilder<PumpkinChunkWeaponScript>& type);

    void Start() override;
    /// Shows the next image of imageNames.
    void switchImage();
};

}  // namespace game
