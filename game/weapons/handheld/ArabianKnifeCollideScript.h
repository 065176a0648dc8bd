#pragma once
// A blood drop of the curved knife: it splashes where it lands and is gone. Drops pass through
// one another.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class Collider;
}

namespace game {

class ArabianKnifeCollideScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(ArabianKnifeCollideScript, engine::Behaviour)
public:
    /// Part of every drop's object name.
    static constexpr std::string_view kDropName = "KnifeDrop";

    engine::Ref<engine::GameObject> splashPrefab;

    static void Reflect(engine::TypeBuilder<ArabianKnifeCollideScript>& type);

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
