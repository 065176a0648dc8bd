/*
 * Turns a running count of blasts into crack stages. DetonateAction counts each blast, moves a
 * stage on at every multiple of blastsPerCrack, and at the last stage frees the weapon part
 * through FreeWeaponPart and may complete the objective.
 */
#include "game/stages/fastfood/FastFoodDisplayCaseScript.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/StageProps.h"
#include "game/play/WeaponPartStageObjectScript.h"
#include "game/stages/fastfood/FastFoodNames.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void FastFoodDisplayCaseScript::Reflect(engine::TypeBuilder<FastFoodDisplayCaseScript>& type) {
    type.Field("weaponPartObject", &FastFoodDisplayCaseScript::weaponPartObject)
        .Field("spriteNamePrefix", &FastFoodDisplayCaseScript::spriteNamePrefix)
        .Field("crackSound", &FastFoodDisplayCaseScript::crackSound)
        .Field("blastsPerCrack", &FastFoodDisplayCaseScript::blastsPerCrack)
        .Field("crackStageCount", &FastFoodDisplayCaseScript::crackStageCount);
}

void FastFoodDisplayCaseScript::Start() {
    caseSprite = GetComponent<engine::SpriteRenderer>();
    // A missing sprite is reported but not fatal: the stages, the sound and the weapon part work
    // without it.
    if (!caseSprite) engine::Log::Error("display case " + gameObject().name() + ": no sprite; its cracks will not show");
}

void FastFoodDisplayCaseScript::DetonateAction() {
    ++blastCount;
    ++fastfood::tally.caseBlasts;
    StageProps::CountHit(gameObject());
    // The zero check comes first because it guards the remainder against division by zero. With
    // the defaults, blasts 5, 10 and 15 get past this line and give stages 1, 2 and 3.
    if (blastsPerCrack <= 0 || blastCount % blastsPerCrack != 0) return;
    if (IsBroken()) return;
    ++crackStage;
    ++fastfood::tally.caseCracks;
    // The picture name is the prefix plus the new stage, such as DinerCase1 after the first crack,
    // so a sprite is needed for each stage.
    if (caseSprite) OrloTool::ChangeSprite(caseSprite.Get(), spriteNamePrefix + std::to_string(crackStage));
    stages::PlayAt(crackSound, transform().position());
    engine::Log::Debug("display case: crack stage " + std::to_string(crackStage));
    // Passed once per case: the same check before the increment turns later blasts away, so the
    // part is freed and the break is tallied a single time.
    if (!IsBroken()) return;
    ++fastfood::tally.casesBroken;
    FreeWeaponPart();
    if (spriteNamePrefix == fastfood::kCaseName) StageProps::CompleteIfShowing(fastfood::kCaseObjective);
}

void FastFoodDisplayCaseScript::FreeWeaponPart() {
    if (!weaponPartObject) return;
    if (auto* part = weaponPartObject->GetComponent<WeaponPartStageObjectScript>()) part->isClickable = true;
}

}  // namespace game
