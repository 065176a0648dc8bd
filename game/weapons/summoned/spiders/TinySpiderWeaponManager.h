#pragma once
// The tiny spiders' manager: while a touch lasts a pulsing web with three dangling spiders follows
// the finger; spiders are dropped by the base manager's touch rules.
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class TinySpiderWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(TinySpiderWeaponManager, WeaponManager)
public:
    engine::Ref<engine::GameObject> webObject;
    engine::Ref<engine::GameObject> webSpider1, webSpider2, webSpider3;
    engine::Ref<engine::Transform> webSpiderTarget1, webSpiderTarget2, webSpiderTarget3;
    float webPulseTime = 0.1f;
    float webSpiderMinTime = 0.2f;
    float webSpiderMaxTime = 0.5f;

    static void Reflect(engine::TypeBuilder<TinySpiderWeaponManager>& type);

    void Start() override;
    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;

    engine::Coroutine animateWeb();
    engine::Coroutine animateSpider(engine::Ref<engine::GameObject> spider, engine::Ref<engine::Transform> target);
};

}  // namespace game
