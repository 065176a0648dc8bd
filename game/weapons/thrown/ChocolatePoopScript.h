#pragma once
// One chocolate dropping of the box's shower: it sticks where it lands (on the boss's head it may
// be eaten: he swells and chews), a boss part walking into it later (or the floor, when it rides on
// him) splats it onto his head or body and sets him spinning, and a blast that sets it off
// splatters it onto the screen.
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"

namespace game {

class ChocolatePoopScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(ChocolatePoopScript, engine::Behaviour)
public:
    /// Object name of the boss's head: a dropping landing on it may be eaten.
    static constexpr std::string_view kHeadName = "Head";
    static constexpr int kFatGain = 20;
    static constexpr int kChews = 3;
    static constexpr float kMaxRiseSpeed = 2.0f;
    static constexpr float kMaxSpin = 5.0f;
    static constexpr float kSpinTorque = 500.0f;

    engine::ResourceRef<engine::AudioClip> spawnSound;
    engine::ResourceRef<engine::AudioClip> hitSound;
    std::vector<engine::Ref<engine::GameObject>> splatPrefabs;
    engine::Ref<engine::GameObject> effectPrefab;
    bool stuckDown = false;
    bool onBoss = false;
    float eatChance = 0.3f;

    static void Reflect(engine::TypeBuilder<ChocolatePoopScript>& type);

    void Start() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void OnTriggerEnter(engine::Collider& other) override;
    engine::Coroutine spinBoss();
    void DetonationExplosion();

    /// Droppings eaten by the boss and splatted on him since the start (for the run report).
    inline static int eatenCount = 0;
    inline static int splatCount = 0;

private:
    const engine::GameObject* PickSplat() const;
    void StickSplat(bool onHead);
    void MakeEffect();
};

}  // namespace game
