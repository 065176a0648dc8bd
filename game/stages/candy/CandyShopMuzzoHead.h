#pragma once
// Muzzo's head: pushed up every frame, which holds the rag doll up while he is live, and showing
// his moving face while it moves fast, his resting face otherwise.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class CandyShopMuzzoHead : public engine::Behaviour {
    BRAKKEL_COMPONENT(CandyShopMuzzoHead, engine::Behaviour)
public:
    static constexpr int kRestingFace = 1;
    static constexpr int kMovingFace = 15;
    static constexpr float kLift = 100.0f;
    static constexpr float kMovingSqrSpeed = 0.6f;

    engine::Ref<engine::SpriteRenderer> headSprite;
    std::string faceSpritePrefix = "MuzzoFace";
    int currentFace = kRestingFace;

    static void Reflect(engine::TypeBuilder<CandyShopMuzzoHead>& type);

    void Update() override;
};

}  // namespace game
