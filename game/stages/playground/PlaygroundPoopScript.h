#pragma once
// One poop: it sticks where it lands (never on the room's side walls or roof) (on the boss it surprises him); a boss part touching it
// later spins him and leaves a stain; a blast that sets it off stains the screen.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/stages/playground/PlaygroundKit.h"

namespace game {

class PlaygroundPoopScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(PlaygroundPoopScript, engine::Behaviour)
public:
    /// Object name of the boss's head.
    static constexpr std::string_view kHeadName = "Head";
    static constexpr float kMaxRiseSpeed = 2.0f;
    static constexpr float kMaxSpin = 5.0f;

    playground::Clip splatSound, bossHitSound;
    std::vector<engine::Ref<engine::GameObject>> stainPrefabs;
    engine::Ref<engine::GameObject> splashEffectPrefab;
    /// A landed poop on the boss touched by an object of this name stains his head.
    std::string headStainObject = "Head";
    bool hasLanded = false;
    bool isOnBoss = false;
    bool playsBossSound = true;
    /// Poops that landed on the boss (for the run report).
    inline static int landedOnBoss = 0;

    static void Reflect(engine::TypeBuilder<PlaygroundPoopScript>& type);

    void Awake() override;
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void DetonationExplosion();
    engine::Coroutine spinBoss();

    /// A side wall or the roof of the stage played: nothing a poop sticks to.
    static bool IsRoomBound(const engine::GameObject& hit);

private:
    void StickStain(bool onHead);
    const engine::GameObject* PickStain() const;
};

}  // namespace game
