#pragma once
// A thrown coffee cup: it breaks at its first contact with anything, scattering shards, and hurts
// the boss when that contact is one of his parts (not while he is knocked out).
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"

namespace game {

class FishMarketCoffeeCupScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(FishMarketCoffeeCupScript, engine::Behaviour)
public:
    static constexpr float kShardPush = 300.0f;
    static constexpr float kShardRadius = 1.0f;
    static constexpr float kDamage = 20.0f;
    static constexpr float kCoins = 5.0f;

    std::vector<engine::Ref<engine::GameObject>> piecePrefabs;
    engine::ResourceRef<engine::AudioClip> breakSound;
    bool isBroken = false;

    static void Reflect(engine::TypeBuilder<FishMarketCoffeeCupScript>& type);

    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
