#pragma once
// The craft knife: a finger-following slash object whose tool lies folded until it starts to
// slash. Then it swings out one of four blades or, one time in five, a pair of snipping
// scissors; parked, it folds back. In the rated edition its cuts may sever what they touch.
#include <string>

#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/handheld/SlashWeaponScript.h"

namespace game {

class ExactoKnifeWeaponScript : public SlashWeaponScript {
    BRAKKEL_COMPONENT(ExactoKnifeWeaponScript, SlashWeaponScript)
public:
    static constexpr float kUnfoldSeconds = 0.2f;
    static constexpr float kUnfoldSteps = 10.0f;
    static constexpr float kUpgradedHitCooldown = 0.08f;

    engine::Ref<engine::GameObject> pivot;
    engine::Ref<engine::GameObject> blade;
    engine::Ref<engine::GameObject> scissors;
    float severChance = 0.05f;
    /// Blade looks are this name followed by 1 to 4.
    std::string bladeSpritePrefix = "CraftBlade";
    std::string closedScissorsSprite = "ScissorsClosed";
    bool isDeployed = false;
    bool isScissors = false;

    static void Reflect(engine::TypeBuilder<ExactoKnifeWeaponScript>& type);

    void Start() override;
    void Update() override;
    void DoSlash(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current) override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Coroutine rotateBladeIn(float duration, float steps);
    engine::Coroutine rotateScissorIn(float duration, float steps);

private:
    /// Turns TOOL about the hinge by DEGREES (positive folds it away).
    void Fold(engine::GameObject& tool, float degrees);
    void FoldBack();
    engine::Coroutine Unfold(engine::Ref<engine::GameObject> tool, float duration, float steps);

    struct Pose {
        engine::Vector3 position;
        engine::Quaternion rotation;
    };
    /// The tools' folded places, kept so a fold-back lands exactly there.
    Pose foldedBlade_{}, foldedScissors_{};
    /// Raised by every fold-back: an unfolding started before it stops turning.
    int foldCount_ = 0;
};

}  // namespace game
