/*
 * Turns each entry of a boss part into a falling piano's trigger into damage, a blast and a sound,
 * with the parent piano's hasLanded as the off switch.
 */
#include "game/weapons/summoned/piano/PianoPassthroughDamageScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/summoned/piano/PianoWeaponScript.h"

namespace game {

void PianoPassthroughDamageScript::Reflect(engine::TypeBuilder<PianoPassthroughDamageScript>&) {}

void PianoPassthroughDamageScript::Start() {
    StartCoroutine("AutoDestoryGameObject");
    PlayClipSet(spawnSound, transform().position());
    // Without a piano among the parents the Ref stays null and no entry counts.
    piano = GetComponentInParent<PianoWeaponScript>();
}

void PianoPassthroughDamageScript::OnTriggerEnter(engine::Collider& other) {
    if (!piano || piano->hasLanded || !other.gameObject().CompareTag(OrloConst::bossTag)) return;
    // Read before the damage goes out, so the blast is centred where the part was hit.
    const engine::Vector3 at = other.transform().position();
    SendBossDamage(other);
    DoExplosion(GetExplosionPrefabOnBoss(), explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier, at);
    PlayClipSet(bossHitSound, transform().position());
}

// A part that stays inside is not hit again: only entries count.
void PianoPassthroughDamageScript::OnTriggerStay(engine::Collider&) {}

}  // namespace game
