#pragma once
// The glass display case: every fifth blast that reaches it cracks its glass a stage further; at
// the third the glass is broken, the weapon part inside can be taken by a tap and, for the case
// the objective names, objective 23 completes while it shows. Further blasts change nothing.
#include <string>

#include "engine/core/Ref.h"
#include "game/play/StageObjectScript.h"
#include "game/stages/StageKit.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class FastFoodDisplayCaseScript : public StageObjectScript {
    BRAKKEL_COMPONENT(FastFoodDisplayCaseScript, StageObjectScript)
public:
    engine::Ref<engine::SpriteRenderer> caseSprite;
    engine::Ref<engine::GameObject> weaponPartObject;
    std::string spriteNamePrefix = "DinerCase";
    stages::Clip crackSound;
    int crackStage = 0;
    int blastCount = 0;
    int blastsPerCrack = 5;
    int crackStageCount = 3;

    static void Reflect(engine::TypeBuilder<FastFoodDisplayCaseScript>& type);

    void Start() override;
    /// One blast on the case.
    void DetonateAction();
    bool IsBroken() const { return crackStage >= crackStageCount; }

private:
    void FreeWeaponPart();
};

}  // namespace game
