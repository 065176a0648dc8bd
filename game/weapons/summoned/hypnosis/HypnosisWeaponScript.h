#pragma once
// The hypnosis spell: passing through a boss part it hurts him and puts him in his hypnotised
// state for a while, with his voice line, a blast and a hit sound; at most once per cool-down.
#include "engine/core/TypeRegistry.h"
#include "game/play/PassThroughWeaponScript.h"

namespace game {

class HypnosisWeaponScript : public PassThroughWeaponScript {
    BRAKKEL_COMPONENT(HypnosisWeaponScript, PassThroughWeaponScript)
public:
    float hypnosisTime = 6.0f;

    static void Reflect(engine::TypeBuilder<HypnosisWeaponScript>& type);

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
