#pragma once
// The ice block that encases a frozen boss: blasts chip it (ice pieces fly out), every second
// counted blast cracks it and the fifth shatters it and frees him; a knock-out frees him at once.
// Blasts less than a second apart count once. The count belongs to every block alike: a block
// replaced at the next ice level hands its count on, and only a shatter starts it again.
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/DetonatableObjectScript.h"
#include "game/state/BossID.h"
#include "game/state/WeaponID.h"

namespace game {

class BodyPart;

class IceBlockDetonatableScript : public DetonatableObjectScript {
    BRAKKEL_COMPONENT(IceBlockDetonatableScript, DetonatableObjectScript)
public:
    /// Blasts closer together than this count once.
    static constexpr float kCountInterval = 1.0f;
    /// Chance that a blast throws out an ice piece.
    static constexpr float kChipChance = 0.7f;
    /// Cracks show only on the biggest block.
    static constexpr int kCrackedIceLevel = 3;
    static constexpr float kThawTime = 2.0f;

    engine::Ref<engine::GameObject> shatterPrefab;
    engine::ResourceRef<engine::AudioClip> crackSound;
    engine::Ref<engine::GameObject> chunkPrefab;
    engine::Ref<engine::GameObject> firstCrack;
    engine::Ref<engine::GameObject> secondCrack;
    int hitsToBreak = 5;
    int crackCount = 0;

    inline static int hitsLeft = 5;
    inline static float lastHitTime = 0.0f;

    static void Reflect(engine::TypeBuilder<IceBlockDetonatableScript>& type);

    void DetonateNow() override;
    void Start() override;
    void OnDestroy() override;
    void BossDeathHandler(bool dramatic, BossID boss, WeaponID weapon, engine::Ref<BodyPart> part);
    /// Frees the boss: thaws him, lets his locked parts turn again and shatters the block.
    void Explode();

private:
    void ThrowChunks(int count);
    void ShowCrack(engine::GameObject* crack);
};

}  // namespace game
