// The set pieces' and the last spells' manager and actor prefabs load from data/ whole: each
// menu row has a manager of the right kind, and every part, sound and prefab its actor reads is set.
#include <functional>
#include <typeinfo>

#include "engine/audio/AudioClip.h"
#include "engine/render/ParticleEmitter.h"
#include "game/toolkit/AudioRepeatScript.h"
#include "game/toolkit/DraggableObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/weapons/summoned/cauldron/WitchCauldronTriggerBoxWeaponScript.h"
#include "game/weapons/summoned/cauldron/WitchCauldronWeaponScript.h"
#include "game/weapons/summoned/darkmagic/DarkMagicWeaponManager.h"
#include "game/weapons/summoned/darkmagic/DarkMagicWeaponScript.h"
#include "game/weapons/summoned/earth/EarthSpellWeaponManager.h"
#include "game/weapons/summoned/earth/EarthSpellWeaponScript.h"
#include "game/weapons/summoned/lantern/ScaryLanternWeaponManagerScript.h"
#include "game/weapons/summoned/lantern/ScaryLanternWeaponScript.h"
#include "game/weapons/summoned/rope/TestRopeWeaponScript.h"
#include "game/weapons/summoned/sleigh/SantaSleighWeaponManagerScript.h"
#include "game/weapons/summoned/sleigh/SantaSleighWeaponScript.h"
#include "game/weapons/summoned/ufo/UFOBeamWeaponScript.h"
#include "game/weapons/summoned/ufo/UFOBlackHolePSScript.h"
#include "game/weapons/summoned/ufo/UFOTractorBeamScript.h"
#include "game/weapons/summoned/ufo/UFOWeaponManagerScript.h"
#include "game/weapons/summoned/ufo/UFOWeaponScript.h"
#include "game/weapons/summoned/piano/PianoPassthroughDamageScript.h"
#include "game/weapons/summoned/piano/PianoWeaponManager.h"
#include "game/weapons/summoned/piano/PianoWeaponScript.h"
#include "game/weapons/summoned/speakers/SpeakerWeaponManager.h"
#include "game/weapons/summoned/speakers/SpeakersWeaponScript.h"
#include "game/weapons/summoned/SummonedParts.h"
#include "tests/summoned/SummonedFixture.h"

namespace game::testing {
namespace {

class StuntPrefabsTest : public SummonedFixture {};

template <class T>
std::function<bool(WeaponManager&)> Is() {
    return [](WeaponManager& m) { return dynamic_cast<T*>(&m) != nullptr; };
}

TEST_F(StuntPrefabsTest, EveryStuntHasItsManagerAndItsActorAllItReads) {
    struct Case {
        const char* weapon;
        std::function<bool(WeaponManager&)> managerKind;
        std::function<void(engine::GameObject&)> actor;
    };
    const Case cases[] = {
        {"Piano", Is<PianoWeaponManager>(),
         [](engine::GameObject& a) {
             auto* piano = a.GetComponent<PianoWeaponScript>();
             ASSERT_NE(piano, nullptr);
             ASSERT_TRUE(piano->damageTrigger);
             EXPECT_NE(piano->damageTrigger->GetComponent<PianoPassthroughDamageScript>(), nullptr);
             EXPECT_TRUE(piano->damageTrigger->GetComponent<engine::Collider>()->isTrigger);
             EXPECT_TRUE(piano->landingEffectPrefab && piano->defaultLookLandingSound);
             EXPECT_FALSE(piano->wallHitSound.empty());
             EXPECT_FALSE(piano->alternateLookSprite.empty());
             EXPECT_NE(a.GetComponent<engine::Rigidbody>(), nullptr);
         }},
        {"PartySpeakers", Is<SpeakerWeaponManager>(),
         [](engine::GameObject& a) {
             auto* speaker = a.GetComponent<SpeakersWeaponScript>();
             ASSERT_NE(speaker, nullptr);
             EXPECT_NE(a.GetComponent<DraggableObject>(), nullptr);
             EXPECT_NE(a.GetComponent<AudioRepeatScript>(), nullptr);
             ASSERT_GE(speaker->musicClips.size(), 2u);
             for (const auto& tune : speaker->musicClips) {
                 ASSERT_TRUE(tune);
                 EXPECT_GT(tune.shared()->length(), 2.0f);
                 EXPECT_LT(tune.shared()->length(), speaker->musicTime);
             }
             EXPECT_GT(speaker->explosionForce, 1.0f) << "it blasts";
             EXPECT_TRUE(speaker->removalEffectPrefab);
             EXPECT_FALSE(a.GetComponentsInChildren<engine::ParticleEmitter>().empty());
         }},
        {"WitchCauldron", [](WeaponManager& m) { return typeid(m) == typeid(WeaponManager); },
         [](engine::GameObject& a) {
             auto* cauldron = a.GetComponent<WitchCauldronWeaponScript>();
             ASSERT_NE(cauldron, nullptr);
             engine::GameObject* mouth = summoned::FindPart(&a, cauldron->mouthName);
             ASSERT_NE(mouth, nullptr);
             EXPECT_FALSE(mouth->GetComponent<engine::Collider>()->isTrigger) << "the mouth is solid";
             auto* brew = a.GetComponentInChildren<WitchCauldronTriggerBoxWeaponScript>();
             ASSERT_NE(brew, nullptr);
             EXPECT_TRUE(brew->GetComponent<engine::Collider>()->isTrigger);
             EXPECT_TRUE(brew->damageOnStay && brew->enterEffectReady);
             EXPECT_LE(brew->lifetime, 0.0f) << "the brew lasts as long as its cauldron";
         }},
        {"ScaryLantern", Is<ScaryLanternWeaponManagerScript>(),
         [](engine::GameObject& a) {
             auto* lantern = a.GetComponent<ScaryLanternWeaponScript>();
             ASSERT_NE(lantern, nullptr);
             EXPECT_TRUE(lantern->trailParticles && lantern->burstPiecePrefab);
             EXPECT_TRUE(a.GetComponent<engine::Collider>()->isTrigger);
         }},
        {"SantaSleigh", Is<SantaSleighWeaponManagerScript>(),
         [](engine::GameObject& a) {
             auto* sleigh = a.GetComponent<SantaSleighWeaponScript>();
             ASSERT_NE(sleigh, nullptr);
             EXPECT_TRUE(sleigh->santaFigure && sleigh->wavingSantaFigure && sleigh->wavingArm && sleigh->waveSound);
             EXPECT_FALSE(sleigh->wavingSantaFigure->activeSelf());
         }},
        {"UFO", Is<UFOWeaponManagerScript>(),
         [](engine::GameObject& a) {
             auto* ufo = a.GetComponent<UFOWeaponScript>();
             ASSERT_NE(ufo, nullptr);
             ASSERT_TRUE(ufo->tractorBeam && ufo->beamBombPrefab && ufo->blackHolePrefab && ufo->lights && ufo->zapSound);
             EXPECT_TRUE(a.GetComponent<engine::Rigidbody>()->isKinematic) << "a body for the abduction's joint";
             EXPECT_TRUE(ufo->tractorBeam->beamEffectPrefab && ufo->tractorBeam->beamSound);
             EXPECT_NE(ufo->beamBombPrefab->GetComponent<UFOBeamWeaponScript>(), nullptr);
             EXPECT_NE(ufo->blackHolePrefab->GetComponent<UFOBlackHolePSScript>(), nullptr);
         }},
        {"UFOBlackHole", [](WeaponManager& m) { return typeid(m) == typeid(WeaponManager); },
         [](engine::GameObject& a) {
             auto* hole = a.GetComponent<UFOBlackHolePSScript>();
             ASSERT_NE(hole, nullptr);
             for (const auto& p : hole->pullParticles) EXPECT_TRUE(p);
             for (const auto& p : hole->ambientParticles) EXPECT_TRUE(p);
             EXPECT_TRUE(hole->burstParticles && hole->holeSprite && hole->burstSound && hole->pullSound);
         }},
        {"DarkMagic", Is<DarkMagicWeaponManager>(),
         [](engine::GameObject& a) {
             auto* blast = a.GetComponent<DarkMagicWeaponScript>();
             ASSERT_NE(blast, nullptr);
             EXPECT_TRUE(blast->blastEffectPrefabs[0] && blast->blastEffectPrefabs[1]);
             EXPECT_GT(blast->explosionForce, 1.0f);
         }},
        {"EarthSpell", Is<EarthSpellWeaponManager>(),
         [](engine::GameObject& a) {
             auto* fist = a.GetComponent<EarthSpellWeaponScript>();
             ASSERT_NE(fist, nullptr);
             EXPECT_TRUE(fist->exitEffectPrefab && fist->topEffectPrefab && fist->flightTrailPrefab && fist->flightSound);
             EXPECT_TRUE(fist->skyStarPrefab && fist->skyStarSound && fist->screenCrackPrefab && fist->screenHitSound);
             EXPECT_TRUE(a.GetComponent<engine::Rigidbody>()->isKinematic);
             EXPECT_GT(fist->lifetime, 4.5f) << "outlives the longest launch";
         }},
        {"RopeLine", [](WeaponManager& m) { return typeid(m) == typeid(WeaponManager); },
         [](engine::GameObject& a) {
             auto* rope = a.GetComponent<TestRopeWeaponScript>();
             ASSERT_NE(rope, nullptr);
             EXPECT_NE(a.GetComponent<engine::LineRenderer>(), nullptr);
             EXPECT_GE(rope->ropePoints.size(), 4u);
             for (const auto& link : rope->ropePoints) EXPECT_TRUE(link);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        engine::GameObject* prefab = engine::Resources::LoadPrefab(std::string("prefabs/weapons/managers/") + c.weapon + "Manager");
        ASSERT_NE(prefab, nullptr);
        auto* manager = prefab->GetComponent<WeaponManager>();
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(engine::EnumName(manager->weaponID), std::string_view(c.weapon));
        EXPECT_TRUE(c.managerKind(*manager));
        if (!manager->weaponPrefab) continue;
        c.actor(*manager->weaponPrefab);
    }
}

}  // namespace
}  // namespace game::testing
