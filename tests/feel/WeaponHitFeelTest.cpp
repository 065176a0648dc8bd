// Every strike of the held weapons is seen and heard: the machete, pipe and plank from their real
// prefabs hit a boss (and a wall), and each hit leaves its effect where it struck and plays its
// sound; the blood-free mode shows the clean effects and keeps the blade clean; the pipe's burst
// shows its own look, particles and loop; the plank's hook-on plays its sound.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"
#include "game/state/GameModel.h"
#include "game/toolkit/AudioRepeatScript.h"
#include "game/toolkit/AutoDestroyObject.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/handheld/MacheteWeaponScript.h"
#include "game/weapons/handheld/PipeWeaponScript.h"
#include "game/weapons/handheld/PlankWeaponScript.h"
#include "tests/play/PlayFixture.h"

namespace game::testing {
namespace {

// Checks what a player sees and hears when a held weapon strikes. The tests load the real weapon
// prefab, let a frame pass, set the weapon's speed and hand its OnCollisionEnter a contact built
// by hand, so the outcome doesn't hang on physics bringing the two bodies together. They then read
// the list of played clips and search the scene for the spawned effect. Sounds are mostly read
// before the effect check, because that check steps the scene further. The parameterised suites
// run this path over weapons and blood modes, while the pipe's burst and the plank's hook-on have
// tests of their own.
class WeaponHitFeel : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        engine::Audio::SetBackend(nullptr);
    }
    // The rated flag is static and outlives the fixture, so a case that sets it to false would
    // otherwise pass that on to the next test.
    void TearDown() override {
        PlayFixture::TearDown();
        GameModel::isRatedR = true;
    }

    // Returns null when the prefab doesn't load or its root has no W, so callers assert on the
    // result before using it. Asking for the base WeaponScript lets one test body serve different
    // weapons.
    template <typename W>
    W* Spawn(const char* prefab, const engine::Vector3& at = {0.3f, 0.0f, -0.54f}) {
        engine::GameObject* source = engine::Resources::LoadPrefab(std::string("prefabs/weapons/handheld/") + prefab);
        if (source == nullptr) return nullptr;
        engine::GameObject* made = engine::Object::Instantiate(source, at, engine::Quaternion::identity);
        return made != nullptr ? made->GetComponent<W>() : nullptr;
    }

    // Builds a contact with a single point. OWN is the part of the weapon that touched, and null
    // leaves it unnamed; only the plank's hook-on needs to name it. The relative velocity lies
    // along x, as in SetSpeed.
    static engine::Collision Hit(engine::GameObject& other, engine::Collider* own, float relativeSpeed) {
        engine::Collision contact;
        contact.gameObject = &other;
        contact.collider = other.GetComponent<engine::Collider>();
        contact.relativeVelocity = {relativeSpeed, 0.0f, 0.0f};
        engine::ContactPoint point;
        point.thisCollider = own;
        point.otherCollider = contact.collider;
        contact.contacts.push_back(point);
        return contact;
    }

    // Replaces the whole velocity, so motion picked up in earlier frames doesn't add to the
    // strike. The weapon must carry a Rigidbody.
    static void SetSpeed(WeaponScript& weapon, float speed) {
        weapon.GetComponent<engine::Rigidbody>()->SetVelocity({speed, 0.0f, 0.0f});
    }

    // Looks at direct children only and stops at the first with that name. Null means either no
    // such child or a child without a collider.
    static engine::Collider* Child(WeaponScript& weapon, const char* name) {
        for (engine::Transform* child : weapon.transform().children()) {
            if (child->gameObject().name() == name) return child->gameObject().GetComponent<engine::Collider>();
        }
        return nullptr;
    }

    // The wall gets no position, since the contact is handed to the weapon directly; the tag and
    // the collider are what the test gives it.
    engine::GameObject& Wall() {
        engine::GameObject& wall = scene_->CreateGameObject("Wall");
        wall.SetTag(std::string(OrloConst::wallTag));
        wall.AddComponent<engine::BoxCollider>();
        return wall;
    }

    static std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        for (const auto& played : engine::Audio::Played()) names.push_back(played.clip);
        return names;
    }

    // Compares endings, so "Thud" also matches a clip name with a folder in front of it. One match
    // out of ANYOF is enough, which suits strikes that may play one of several clips.
    static bool Played(const std::vector<std::string>& sounds, const std::vector<const char*>& anyOf) {
        return std::any_of(sounds.begin(), sounds.end(), [&](const std::string& s) {
            return std::any_of(anyOf.begin(), anyOf.end(), [&](const char* want) { return s.ends_with(want); });
        });
    }

    /// The spawned effect of that prefab name, checked to show something: sprites of real art a
    /// few frames after it started, in front of the boss near POINT.
    ::testing::AssertionResult EffectShown(const std::string& prefab, const engine::Vector3& point, bool inFront = true) {
        // An instantiated prefab carries "(Clone)" after its name, so the cases can list plain
        // prefab names.
        engine::GameObject* effect = engine::GameObject::Find(prefab + "(Clone)");
        if (effect == nullptr) return ::testing::AssertionFailure() << prefab << " not spawned";
        const engine::Vector3 at = effect->transform().position();
        // The place is checked before any stepping. With inFront set, an effect at z -0.54 fails
        // and one at -0.7 passes, as smaller z is nearer the viewer.
        if (std::abs(at.x - point.x) > 0.05f || std::abs(at.y - point.y) > 0.05f || (inFront && at.z > -0.6f)) {
            return ::testing::AssertionFailure() << prefab << " at " << at.x << ", " << at.y << ", " << at.z;
        }
        // The Ref turns empty if the effect is destroyed during the three steps, where the plain
        // pointer would dangle.
        const engine::Ref<engine::GameObject> keep = effect;
        Step(3);
        if (!keep) return ::testing::AssertionFailure() << prefab << " gone at once";
        int art = 0;
        for (auto* sprite : keep->GetComponentsInChildren<engine::SpriteRenderer>()) art += sprite->spriteId() > 0 ? 1 : 0;
        if (art == 0) return ::testing::AssertionFailure() << prefab << " shows no art";
        return ::testing::AssertionSuccess();
    }

    // A blood child that exists but has sprite id 0 counts as a clean blade, as does a machete
    // with no such child.
    static bool HasBloodOnBlade(MacheteWeaponScript& machete) {
        for (engine::Transform* child : machete.transform().children()) {
            if (child->gameObject().name() != MacheteWeaponScript::kBloodObjectName) continue;
            const auto* sprite = child->gameObject().GetComponent<engine::SpriteRenderer>();
            return sprite != nullptr && sprite->spriteId() > 0;
        }
        return false;
    }
};

struct BossHitCase {
    const char* weapon;
    bool ratedR;
    bool noBlood;
    const char* effect;
    std::vector<const char*> sounds;
};

class BossHitFeel : public WeaponHitFeel, public ::testing::WithParamInterface<BossHitCase> {};

TEST_P(BossHitFeel, ShowsItsEffectWhereItStruckAndPlaysItsSound) {
    const BossHitCase& c = GetParam();
    // Both modes are set before the boss and the weapon exist, so anything they read while
    // starting up already sees them.
    GameModel::isRatedR = c.ratedR;
    model_->serverVars().unrealisticMode = c.noBlood;
    BossScript& boss = MakeBoss(1000.0f);
    WeaponScript* weapon = Spawn<WeaponScript>(c.weapon);
    ASSERT_NE(weapon, nullptr);
    Step();
    SetSpeed(*weapon, 4.0f);
    weapon->OnCollisionEnter(Hit(boss.head->gameObject(), nullptr, 4.0f));
    EXPECT_LT(boss.currentHP, 1000.0f);
    const std::vector<std::string> sounds = Sounds();
    EXPECT_TRUE(Played(sounds, c.sounds)) << ::testing::PrintToString(sounds);
    // Expected from every weapon, on top of its own sound.
    EXPECT_TRUE(Played(sounds, {"ImpactPuff"})) << ::testing::PrintToString(sounds);
    // The machete's strike shows on the part it cut, the tools' where the tool is.
    const bool onPart = std::string(c.weapon) == "MacheteWeapon";
    EXPECT_TRUE(EffectShown(c.effect, onPart ? boss.head->transform().position() : weapon->transform().position()));
}

INSTANTIATE_TEST_SUITE_P(
    HeldWeapons, BossHitFeel,
    // The game's default: the rated edition in blood-free mode.
    ::testing::Values(BossHitCase{"MacheteWeapon", true, true, "HitSpark", {"BladeHit", "Slash"}},
                      BossHitCase{"MacheteWeapon", true, false, "BloodHit", {"BladeHit", "Slash"}},
                      BossHitCase{"PipeWeapon", true, true, "BonkHit", {"PipeBonk"}},
                      BossHitCase{"PipeWeapon", false, false, "BonkHit", {"PipeBonk"}},
                      BossHitCase{"PlankWeapon", true, true, "WoodHit", {"PlankWhack", "Thud"}},
                      BossHitCase{"PlankWeapon", false, false, "WoodHit", {"PlankWhack", "Thud"}}));

struct WallHitCase {
    const char* weapon;
    const char* effect;
    const char* sound;
};

class WallHitFeel : public WeaponHitFeel, public ::testing::WithParamInterface<WallHitCase> {};

TEST_P(WallHitFeel, SparksAndSounds) {
    const WallHitCase& c = GetParam();
    WeaponScript* weapon = Spawn<WeaponScript>(c.weapon);
    ASSERT_NE(weapon, nullptr);
    engine::GameObject& wall = Wall();
    Step();
    SetSpeed(*weapon, 2.0f);
    weapon->OnCollisionEnter(Hit(wall, nullptr, 2.0f));
    EXPECT_TRUE(Played(Sounds(), {c.sound})) << ::testing::PrintToString(Sounds());
    EXPECT_TRUE(EffectShown(c.effect, weapon->transform().position()));
}

INSTANTIATE_TEST_SUITE_P(HeldWeapons, WallHitFeel,
                         ::testing::Values(WallHitCase{"PipeWeapon", "HitSpark", "Clang"},
                                           WallHitCase{"PlankWeapon", "DustHit", "Thud"}));

class BladeBloodFeel : public WeaponHitFeel, public ::testing::WithParamInterface<bool> {};

TEST_P(BladeBloodFeel, TheBladeBloodiesOnlyWhereBloodIsShown) {
    const bool noBlood = GetParam();
    model_->serverVars().unrealisticMode = noBlood;
    BossScript& boss = MakeBoss(1000.0f);
    auto* machete = Spawn<MacheteWeaponScript>("MacheteWeapon");
    ASSERT_NE(machete, nullptr);
    Step();
    // Read before the first strike: the wound kind follows from the blood mode, not from a hit.
    EXPECT_EQ(machete->woundType, noBlood ? WoundID::NoWound : WoundID::Cut);
    for (int hit = 0; hit < 3; ++hit) {
        // The three strikes fall within one frame, so no time passes for a cooldown to run out by
        // itself; clearing it lets each strike count.
        machete->isHitCoolingDown = false;
        machete->canStab = false;
        machete->OnCollisionEnter(Hit(boss.body->gameObject(), nullptr, 4.0f));
    }
    EXPECT_EQ(HasBloodOnBlade(*machete), !noBlood);
}

INSTANTIATE_TEST_SUITE_P(Modes, BladeBloodFeel, ::testing::Bool());

TEST_F(WeaponHitFeel, ThePipeBurstShowsItsLookParticlesAndLoop) {
    BossScript& boss = MakeBoss(100000.0f);
    auto* spawned = Spawn<PipeWeaponScript>("PipeWeapon");
    ASSERT_NE(spawned, nullptr);
    PipeWeaponScript& pipe = *spawned;
    Step();
    ASSERT_TRUE(pipe.burstSprite);
    // The two looks are separate sprites swapped through their alpha: the burst sprite goes from 0
    // to 1 while the normal one drops to 0.
    auto* normal = pipe.GetComponent<engine::SpriteRenderer>();
    auto* burst = pipe.burstSprite->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(burst, nullptr);
    EXPECT_GT(burst->spriteId(), 0) << "the burst art is in the collection";
    EXPECT_FLOAT_EQ(burst->color.a, 0.0f) << "hidden before the burst";
    for (int hit = 0; hit < 10; ++hit) {
        // Set anew for each strike, so all ten arrive at 4 whatever the previous one did to the
        // pipe's motion.
        SetSpeed(pipe, 4.0f);
        pipe.OnCollisionEnter(Hit(boss.body->gameObject(), nullptr, 4.0f));
    }
    engine::Audio::SetBackend(nullptr);
    Step(10);
    ASSERT_TRUE(pipe.isBursting);
    EXPECT_FLOAT_EQ(burst->color.a, 1.0f);
    EXPECT_FLOAT_EQ(normal->color.a, 0.0f);
    engine::ParticleSystem* particles = nullptr;
    for (auto* system : pipe.GetComponentsInChildren<engine::ParticleSystem>()) particles = system;
    ASSERT_NE(particles, nullptr);
    EXPECT_TRUE(particles->isEmitting());
    EXPECT_TRUE(Played(Sounds(), {"PipeBurstLoop"})) << ::testing::PrintToString(Sounds());
    // Comes on top of the ten frames already stepped; by then the burst must have ended by itself,
    // hiding its sprite and stopping the particles.
    StepSeconds(3.2f);
    EXPECT_FALSE(pipe.isBursting);
    EXPECT_FLOAT_EQ(burst->color.a, 0.0f);
    EXPECT_FALSE(particles->isEmitting());
}

TEST_F(WeaponHitFeel, ThePlankHooksOnWithItsSoundAndEffect) {
    BossScript& boss = MakeBoss(1000.0f);
    auto* spawned = Spawn<PlankWeaponScript>("PlankWeapon");
    ASSERT_NE(spawned, nullptr);
    PlankWeaponScript& plank = *spawned;
    Step();
    engine::Collider* hook = Child(plank, PlankWeaponScript::kAttachingPartName.data());
    ASSERT_NE(hook, nullptr);
    SetSpeed(plank, 1.0f);  // a gentle touch: no hit, a hook-on
    // Naming the hook's collider as the plank's own side marks this as a touch by the attaching
    // part. The hinge joint checked next is the sign that it took hold.
    plank.OnCollisionEnter(Hit(boss.head->gameObject(), hook, 1.0f));
    EXPECT_NE(plank.GetComponent<engine::HingeJoint>(), nullptr);
    EXPECT_TRUE(Played(Sounds(), {"PlankAttach"})) << ::testing::PrintToString(Sounds());
    // The hook-on's effect comes out where the plank is (on its own depth, not the hit plane).
    EXPECT_TRUE(EffectShown("WoodHit", plank.transform().position(), false));
}

}  // namespace
}  // namespace game::testing
