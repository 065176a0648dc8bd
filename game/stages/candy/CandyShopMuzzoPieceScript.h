#pragma once
// On each of Muzzo's pieces: counts, for the run report, the weapons and boss parts that knock
// into him.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class CandyShopMuzzoPieceScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(CandyShopMuzzoPieceScript, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<CandyShopMuzzoPieceScript>&) {}
    void OnCollisionEnter(const engine::Collision& contact) override;
};

}  // namespace game
