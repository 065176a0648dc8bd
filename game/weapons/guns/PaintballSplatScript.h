#pragma once
// A paint splat: one of its pictures, a random size and a random turn.
#include <string>
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class PaintballSplatScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(PaintballSplatScript, engine::Behaviour)
public:
    std::string spriteNamePrefix;
    float minScale = 0.2f;
    float maxScale = 0.8f;
    int imageCount = 4;

    static void Reflect(engine::TypeBuilder<PaintballSplatScript>& type);

    void Start() override;
};

}  // namespace game
