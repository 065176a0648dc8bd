/*
 * Builds sprite names from a prefix, an expression or a level, and shows them on the face and the
 * two accessories. The face changes only through SetExpression, while wound levels reach only the
 * accessories, through the base class's fallback to lower levels.
 */
#include "game/boss/BodyPartHead.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void BodyPartHead::Reflect(engine::TypeBuilder<BodyPartHead>& type) {
    type.Field("accessory1", &BodyPartHead::accessory1)
        .Field("accessory2", &BodyPartHead::accessory2)
        .Field("expressionSprite", &BodyPartHead::expressionSprite);
}

std::string BodyPartHead::GetExpressionByLevel(BossExpression expression, int level) {
    return std::string(kFacePrefix) + std::string(engine::EnumName(expression)) + "_" + std::to_string(level);
}

bool BodyPartHead::SetExpression(BossExpression expression, int level) {
    // Only the expression is compared, so asking for the current one at another level changes
    // nothing.
    if (expression == currentExpression) return false;
    currentExpression = expression;
    engine::SpriteRenderer* face = expressionSprite.Get();
    if (face == nullptr) return false;
    const std::string name = GetExpressionByLevel(expression, level);
    // Unlike the accessories, the face has no fallback: a missing level keeps the previous sprite.
    if (face->GetSpriteIdByName(name) == 0) return false;
    return face->SetSprite(name);
}

void BodyPartHead::SetWoundSequence(int level) {
    // Level 2 looks for Head2, then Head1, then Head0.
    SetAccessorySequence(accessory1.Get(), kAccessory1Prefix, level);
    SetAccessorySequence(accessory2.Get(), kAccessory2Prefix, level);
}

void BodyPartHead::SetAccessorySequence(engine::GameObject* accessory, std::string_view prefix, int level) {
    if (accessory == nullptr) return;
    ShowLeveledSprite(accessory->GetComponent<engine::SpriteRenderer>(), prefix, level);
}

}  // namespace game
