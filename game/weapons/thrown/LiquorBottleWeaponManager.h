#pragma once
// The liquor bottles' manager: each new bottle is one of several kinds. Bottles smashed while held
// are drinks for the boss: a few in quick succession make him dizzy, some more make him throw up;
// five seconds without a drink and he starts over.
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/MultiPrefabWeaponManager.h"

namespace game {

class BossScript;

class LiquorBottleWeaponManager : public MultiPrefabWeaponManager {
    BRAKKEL_COMPONENT(LiquorBottleWeaponManager, MultiPrefabWeaponManager)
public:
    static constexpr float kForgetSeconds = 5.0f;
    /// Drinks before the end of a cycle at which the boss gets dizzy.
    static constexpr int kDizzyBeforePuke = 3;

    /// Held bottles smashed since the last reset.
    inline static int drinkCount = 0;
    /// Bullets that hit bottles not held, for the whole run.
    inline static int bulletHitCount = 0;

    engine::Ref<BossScript> boss;
    int drinksHandled = 0;
    int pukeThreshold = 5;

    static void Reflect(engine::TypeBuilder<LiquorBottleWeaponManager>& type);
    /// 5 to 9 drinks.
    static int DrawPukeThreshold();

    void Start() override;
    void Update() override;
    engine::Coroutine DelayResetCount(float seconds);

private:
    void HandleDrink();
};

}  // namespace game
