#pragma once
// A banana peel lying on the stage. A boss part that touches it makes the boss slip (his body is
// thrown up and spun, harder the faster he falls), one slip at a time; the peel is used up either
// way. Touches do nothing to it but drag it.
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace engine {
class Transform;
}

namespace game {

class BananaGroundScript : public WeaponScript {
    BRAKKEL_COMPONENT(BananaGroundScript, WeaponScript)
public:
    /// Slips of the boss on lying peels this run, for the run report.
    inline static int slipCount = 0;

    float slipLiftForce = 100.0f;
    float slipTorque = 100.0f;

    static void Reflect(engine::TypeBuilder<BananaGroundScript>& type);

    void OnCollisionEnter(const engine::Collision& contact) override;
    void WeaponAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                      TouchType type) override;
    void Start() override;

private:
    void Slip(const engine::Collision& contact);
};

}  // namespace game
