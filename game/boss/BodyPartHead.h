#pragma once
// The head: a body part that also draws the face and two accessories whose look follows the
// wound level.

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/boss/BodyPart.h"
#include "game/state/BossExpression.h"

namespace game {

class BodyPartHead : public BodyPart {
    BRAKKEL_COMPONENT(BodyPartHead, BodyPart)

public:
    /// Face sprites are "<prefix><BossExpression name>_<level>".
    static constexpr std::string_view kFacePrefix = "Face_";
    static constexpr std::string_view kAccessory1Prefix = "Head";
    static constexpr std::string_view kAccessory2Prefix = "HeadAccessory";

    engine::Ref<engine::GameObject> accessory1, accessory2;
    engine::Ref<engine::SpriteRenderer> expressionSprite;
    BossExpression currentExpression = BossExpression::Normal;

    static void Reflect(engine::TypeBuilder<BodyPartHead>& type);

    /// Shows the face; false when it is already shown or has no sprite for that level.
    bool SetExpression(BossExpression expression, int level);
    static std::string GetExpressionByLevel(BossExpression expression, int level);
    /// Leaves the face alone; the accessories follow the level.
    void SetWoundSequence(int level) override;
    virtual void SetAccessorySequence(engine::GameObject* accessory, std::string_view prefix, int level);
};

}  // namespace game
