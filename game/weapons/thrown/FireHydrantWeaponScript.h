#pragma once
// The fire hydrant: put down on the stage, two seconds later its cap flies off and the water
// comes on (its jet is the trigger box child). Landing on the boss first and touching nothing
// but him (and its own cap) for five seconds counts as balancing on him: the balance objective.
#include <string_view>
#include <vector>
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/WeaponScript.h"

namespace game {

class FireHydrantWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(FireHydrantWeaponScript, WeaponScript)
public:
    static constexpr int kObjectiveBalance = 59;
    static constexpr float kPopDelay = 2.0f;
    static constexpr float kBalanceSeconds = 5.0f;
    /// The one other object a balancing hydrant may touch: its own flying cap.
    static constexpr std::string_view kExceptedName = "Cap";

    std::vector<engine::Ref<engine::GameObject>> waterJets;
    engine::Ref<engine::GameObject> cap;
    engine::Ref<engine::GameObject> triggerBox;
    engine::ResourceRef<engine::AudioClip> popSound;
    bool firstContact = true;
    bool balancing = false;
    bool stillBalanced = true;

    static void Reflect(engine::TypeBuilder<FireHydrantWeaponScript>& type);

    void OnCollisionEnter(const engine::Collision& contact) override;
    void Start() override;

    engine::Coroutine HydrantPop();
    engine::Coroutine BalacningOnHead();

private:
    void SetJetsEmitting(bool on);
};

}  // namespace game
