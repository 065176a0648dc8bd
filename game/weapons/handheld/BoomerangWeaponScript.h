#pragma once
// A boomerang: it cuts through the boss by trigger contact while it flies its path; the markers
// it carries lay out the loop of that path at launch.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/PassThroughWeaponScript.h"

namespace game {

class BoomerangWeaponScript : public PassThroughWeaponScript {
    BRAKKEL_COMPONENT(BoomerangWeaponScript, PassThroughWeaponScript)
public:
    std::vector<engine::Ref<engine::GameObject>> flightMarkers;

    static void Reflect(engine::TypeBuilder<BoomerangWeaponScript>& type);
};

}  // namespace game
