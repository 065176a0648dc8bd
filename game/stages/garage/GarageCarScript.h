#pragma once
// The garage's car, a punching bag of its own: bullets, swung blades, the punching figure and blasts
// knock it about; every sixth counted hit breaks one of its seven parts a step further (dents, a part
// hanging loose, a part falling off with a spin) until all are broken, when it bursts, turns grey
// and from then on sheds junk. While it drops from the lift it flattens a boss lying under it.
#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/core/Coroutine.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/DetonatableObjectScript.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

class BossScript;

class GarageCarScript : public DetonatableObjectScript {
    BRAKKEL_COMPONENT(GarageCarScript, DetonatableObjectScript)
public:
    using Clip = engine::ResourceRef<engine::AudioClip>;
    static constexpr int kParts = 7;
    static constexpr float kFlattenTime = 3.0f;
    static constexpr float kShake = 0.005f;
    static constexpr float kShakeTime = 0.03f;
    static constexpr float kDebrisLife = 5.0f;

    engine::Ref<engine::GameObject> carPart0, carPart1, carPart2, carPart3, carPart4, carPart5, carPart6;
    engine::Ref<engine::GameObject> hitEffectPrefab;
    engine::Ref<engine::GameObject> part5DebrisPrefab;
    engine::Ref<engine::GameObject> swingPiece1, swingPiece2;
    engine::Ref<engine::GameObject> part3Anchor;
    engine::Ref<engine::GameObject> part3ReplacementPrefab;
    engine::Ref<engine::GameObject> part6DebrisPrefab;
    engine::Ref<engine::GameObject> junkPrefab;
    engine::Ref<engine::GameObject> wreckExplosionPrefab;
    std::vector<Clip> hitSounds;
    Clip part6Sound;
    Clip popSound;
    engine::Ref<BossScript> boss;
    std::vector<engine::Vector3> part0Offsets{{-0.302f, -0.236f, -0.0001f}, {-0.386f, -0.337f, -0.0001f}};
    std::vector<engine::Vector3> part1Offsets{{0.655f, 0.0835f, -0.0001f}, {0.665f, 0.0281f, -0.0001f}};
    std::vector<engine::Vector3> part3Offsets{{-0.146f, 0.2f, -0.0001f}, {-0.165f, 0.362f, -0.0001f}};
    std::vector<engine::Vector3> part5Offsets{
        {0.421f, -0.139f, -0.0001f}, {0.388f, -0.147f, -0.0001f}, {0.388f, -0.147f, -0.0001f}};
    std::vector<int> partLevels{1, 1, 1, 1, 1, 1, 1};
    std::vector<int> partMaxLevels{3, 3, 3, 4, 3, 4, 4};
    /// Each part's sprite names: the prefix followed by the level.
    std::vector<std::string> partSpritePrefixes;
    std::string part6DebrisPrefix = "Glass";
    std::string junkPrefix = "Junk";
    /// The child of the punching figure a punch lands from, and the swing pieces' hinged child.
    std::string fistName = "Fist";
    std::string swingHingeName = "Hinge";
    bool isFalling = false;
    int hitsPerStep = 6;
    float hitCooldown = 0.5f;
    int hitCount = 0;
    bool isCooling = false;
    float cooldownTimer = 0.0f;
    engine::Vector3 part3ReplacementPosition{-0.309f, 0.127f, -0.001f};
    float bulletHitChance = 0.3f;
    float meleeHitChance = 0.5f;
    float blastHitChance = 0.7f;
    engine::Color wreckTint{0.5f, 0.5f, 0.5f, 1.0f};
    int partsLeft = 7;
    bool isWrecked = false;

    static void Reflect(engine::TypeBuilder<GarageCarScript>& type);

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void DetonateNow() override;

    void hitCar(int hits);
    void createCarHitPS(const engine::Vector3& position);
    engine::Coroutine shakeCar();
    engine::Coroutine playPopSound(float delay);

    engine::GameObject* Part(int index) const;
    /// Parts not yet at their last level, counted from the levels themselves.
    int PartsBelowLast() const;

private:
    void StepPart(int index, int level);
    void ShowLevel(int index, int level);
    void PlaceAt(int index, const std::vector<engine::Vector3>& offsets, int level);
    void ThrowOff(engine::GameObject& piece, float vxMin, float vxMax, float spinMin, float spinMax);
    void Wreck();
    void ShedJunk();
    void Flatten(engine::Collider& other);
    BossScript* Boss();
    static engine::Transform* FindDeep(engine::Transform& root, std::string_view name);
};

}  // namespace game
