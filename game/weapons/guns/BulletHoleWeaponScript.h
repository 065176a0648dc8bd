#pragma once
// The decal the boss puts on a part where a projectile left a bullet hole: it shows its effect
// and tells the boss its number when its timed end comes, so the boss drops it from its list.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Behaviour.h"

namespace game {

class BulletHoleWeaponScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(BulletHoleWeaponScript, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> effectPrefab;
    engine::Event<int> destroyedEvent;
    int holeNumber = 0;

    static void Reflect(engine::TypeBuilder<BulletHoleWeaponScript>& type) {
        type.Field("effectPrefab", &BulletHoleWeaponScript::effectPrefab);
    }

    void Start() override;
    void DestroyObjectCallHandler();
};

}  // namespace game
