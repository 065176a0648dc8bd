#pragma once
// The cone on the truck after a purchase: its touches go to the ice-cream manager, which hands
// out ice creams to throw. While a finger is on it the cone is away from the truck; each lifted
// finger counts one ice cream, and at the limit the cone is used up until the next coin.
#include "engine/base/Vector3.h"
#include "game/play/StageObjectScript.h"
#include "game/stages/playground/PlaygroundKit.h"

namespace game {

class BananaWeaponManager;

class PlaygroundIceCreamConeScript : public StageObjectScript {
    BRAKKEL_COMPONENT(PlaygroundIceCreamConeScript, StageObjectScript)
public:
    static constexpr playground::Pulse kPulse{0.2f, 0.2f, {1.1f, 1.1f, 1.0f}, {0.95f, 0.95f, 1.0f}};
    static constexpr engine::Vector3 conePosition{0.13f, -0.04f, -0.06f};

    playground::Clip animateSound;
    engine::Ref<engine::GameObject> managerPrefab;
    engine::Ref<BananaWeaponManager> manager;
    int pulseCount = 3;
    int coneLimit = 3;
    int conesGiven = 0;
    bool isUsedUp = false;

    static void Reflect(engine::TypeBuilder<PlaygroundIceCreamConeScript>& type);

    void TouchAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                     TouchType type) override;
    /// Shown after a purchase: pulses, makes or reselects the manager and starts a fresh count.
    void Animate();
};

}  // namespace game
