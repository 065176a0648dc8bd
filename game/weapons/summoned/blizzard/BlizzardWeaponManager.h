#pragma once
// The blizzard: while a touch lasts a snow storm blows across the screen from one side, greying
// it, spraying snow from that side's emitter, trembling the camera and howling, and throws a gust
// and a handful of sticking ice shards at every tick; the touch's end (or the weapon put away
// while it is held) lets it die down, and the next one blows from the other side.
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace game {

class BlizzardWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(BlizzardWeaponManager, WeaponManager)
public:
    static constexpr float kGreyAlpha = 0.6f;
    static constexpr float kGreyFade = 3.0f;

    std::array<engine::Ref<engine::ParticleSystem>, 2> windEmitters{};
    std::vector<engine::Ref<engine::GameObject>> shardPrefabs;
    engine::Ref<engine::AudioSource> windSound;
    float windEmissionRate = 300.0f;
    bool isBlowing = false;
    bool blowsRight = true;
    float shakeAmount = 0.005f;
    float shakeFadeFactor = 0.01f;
    int shardTries = 5;
    float shardChance = 0.5f;

    static void Reflect(engine::TypeBuilder<BlizzardWeaponManager>& type);

    void Start() override;
    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;
    void DeselectWeaponManager() override;
    void OnDestroy() override;
    void Blizzard();
    engine::Coroutine FadeSound();

private:
    void BeginStorm();
    void EndStorm();
    engine::ParticleSystem* ActiveEmitter() const;
};

}  // namespace game
