#pragma once
// A skeleton hand in the haunted house's ground: every 10 to 20 s it rises in two steps (the palm
// and the first finger show only in the upper half), stays up 8 to 12 s and sinks again. While it
// is up a tap fires every finger as a sticking arrow along the way the finger points, and the hand
// sinks at once.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "game/play/StageObjectScript.h"

namespace engine {
class GameObject;
}

namespace game {

class HauntedHouseSkeletonHandScript : public StageObjectScript {
    BRAKKEL_COMPONENT(HauntedHouseSkeletonHandScript, StageObjectScript)
public:
    /// The name its work is counted under in the run report.
    static constexpr std::string_view kPropName = "SkeletonHand";
    /// Fired fingers start on the back weapon plane.
    static constexpr float kFingerDepth = -0.48f;

    /// Each finger's sprite; its place and turn are also where its shot starts and goes.
    std::vector<engine::Ref<engine::GameObject>> fingers;
    /// Shown, with the first finger, only in the upper half of the rise.
    engine::Ref<engine::GameObject> palmSprite;
    /// Made for each finger (an arrow); unset, taps do nothing.
    engine::Ref<engine::GameObject> fingerProjectilePrefab;
    std::string fingerUpImage;
    std::string fingerDownImage;
    float hiddenTimeBase = 15.0f;
    float hiddenTimeJitter = 5.0f;
    float shownTimeBase = 10.0f;
    float shownTimeJitter = 2.0f;
    float shownTimer = 5.0f;
    float riseHeight = 0.35f;
    float riseTime = 0.4f;
    float shootForce = 300.0f;
    /// Not fully up: below ground, rising or sinking.
    bool isDown = true;

    static void Reflect(engine::TypeBuilder<HauntedHouseSkeletonHandScript>& type);

    void Start() override;
    void Update() override;
    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;

    /// Every finger shows the named sprite of its collection.
    void setFingerImages(const std::string& name);
    engine::Coroutine MoveHandUp();
    engine::Coroutine MoveHandDown();

private:
    void SetCollider(bool on);
    static void Show(const engine::Ref<engine::GameObject>& object, bool shown);
    void ShowAllFingers(bool shown);
};

}  // namespace game
