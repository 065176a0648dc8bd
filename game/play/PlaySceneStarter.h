#pragma once
// Selects the start weapon once the game model has restored the saved one.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/state/WeaponID.h"

namespace game {

class PlaySceneStarter : public engine::Behaviour {
    BRAKKEL_COMPONENT(PlaySceneStarter, engine::Behaviour)
public:
    std::string weaponName;
    static void Reflect(engine::TypeBuilder<PlaySceneStarter>& type) {
        type.Field("weaponName", &PlaySceneStarter::weaponName);
    }
    void Start() override;
};

}  // namespace game
