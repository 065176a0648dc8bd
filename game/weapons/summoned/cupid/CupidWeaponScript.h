#pragma once
// Cupid: each one comes down from above the view, hovers high on the side opposite the boss,
// bobbing and blinking, keeps its bow on his body and shoots sticking arrows at him, a volley of
// two to four every three to five seconds and one at every touch; after its lifetime it finishes
// its shot and flies up out of the view.
#include <array>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/WeaponScript.h"

namespace game {

class BossScript;

class CupidWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(CupidWeaponScript, WeaponScript)
public:
    engine::Ref<engine::GameObject> bowObject;
    engine::Ref<engine::GameObject> bodySpriteObject;
    std::string loadedImageName;
    std::string firedImageName;
    engine::Ref<engine::GameObject> eyelidObject;
    engine::Ref<engine::GameObject> arrowPrefab;
    engine::Ref<engine::Transform> arrowSpawnPoint;
    engine::Ref<engine::GameObject> currentArrow;
    std::array<float, 2> reloadTime{1.0f, 0.7f};
    engine::ResourceRef<engine::AudioClip> shootSound;
    engine::Ref<BossScript> boss;
    engine::Ref<engine::Transform> bossBody;
    float blinkMinInterval = 5.0f;
    float blinkMaxInterval = 15.0f;
    engine::Vector3 aimDirection{};
    float arrowForce = 1.0f;
    float lifetimeOnScreen = 30.0f;
    bool isBossOnRight = false;
    float hoverHeight = 0.7f;
    float bobAmplitude = 0.1f;
    float bobSpeed = 2.0f;
    float hoverStartTime = 0.0f;
    bool isShooting = false;
    bool isReady = false;

    static void Reflect(engine::TypeBuilder<CupidWeaponScript>& type);

    void Start() override;
    void Update() override;
    void WeaponAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                      TouchType type) override;
    void SetUpNewArrow();

    engine::Coroutine Blink(float delay);
    engine::Coroutine MoveCupidOnScreen();
    engine::Coroutine DestroyCupidSoon();
    engine::Coroutine DrawBow(float delay);
    engine::Coroutine AutoFire();
    engine::Coroutine FireBow();

private:
    /// Releases the loaded arrow toward the boss's body and pushes it (steps shared by a touch
    /// shot and a volley).
    void Shoot();
};

}  // namespace game
