#pragma once
// The flying poop maker: a tap drops a poop (one each half second); a bullet makes it jump and
// drop a shower of twelve.
#include "game/play/StageObjectScript.h"
#include "game/stages/playground/PlaygroundKit.h"

namespace engine {
class Transform;
}

namespace game {

class PlaygroundPoopMakerScript : public StageObjectScript {
    BRAKKEL_COMPONENT(PlaygroundPoopMakerScript, StageObjectScript)
public:
    static constexpr float kCooldown = 0.5f;
    static constexpr float kExpressionTime = 0.5f;
    static constexpr float kPoopDepth = -0.6f;

    engine::Ref<engine::GameObject> poopPrefab;
    engine::Ref<engine::GameObject> expressionObject;
    engine::Ref<engine::Transform> poopSpawnPoint;
    playground::Clip poopSound, attackedSound;
    engine::Ref<engine::Transform> perchA, perchB;
    bool canPoop = true;
    bool isAtPerchA = false;
    /// Poops dropped and showers set off (for the run report).
    int poopsDropped = 0;
    int showers = 0;

    static void Reflect(engine::TypeBuilder<PlaygroundPoopMakerScript>& type);

    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;
    void DoFlyAction(float duration);
    void DoAttackedAction();
    engine::Coroutine doCooldown();
    engine::Coroutine doExpression();
    engine::Coroutine attackedActionHelper(float t);

private:
    engine::GameObject* DropPoop(const engine::Vector3& at);
};

}  // namespace game
