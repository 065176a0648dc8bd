#pragma once
// The rain of arrows: a touch brings a volley down from the stage roof at the finger. With the
// boss almost beaten (between 0 and 30 hit points) the volley is ten times as large and spreads
// across the screen around the camera.
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class RainArrowsWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(RainArrowsWeaponManager, WeaponManager)
public:
    static constexpr float kNarrowSpacing = 0.05f;
    static constexpr float kSpreadWidth = 1.5f;
    static constexpr float kAlmostBeaten = 30.0f;

    engine::Ref<engine::GameObject> touchedObject;
    engine::Vector3 touchPoint;
    TouchType touchType = TouchType::Began;
    int volleySize = 1;
    bool shootNow = false;

    static void Reflect(engine::TypeBuilder<RainArrowsWeaponManager>&) {}

    void Start() override;
    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;
    engine::Coroutine ShootArrows(bool spread);

    /// Where arrow I of a spread volley around camera x lands: 0, +1, -2, +3 ... spacings.
    static float SpreadOffset(int i, float spacing) { return (i % 2 == 0 ? -1.0f : 1.0f) * static_cast<float>(i) * spacing; }
};

}  // namespace game
