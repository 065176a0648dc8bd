// The two beam guns and the ice spikes: a shot strikes what the beam touched last (nothing before
// its first hit), the beam's sound plays only at full game volume, the spikes share one hit
// interval and stand ten and a half seconds, and the upgraded sonic gun blows the head at a kill.
#include <functional>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/EnumInfo.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/play/PlayCounters.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/guns/IceGunSpikeScript.h"
#include "game/weapons/guns/IceGunWeaponManager.h"
#include "game/weapons/guns/SoundGunWeaponManager.h"
#include "tests/guns/GunFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Builds a bare beam gun at the origin, moves boss parts or a wall into its ray, and reads the
// damage, the sound or the head's size. Targets are made first, then BeamGun and Aim; a few steps
// let the gun record what its ray touches, and where a strike is tested BeamStrike is called by
// hand. IceSpikeTest reuses the setup for spikes, which work through trigger contacts with the
// boss instead of a gun. Volume, edition and the spikes' hit time and boss are statics that
// outlive a scene, so SetUp and TearDown put them back.
class GunBeamsTest : public GunFixture {
protected:
    void SetUp() override {
        GunFixture::SetUp();
        // The spike test relies on its first contact finding no boss cached, so neither static may
        // carry over from an earlier test.
        IceGunSpikeScript::lastHitTime = 0.0f;
        IceGunSpikeScript::cachedBoss = nullptr;
        GameModel::gameVolume = 1.0f;
        engine::Audio::SetBackend(nullptr);  // the silent backend still keeps voices playing
    }
    void TearDown() override {
        // Restored here and not at the end of a test body, because a failed ASSERT leaves the body
        // at once while TearDown still runs.
        GameModel::isRatedR = true;
        GameModel::gameVolume = 1.0f;
        GunFixture::TearDown();
    }
    /// A beam gun of type T pointing along +x from the origin: muzzle, aim point and beam line.
    template <class T>
    T& BeamGun() {
        engine::GameObject& go = scene_->CreateGameObject("BeamGun");
        auto* gun = go.AddComponent<T>();
        engine::GameObject& muzzle = scene_->CreateGameObject("Muzzle");
        muzzle.transform().SetParent(&go.transform(), false);
        engine::GameObject& aim = scene_->CreateGameObject("Aim");
        aim.transform().SetParent(&go.transform(), false);
        aim.transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
        engine::GameObject& line = scene_->CreateGameObject("Beam");
        line.transform().SetParent(&go.transform(), false);
        engine::GameObject& sound = scene_->CreateGameObject("Sound");
        auto* source = sound.AddComponent<engine::AudioSource>();
        // Two seconds of clip outlast the few steps until a test asks whether the source is
        // playing.
        source->SetClip(engine::AudioClip::CreateSilent("beam", 2.0f));
        gun->muzzle = &muzzle.transform();
        gun->aimPoint = &aim.transform();
        // The two guns keep the same parts under different member names. The choice must be made
        // at compile time, since neither type has the members named in the other branch.
        if constexpr (std::is_same_v<T, IceGunWeaponManager>) {
            gun->beamRenderers = {line.AddComponent<engine::LineRenderer>()};
            // A mask of -1 has every bit set, so no layer is filtered out of the ray.
            gun->beamLayerMask = -1;
            gun->beamAudio = source;
        } else {
            gun->levelBeams = {line.AddComponent<engine::LineRenderer>()};
            gun->rayLayerMask = -1;
            gun->beamLoopSource = source;
        }
        gun->holdLaunchEnabled = true;
        gun->holdDelay = 0.0f;
        gun->holdCooldown = {0.1f, 0.1f};
        gun->clipSize = {20, 20};
        gun->reloadTime = {1.0f, 1.0f};
        // Called by hand after the assignments above, so that it runs with the muzzle, aim point,
        // beam and sound in place.
        gun->Awake();
        gun->InitWeaponManager(WeaponID::IceGun);
        Step();  // Start: the level's looks
        return *gun;
    }
    /// Puts the finger down with the gun at the origin, facing +x (no boss to turn toward).
    static void Aim(GunWeaponManager& gun) {
        gun.isTouching = true;
        // The tests put the boss's parts at this same depth of -0.5, so x and y alone decide
        // whether the ray meets them.
        gun.transform().SetPosition({0.0f, 0.0f, -0.5f});
        gun.transform().SetRotation(engine::Quaternion::identity);
    }
    float Damage(const char* weapon) const {
        const PlayCounters* counters = PlayCounters::instance.Get();
        if (counters == nullptr) return 0.0f;
        // Looks the name up without adding it: a weapon that has done no damage reads as 0, and so
        // does a scene without counters.
        const auto it = counters->damageByWeapon.find(weapon);
        return it == counters->damageByWeapon.end() ? 0.0f : it->second;
    }
};

TEST_F(GunBeamsTest, AShotStrikesTheLastBeamHitEvenAfterAMissAndNothingBeforeAHit) {
    scene_->CreateGameObject("Counters").AddComponent<PlayCounters>();
    // Both beam guns: the shot itself is their own strike, run the same way.
    const std::vector<std::pair<const char*, std::function<GunWeaponManager&()>>> guns = {
        {"IceGun", [this]() -> GunWeaponManager& { return BeamGun<IceGunWeaponManager>(); }},
        {"SoundGun", [this]() -> GunWeaponManager& { return BeamGun<SoundGunWeaponManager>(); }},
    };
    for (const auto& [name, make] : guns) {
        BossScript& boss = MakeBoss();
        for (BodyPart* part : {boss.head.Get(), boss.body.Get()}) {
            // Kinematic parts stay where the test puts them instead of being moved by forces, so a
            // miss or a hit depends only on the positions set here.
            part->GetComponent<engine::Rigidbody>()->isKinematic = true;
            part->transform().SetPosition({5.0f, 5.0f, -0.5f});  // out of the beam
        }
        Step();
        GunWeaponManager& gun = make();
        // BeamGun sets up either gun as IceGun. Damage is looked up by weapon name, so the sonic
        // gun needs its own ID before it strikes.
        gun.weaponID = engine::EnumParse<WeaponID>(name).value();
        // BeamStrike is reached through the concrete types, as the list holds both guns by their
        // common base; exactly one of the casts succeeds for each gun.
        const auto strike = [&gun]() {
            if (auto* ice = dynamic_cast<IceGunWeaponManager*>(&gun)) ice->BeamStrike();
            if (auto* sound = dynamic_cast<SoundGunWeaponManager*>(&gun)) sound->BeamStrike();
        };
        Aim(gun);
        Step(2);
        strike();
        EXPECT_FLOAT_EQ(Damage(name), 0.0f) << name << ": no beam hit yet";
        // On the beam's axis, 0.6 from the gun. The two steps that follow let the ray find him and
        // record the hit.
        boss.body->transform().SetPosition({0.6f, 0.0f, -0.5f});
        Step(2);
        boss.body->transform().SetPosition({5.0f, 5.0f, -0.5f});  // the next rays miss
        Step(2);
        strike();
        EXPECT_GT(Damage(name), 0.0f) << name << ": the last hit is still the target";
        gun.isTouching = false;
        engine::Object::Destroy(&gun.gameObject());
        engine::Object::Destroy(&boss.gameObject());
        // Lets the destruction take effect before the next gun's round, which builds a new boss in
        // the same scene.
        Step();
    }
}

TEST_F(GunBeamsTest, TheBeamSoundPlaysOnlyAtFullGameVolume) {
    for (const float volume : {1.0f, 0.5f, 0.0f}) {
        GameModel::gameVolume = volume;
        engine::GameObject& wall = MakeBox("RightWall", 0.6f, 0.0f);
        wall.GetComponent<engine::BoxCollider>()->size = {0.1f, 2.0f, 2.0f};
        auto& gun = BeamGun<IceGunWeaponManager>();
        Aim(gun);
        Step(2);
        // Without a recorded hit, silence at the lower volumes would prove nothing about the
        // volume rule.
        ASSERT_NE(gun.lastHitCollider.Get(), nullptr);
        EXPECT_EQ(gun.beamAudio->isPlaying(), volume == 1.0f) << volume;
        gun.isTouching = false;
        engine::Object::Destroy(&gun.gameObject());
        engine::Object::Destroy(&wall);
        Step();
    }
}

class IceSpikeTest : public GunBeamsTest {
protected:
    // Makes a spike standing on its own floor box, with a trigger 0.6 wide. Two spikes 0.1 apart
    // therefore overlap, and one boss can touch both at the same time.
    IceGunSpikeScript& Spike(float x) {
        engine::GameObject& floor = MakeBox("Floor", x, -0.2f);
        engine::GameObject& go = scene_->CreateGameObject("Spike");
        go.transform().SetParent(&floor.transform(), false);
        engine::GameObject& picture = scene_->CreateGameObject("Picture");
        picture.transform().SetParent(&go.transform(), false);
        picture.AddComponent<engine::SpriteRenderer>();
        auto* box = go.AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {0.6f, 0.6f, 1.0f};
        auto* spike = go.AddComponent<IceGunSpikeScript>();
        spike->damage = 2.0f;
        spike->hitInterval = 0.5f;
        return *spike;
    }
};

TEST_F(IceSpikeTest, SpikesShareOneHitIntervalTheFirstContactOnlyFindsTheBossAndTheyLastTenAndAHalfSeconds) {
    BossScript& boss = MakeBoss(1000.0f);
    for (BodyPart* part : {boss.head.Get(), boss.body.Get()}) part->GetComponent<engine::Rigidbody>()->isKinematic = true;
    // A Ref turns false once its object is destroyed, which is how the end of the spikes is seen
    // below without touching a dead object.
    engine::Ref<IceGunSpikeScript> first = &Spike(0.0f);
    engine::Ref<IceGunSpikeScript> second = &Spike(0.1f);
    Step();
    const float full = boss.currentHP;
    StepSeconds(0.6f);  // the collider is on from 0.5 s
    ASSERT_TRUE(IceGunSpikeScript::cachedBoss);
    EXPECT_FLOAT_EQ(boss.currentHP, full) << "the first contact only caches the boss";
    StepSeconds(2.0f);
    const float hurt = full - boss.currentHP;
    // Two spikes, both touching him, over two seconds at one hit per half second.
    EXPECT_GE(hurt, 6.0f);
    EXPECT_LE(hurt, 10.0f);
    StepSeconds(7.2f);  // 9.8 s: still standing
    EXPECT_TRUE(first && second);
    StepSeconds(0.9f);  // 10.7 s: gone
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

TEST_F(GunBeamsTest, TheUpgradedSonicGunBlowsTheHeadAtAKillInTheRatedEditionOnly) {
    struct Case {
        bool rated;
        WeaponLevel level;
        float hp;
        bool blows;
    };
    // The first case meets all three conditions, and each of the others changes just one: the
    // level, the edition, or the health that decides whether the strike kills.
    for (const Case c : {Case{true, WeaponLevel::Upgraded, 1.5f, true}, Case{true, WeaponLevel::Owned, 1.5f, false},
                         Case{false, WeaponLevel::Upgraded, 1.5f, false}, Case{true, WeaponLevel::Upgraded, 50.0f, false}}) {
        GameModel::isRatedR = c.rated;
        BossScript& boss = MakeBoss(c.hp);
        for (BodyPart* part : {boss.head.Get(), boss.body.Get()}) part->GetComponent<engine::Rigidbody>()->isKinematic = true;
        boss.head->transform().SetPosition({0.6f, 0.0f, -0.5f});
        boss.body->transform().SetPosition({5.0f, 5.0f, -0.5f});
        auto& gun = BeamGun<SoundGunWeaponManager>();
        gun.weaponLevel = c.level;
        // Both levels deal 2, so the Owned case also kills a boss with 1.5 health and differs from
        // the first only in the level. With 50 health he survives the strike.
        gun.levelDamage = {2.0f, 2.0f};
        Aim(gun);
        Step(2);
        ASSERT_NE(gun.hitCollider.Get(), nullptr);
        gun.BeamStrike();
        StepSeconds(1.0f);
        // The blown head is recognised by its growth: more than a tenth over a scale of 1, one
        // second after the strike.
        const bool grew = boss.head->transform().localScale().x > 1.1f;
        EXPECT_EQ(grew, c.blows) << c.rated << " " << static_cast<int>(c.level) << " " << c.hp;
        gun.isTouching = false;
        engine::Object::Destroy(&gun.gameObject());
        engine::Object::Destroy(&boss.gameObject());
        Step();
    }
}

}  // namespace
}  // namespace game::testing
