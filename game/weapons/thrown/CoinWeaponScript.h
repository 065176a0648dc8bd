#pragma once
// A test coin: ignores touches and only notes in the log when it meets an object of its tag.
#include "game/play/WeaponScript.h"

namespace game {

class CoinWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(CoinWeaponScript, WeaponScript)
public:
    static constexpr std::string_view kTestTag = "CoinTest";

    void WeaponAction(engine::GameObject*, const engine::Vector3&, const engine::Vector3&, TouchType) override {}
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
