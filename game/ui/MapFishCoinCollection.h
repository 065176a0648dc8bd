#pragma once
// The fish in the world map's sea: a tap says hello in the log (and counts).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIButton.h"

namespace game {

class MapFishCoinCollection : public engine::Behaviour {
    BRAKKEL_COMPONENT(MapFishCoinCollection, engine::Behaviour)
public:
    engine::Ref<engine::UIButton> fishButton;
    /// Taps on every fish so far (the run report shows it).
    inline static int hellos = 0;

    static void Reflect(engine::TypeBuilder<MapFishCoinCollection>& type) {
        type.Field("fishButton", &MapFishCoinCollection::fishButton);
    }
    void Start() override;
    void SayHello();
};

}  // namespace game
