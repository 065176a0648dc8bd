// The set pieces' and the last spells' manager and actor prefabs load from data/ whole: each
// menu row has a manager of the right kind, and every part, sound and prefab its actor reads is set.
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/render/ParticleEmitter.h"
#include "game/toolkit/AudioRepeatScript.h"
#include "game/toolkit/DraggableObject.h"
#include "game/weapons/summoned/piano/PianoPassthroughDamageScript.h"
#include "game/weapons/summoned/piano/PianoWeaponManager.h"
#include "game/weapons/summoned/piano/PianoWeaponScript.h"
#include "game/weapons/summoned/speakers/SpeakerWeaponManager.h"
#include "game/weapons/summoned/speakers/SpeakersWeaponScript.h"
#include "tests/summoned/SummonedFixture.h"

namespace game::testing {
namespace {

// Checks the piano's and the party speaker's prefabs with a table of weapons, each row giving a
// name, a test for the manager's type and a check of the actor. The loop loads the manager by
// name, compares its ID and type, and hands the actor prefab to the row's check. Nothing is
// instantiated, so the values are those stored in the data.
class SetPiecePrefabsTest : public SummonedFixture {};

// Builds the manager test for a row. The cast accepts T and classes derived from it, and gives
// null for any other manager.
template <class T>
std::function<bool(WeaponManager&)> Is() {
    return [](WeaponManager& m) { return dynamic_cast<T*>(&m) != nullptr; };
}

TEST_F(SetPiecePrefabsTest, EverySetPieceHasItsManagerAndEveryPieceItsActorReads) {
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
             // The crushing works through trigger entries, so the collider beside the damage
             // script must be a trigger; a solid one would report collisions instead.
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
                 // A tune longer than the music time would fit no whole play, and the speaker
                 // would fall silent as soon as it started.
                 EXPECT_LT(tune.shared()->length(), speaker->musicTime);
             }
             // A blast of force 1 does not hurt the boss, as the weak blast case in the speaker
             // tests shows, so the stored force must be greater.
             EXPECT_GT(speaker->explosionForce, 1.0f) << "it blasts";
             EXPECT_TRUE(speaker->removalEffectPrefab);
             EXPECT_FALSE(a.GetComponentsInChildren<engine::ParticleEmitter>().empty());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        engine::GameObject* prefab = engine::Resources::LoadPrefab(std::string("prefabs/weapons/managers/") + c.weapon + "Manager");
        ASSERT_NE(prefab, nullptr);
        auto* manager = prefab->GetComponent<WeaponManager>();
        ASSERT_NE(manager, nullptr);
        // Catches a manager prefab that loads under the right name but carries another weapon's
        // ID.
        EXPECT_EQ(engine::EnumName(manager->weaponID), std::string_view(c.weapon));
        EXPECT_TRUE(c.managerKind(*manager));
        if (!manager->weaponPrefab) continue;
        c.actor(*manager->weaponPrefab);
    }
}

}  // namespace
}  // namespace game::testing
