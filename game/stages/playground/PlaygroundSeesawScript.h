#pragma once
// The seesaw, a catapult: a tap tips it and flings upward whatever lies on its launch end; it
// tips back on its own 0.3 s later, or at the next tap.
#include <string>

#include "engine/base/Vector3.h"
#include "game/play/StageObjectScript.h"
#include "game/stages/playground/PlaygroundKit.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class PlaygroundSeesawScript : public StageObjectScript {
    BRAKKEL_COMPONENT(PlaygroundSeesawScript, StageObjectScript)
public:
    static constexpr float kLaunchRadius = 0.16f;
    static constexpr float kStandUpDelay = 0.3f;
    static constexpr float kDefaultLaunchForce = 160.0f;
    static constexpr engine::Vector3 restingLaunchPointPosition{-0.076f, -0.276f, 0.0f};
    inline static std::string tippedSpriteName = "SeesawTipped";
    inline static std::string restingSpriteName = "Seesaw";

    engine::Ref<engine::SpriteRenderer> seesawSprite;
    engine::Ref<engine::GameObject> launchPoint;
    engine::Ref<engine::GameObject> zToggleObject;
    playground::Clip clickSound, launchSound;
    float launchForce = kDefaultLaunchForce;
    bool isFlipped = false;
    /// Bodies flung so far (for the run report).
    int bodiesLaunched = 0;

    static void Reflect(engine::TypeBuilder<PlaygroundSeesawScript>& type);

    void Awake() override;
    void Start() override {}
    void Update() override { StageObjectScript::Update(); }
    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;
    void flipSeesaw();
    bool checkSeesaw() const { return isFlipped; }
    engine::Coroutine WaitAndMoveSeesawStandUp();

private:
    void Launch();
};

}  // namespace game
