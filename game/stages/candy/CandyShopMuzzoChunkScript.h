#pragma once
// On each of Muzzo's pieces: counts, for the run report, the weapons and boss parts that knock
// into him.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class CandyShopMuzzoChunkScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(CandyShopMuzzoChunkScript, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<CandyShopMuzzoChunkScript>&) {}
    void OnCollisionEnter(const engine::Collision& contact) override;
};

}  // namespace game
