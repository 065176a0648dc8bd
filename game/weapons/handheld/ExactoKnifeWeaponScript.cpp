/*
 * Start folds blade and scissors away and records both folded poses. The first DoSlash after that
 * draws one of the two at random and unfolds it in a coroutine; isDeployed keeps later calls from
 * drawing again. When Update finds the knife parked off screen, FoldBack restores the poses and
 * the next slash draws anew. foldCount_ ties each unfolding to its own deployment.
 */
#include "game/weapons/handheld/ExactoKnifeWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/toolkit/SpriteAnimationScript.h"

namespace game {

using engine::Vector3;

namespace {
constexpr int kScissorsDraw = 5;
}

void ExactoKnifeWeaponScript::Reflect(engine::TypeBuilder<ExactoKnifeWeaponScript>& type) {
    type.Field("pivot", &ExactoKnifeWeaponScript::pivot)
        .Field("blade", &ExactoKnifeWeaponScript::blade)
        .Field("scissors", &ExactoKnifeWeaponScript::scissors)
        .Field("severChance", &ExactoKnifeWeaponScript::severChance)
        .Field("bladeSpritePrefix", &ExactoKnifeWeaponScript::bladeSpritePrefix)
        .Field("closedScissorsSprite", &ExactoKnifeWeaponScript::closedScissorsSprite);
}

// Turning about a hinge changes a tool's position as well as its rotation, which is why both are
// stored and restored. Without a pivot the knife's own position is the hinge.
void ExactoKnifeWeaponScript::Fold(engine::GameObject& tool, float degrees) {
    const Vector3 hinge = pivot ? pivot->transform().position() : transform().position();
    tool.transform().RotateAround(hinge, {0.0f, 0.0f, 1.0f}, degrees);
}

void ExactoKnifeWeaponScript::Start() {
    SlashWeaponScript::Start();
    if (blade) {
        Fold(*blade, 180.0f);
        // The pose is stored in local terms, so it still fits after the knife has moved.
        foldedBlade_ = {blade->transform().localPosition(), blade->transform().localRotation()};
    }
    if (scissors) {
        Fold(*scissors, 180.0f);
        foldedScissors_ = {scissors->transform().localPosition(), scissors->transform().localRotation()};
    }
}

void ExactoKnifeWeaponScript::DoSlash(engine::GameObject* touched, const Vector3& start, const Vector3& current) {
    SlashWeaponScript::DoSlash(touched, start, current);
    if (isDeployed) return;
    if (weaponLevelInInt() == 1) hitCooldown = kUpgradedHitCooldown;
    const int draw = engine::Random::Range(1, 6);
    if (draw == kScissorsDraw) {
        isScissors = true;
        StartCoroutine(rotateScissorIn(kUnfoldSeconds, kUnfoldSteps));
    } else {
        // The draw doubles as the sprite number: a 3 appends "3" to the prefix, so a sprite must
        // exist for each draw that gives the blade.
        if (blade) OrloTool::ChangeSprite(*blade, bladeSpritePrefix + std::to_string(draw));
        StartCoroutine(rotateBladeIn(kUnfoldSeconds, kUnfoldSteps));
    }
    isDeployed = true;
}

engine::Coroutine ExactoKnifeWeaponScript::Unfold(engine::Ref<engine::GameObject> tool, float duration, float steps) {
    // FoldBack raises foldCount_, so a run that wakes after it stops, rather than turning a tool
    // that is already folded or being unfolded by a newer run.
    const int run = foldCount_;
    for (int i = 0; i < static_cast<int>(steps) && tool && run == foldCount_; ++i) {
        // The steps add up to -180 degrees and undo the fold from Start: 10 steps turn 18 degrees
        // each. steps should be a whole number, since the loop count is cut down: 7.5 would give 7
        // turns of 24, or 168 degrees.
        Fold(*tool, -180.0f / steps);
        co_await engine::WaitForSeconds(duration / steps);
    }
}

engine::Coroutine ExactoKnifeWeaponScript::rotateBladeIn(float duration, float steps) {
    co_await Unfold(blade, duration, steps);
}

engine::Coroutine ExactoKnifeWeaponScript::rotateScissorIn(float duration, float steps) {
    if (auto* snip = scissors ? scissors->GetComponent<SpriteAnimationScript>() : nullptr) snip->isPlaying = true;
    co_await Unfold(scissors, duration, steps);
}

void ExactoKnifeWeaponScript::FoldBack() {
    ++foldCount_;
    if (isScissors) {
        isScissors = false;
        if (scissors) {
            if (auto* snip = scissors->GetComponent<SpriteAnimationScript>()) snip->isPlaying = false;
            OrloTool::ChangeSprite(*scissors, closedScissorsSprite);
        }
    }
    // Both tools go back to their folded place, however far they had turned.
    if (blade) {
        blade->transform().SetLocalPosition(foldedBlade_.position);
        blade->transform().SetLocalRotation(foldedBlade_.rotation);
    }
    if (scissors) {
        scissors->transform().SetLocalPosition(foldedScissors_.position);
        scissors->transform().SetLocalRotation(foldedScissors_.rotation);
    }
    isDeployed = false;
}

void ExactoKnifeWeaponScript::Update() {
    // The test is for exact equality, so it relies on the knife being parked at precisely this
    // position.
    if (isDeployed && transform().position() == OrloConst::offScreenPosition) FoldBack();
    SlashWeaponScript::Update();
}

void ExactoKnifeWeaponScript::OnTriggerEnter(engine::Collider& other) {
    SlashWeaponScript::OnTriggerEnter(other);
    if (!GameModel::IsRatedR()) return;
    engine::GameObject& hit = other.gameObject();
    // The roll must fall below severChance: a chance of 0.1 lets about one boss hit in ten go on.
    if (!hit.CompareTag(OrloConst::bossTag) || engine::Random::value() >= severChance) return;
    const auto* part = hit.GetComponent<BodyPart>();
    // The head is exempt, as is a tagged object without a BodyPart; the ordinary hit above has
    // been handled either way.
    if (part == nullptr || part->bodyPartType == BodyPartType::Head) return;
    if (BossScript* current = PlayScene::CurrentBoss()) current->SeverBossLimb(&hit);
}

}  // namespace game
