#pragma once
// The naughty-or-nice panel: two buttons, naughty and nice, under a label with the current
// boss's title. A tap (or a held finger, at the hold interval) in a button's area drops a volley
// of presents of that kind from the roof onto the boss's head. The panel lives while the weapon
// is selected.
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace engine {
class Collider;
}

namespace game {

class NaughtyNiceButton;

class NaughtyNiceWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(NaughtyNiceWeaponManager, WeaponManager)
public:
    static constexpr int kVolleyDivisor = 10;
    static constexpr float kShotGapMin = 0.05f;
    static constexpr float kShotGapMax = 0.1f;

    engine::Ref<NaughtyNiceButton> niceButton, naughtyButton;
    engine::Ref<engine::Collider> niceArea, naughtyArea;
    engine::Ref<engine::GameObject> bossLabel;
    engine::Vector3 tabletPosition{1.0f, -1.1f, -5.0f};
    int volleySize = 0;
    bool naughtyTouched = false;
    bool niceTouched = false;
    bool shootNow = false;
    engine::Ref<engine::GameObject> touchedObject;
    engine::Vector3 touchPoint;
    TouchType touchType = TouchType::Began;
    BossID shownBossID = BossID::Principal;

    static void Reflect(engine::TypeBuilder<NaughtyNiceWeaponManager>& type);

    void OnDestroy() override;
    void DeselectWeaponManager() override;
    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                               float force, TouchType type) override;
    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;
    void InitWeaponManager(WeaponID id) override;
    void Update() override;
    void Start() override;
    void Awake() override;

    engine::Coroutine ShootArrows(bool unused);
    engine::Vector3 GetInitialPosition() const;

    /// The shots of a volley less one: a tenth of the live cap (a negative cap gives none).
    static int VolleySize(int cap) { return cap / kVolleyDivisor; }
    /// True when POINT lies in AREA's screen rectangle (its bounds in x and y: the panel's depth
    /// is not the finger's).
    static bool InArea(const engine::Collider* area, const engine::Vector3& point);

private:
    void ShowBossTitle();
};

}  // namespace game
