#pragma once
// The trigger under a falling piano: every entry of a boss part into it is one hit, until the piano
// has landed. A part that stays inside is not hit again.
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/PassThroughWeaponScript.h"

namespace game {

class PianoWeaponScript;

class PianoPassthroughDamageScript : public PassThroughWeaponScript {
    BRAKKEL_COMPONENT(PianoPassthroughDamageScript, PassThroughWeaponScript)
public:
    engine::Ref<PianoWeaponScript> piano;

    static void Reflect(engine::TypeBuilder<PianoPassthroughDamageScript>& type);

    void SetWeaponLevel(int level) { SetWeaponLevelInInt(level); }
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
};

}  // namespace game
