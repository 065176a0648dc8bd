#pragma once
// The Halloween skull: it hops back and forth across the floor (and may be dragged and flung like
// a held weapon); its mouth swallows listed weapon objects and bites the boss, and every meal and
// bite counts: it grows at 5, 10 and 15, and from 20 it eats his hands and feet instead of biting.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"
#include "game/state/BodyPartType.h"
#include "game/weapons/handheld/MeleeWeaponScript.h"

namespace game {

class BossScript;

class HalloweenSkullWeaponScript : public MeleeWeaponScript {
    BRAKKEL_COMPONENT(HalloweenSkullWeaponScript, MeleeWeaponScript)
public:
    /// The object name of the mouth's collider.
    static constexpr std::string_view kMouthName = "Mouth";

    std::vector<WeaponID> edibleWeapons;
    engine::Ref<engine::GameObject> jawObject;
    engine::Ref<engine::Transform> mouthPoint;
    engine::Ref<BossScript> boss;
    std::array<float, 2> hopInterval{1.0f, 0.8f};
    std::array<float, 2> chewTime{0.4f, 0.3f};
    engine::ResourceRef<engine::AudioClip> chompSound;
    engine::ResourceRef<engine::AudioClip> growSound;
    engine::ResourceRef<engine::AudioClip> fullGrownSound;
    engine::Ref<engine::GameObject> fullGrownObject;
    int wideOpenAngle = 40;
    int chewAngle = 10;
    float hopSpeed = 1.25f;
    int minHopsBeforeTurn = 10;
    int maxHopsBeforeTurn = 20;
    int hopsBeforeTurn = 10;
    int hopsTaken = 0;
    bool isMirrored = false;
    float lastX = 0.0f;
    bool isEating = false;
    bool canEatLimbs = false;
    int mealCount = 0;

    static void Reflect(engine::TypeBuilder<HalloweenSkullWeaponScript>& type);

    void Awake() override;
    void Start() override;
    void OnCollisionStay(const engine::Collision& contact) override;

    void SwitchDirection();
    void OpenMouth(int angle);
    void CloseMouth();
    void Grow();

    engine::Coroutine WalkAround();
    engine::Coroutine EatItemEnum(engine::Ref<WeaponScript> item);
    engine::Coroutine EatBossEnum(BodyPartType part);
    engine::Coroutine BiteBossEnum();

    /// The part type a limb's object name gives (hands and feet), or none.
    static std::optional<BodyPartType> LimbOf(std::string_view name);

private:
    float Chew() const { return chewTime[static_cast<std::size_t>(weaponLevelInInt())]; }
    /// The boss it bites: the current one, fetched again when he has changed.
    BossScript* CurrentBoss();
    void PlayChomp();
};

}  // namespace game
