// The witch: her choice between a throw and a drop, the push of a throw, her drops' 60 s, the prefabs
// she cannot use, and the shot that knocks her down and parks her.
#include "engine/base/Log.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/Resources.h"
#include "engine/tween/PathTween.h"
#include "game/weapons/guns/GunWeaponScript.h"
#include "tests/haunted_house/HauntedHouseFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;
using Attack = WitchAttackScript::Attack;

class HauntedHouseWitch : public HauntedHouseFixture {
protected:
    void SetUp() override {
        HauntedHouseFixture::SetUp();
        Witch().attackInterval = 1e6;  // the tests drive her attacks
        Owl().attackInterval = 1e6;    // and no pellets get in the way
    }
    /// A bullet of the gun family entering her trigger.
    void Shoot() {
        if (bullet_ == nullptr) {
            engine::GameObject& go = scene_->CreateGameObject("Bullet");
            go.AddComponent<GunWeaponScript>()->lifetime = 0.0f;
            bullet_ = go.AddComponent<engine::SphereCollider>();
        }
        Witch().OnTriggerEnter(*bullet_);
    }
    engine::SphereCollider* bullet_ = nullptr;
};

float Gap(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
Vector3 Flat(const Vector3& v) { return Vector3{v.x, v.y, 0.0f}.normalized(); }

TEST_F(HauntedHouseWitch, SixtyNineDrawsOfNinetyNineThrowAndTheRestDrop) {
    int throws = 0;
    for (int r = 1; r <= 99; ++r) throws += WitchAttackScript::AttackFor(r) == Attack::Throw ? 1 : 0;
    EXPECT_EQ(throws, 69);
    const struct {
        int r;
        Attack attack;
    } edges[] = {{1, Attack::Throw}, {69, Attack::Throw}, {70, Attack::Drop}, {99, Attack::Drop}};
    for (const auto& e : edges) EXPECT_EQ(WitchAttackScript::AttackFor(e.r), e.attack) << e.r;
}

TEST_F(HauntedHouseWitch, AThrowIsPushedByTheAimLessItsOwnPosition) {
    WitchAttackScript& witch = Witch();
    // Level with her: the aim is straight left, the push dips toward the floor.
    PutHeadAt({-0.5f, witch.transform().position().y, -0.5f});
    const Vector3 from = witch.transform().position();
    const Vector3 aim = Head() - from;
    witch.Throw();
    ASSERT_EQ(hauntedhouse::stats.witchThrows, 1);
    engine::GameObject& thrown = *hauntedhouse::stats.thrown.back();
    EXPECT_EQ(thrown.transform().parent(), &witch.container->transform());
    const Vector3 start = thrown.transform().position();
    Step();
    // The throw keeps to the play plane, so only the push's x and y show in its speed.
    const Vector3 v = thrown.GetComponent<engine::Rigidbody>()->velocity();
    EXPECT_LT((Flat(v) - Flat(aim - start)).magnitude(), 1e-3f);
    EXPECT_GT((Flat(aim - start) - Flat(aim)).magnitude(), 0.05f);
}

TEST_F(HauntedHouseWitch, HerDropsAreGoneAfterSixtySecondsWhateverTheirOwnLife) {
    WitchAttackScript& witch = Witch();
    // A drop that would stay for good on its own.
    witch.dropPrefabs = {&MakeWeaponPrefab("Anvil", WeaponID::NoWeapon, 0.0f)};
    witch.Drop();
    ASSERT_EQ(hauntedhouse::stats.witchDrops, 1);
    const engine::Ref<engine::GameObject> dropped = hauntedhouse::stats.thrown.back();
    StepSeconds(59.0f);
    EXPECT_TRUE(dropped);
    StepSeconds(1.5f);
    EXPECT_FALSE(dropped);
}

TEST_F(HauntedHouseWitch, PrefabsSheCannotUseAreSkippedAndLoggedOnce) {
    engine::GameObject& bare = scene_->CreatePrefab("Bare");  // no weapon script
    engine::GameObject& noBody = scene_->CreatePrefab("NoBody");
    noBody.AddComponent<WeaponScript>();
    struct Case {
        const char* what;
        std::vector<engine::Ref<engine::GameObject>> throws, drops;
    };
    const Case cases[] = {
        {"nothing to use", {}, {}},
        {"no weapon script", {&bare}, {&bare}},
        {"a throw without a body", {&noBody}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Ref<WitchAttackScript> witch = Witch().gameObject().AddComponent<WitchAttackScript>();
        witch->throwPrefabs = c.throws;
        witch->dropPrefabs = c.drops;
        const auto errors = engine::Log::Count(engine::LogLevel::Error);
        for (int k = 0; k < 3; ++k) {
            witch->Throw();
            witch->Drop();
        }
        EXPECT_EQ(hauntedhouse::stats.witchThrows + hauntedhouse::stats.witchDrops, 0);
        // One line for the throws and one for the drops, however often she tries.
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), errors + 2u);
        engine::Object::Destroy(witch.Get());
        Step();
    }
}

TEST_F(HauntedHouseWitch, ABulletKnocksHerDownOnceAndParksHerTwoSecondsLater) {
    WitchAttackScript& witch = Witch();
    BatAttackScript& bat = Bat();
    Tap(bat);
    StepSeconds(0.5f);
    Show(hauntedhouse::kWitchObjective);
    const std::vector<Vector3> path = engine::TweenPath::GetPath(hauntedhouse::kWitchPath);
    const Vector3 at = witch.transform().position();
    Shoot();
    EXPECT_TRUE(witch.isHit);
    EXPECT_EQ(StateOf(hauntedhouse::kWitchObjective), ObjectiveState::Completed);
    // Every path flight stopped: the bat stays where it was.
    EXPECT_FALSE(engine::PathTween::IsRunning(bat.gameObject()));
    const Vector3 batAt = bat.transform().position();
    // The stage's path is untouched for her next flight.
    const std::vector<Vector3> after = engine::TweenPath::GetPath(hauntedhouse::kWitchPath);
    ASSERT_EQ(after.size(), path.size());
    for (std::size_t i = 0; i < path.size(); ++i) EXPECT_LT(Gap(after[i], path[i]), 1e-6f) << i;
    // A second bullet during the fall does nothing.
    StepSeconds(1.0f);
    Show(hauntedhouse::kWitchObjective);
    Shoot();
    EXPECT_EQ(hauntedhouse::stats.witchShotDown, 1);
    EXPECT_EQ(StateOf(hauntedhouse::kWitchObjective), ObjectiveState::Showing);
    // She falls down and to the left, spinning half a turn in a second.
    const Vector3 falling = witch.transform().position();
    EXPECT_LT(falling.x, at.x - 0.5f);
    EXPECT_LT(falling.y, at.y - 0.3f);
    EXPECT_NEAR(std::abs(witch.transform().rotation().z), 1.0f, 0.02f);
    EXPECT_LT(Gap(bat.transform().position(), batAt), 1e-6f);
    // Two seconds after the shot she waits out of sight, upright.
    StepSeconds(1.1f);
    EXPECT_LT(Gap(witch.transform().position(), witch.parkPosition), 1e-5f);
    EXPECT_NEAR(witch.transform().rotation().w, 1.0f, 1e-5f);
    Shoot();
    EXPECT_EQ(hauntedhouse::stats.witchShotDown, 1);
    // Her next flight clears the hit and flies the stage's path again.
    witch.StartCoroutine(witch.AttackBoss());
    EXPECT_FALSE(witch.isHit);
    EXPECT_TRUE(engine::PathTween::IsRunning(witch.gameObject()));
}

TEST_F(HauntedHouseWitch, WithTheObjectiveNotShowingTheShotStillKnocksHerDown) {
    WitchAttackScript& witch = Witch();
    const Vector3 at = witch.transform().position();
    Shoot();
    EXPECT_EQ(StateOf(hauntedhouse::kWitchObjective) == ObjectiveState::Completed, false);
    StepSeconds(1.0f);
    EXPECT_LT(witch.transform().position().y, at.y - 0.3f);
    // Something that is no bullet does nothing.
    engine::GameObject& stone = scene_->CreateGameObject("Stone");
    StepSeconds(1.5f);
    witch.isHit = false;
    witch.OnTriggerEnter(*stone.AddComponent<engine::SphereCollider>());
    EXPECT_FALSE(witch.isHit);
}

// The guns' own bullets: the gun family's knock her down, the shotgun's plain pellets fly through.
TEST_F(HauntedHouseWitch, OnlyTheGunFamilysBulletsKnockHerDown) {
    WitchAttackScript& witch = Witch();
    const struct {
        const char* prefab;
        bool knocks;
    } cases[] = {{"prefabs/weapons/guns/ChainGunBullet", true},
                 {"prefabs/weapons/guns/AutoShotgunPellet", true},
                 {"prefabs/weapons/guns/ShotgunPellet", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefab);
        engine::GameObject* prefab = engine::Resources::LoadPrefab(c.prefab);
        ASSERT_NE(prefab, nullptr);
        engine::GameObject* shot = engine::Object::Instantiate(prefab, witch.transform().position(), engine::Quaternion::identity);
        ASSERT_NE(shot, nullptr);
        auto* collider = shot->GetComponent<engine::Collider>();
        ASSERT_NE(collider, nullptr);
        witch.isHit = false;
        const int before = hauntedhouse::stats.witchShotDown;
        witch.OnTriggerEnter(*collider);
        EXPECT_EQ(witch.isHit, c.knocks);
        EXPECT_EQ(hauntedhouse::stats.witchShotDown, before + (c.knocks ? 1 : 0));
        engine::Object::Destroy(*shot);
        StepSeconds(2.2f);
    }
}

}  // namespace
}  // namespace game::testing
