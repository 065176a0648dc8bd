// The placed and sticking traps: the landmine that arms once and stacks into a tower, the bear
// trap's hold and release, the caltrops that hurt and sometimes stay in the boss, and the sticky
// bombs' volleys, glue and blast.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/WeaponManager.h"
#include "game/weapons/thrown/BearTrapWeaponManagerScript.h"
#include "game/weapons/thrown/BearTrapWeaponScript.h"
#include "game/weapons/thrown/CaltropsWeaponScript.h"
#include "game/weapons/thrown/LandmineWeaponScript.h"
#include "game/weapons/thrown/StickyBombWeaponManager.h"
#include "game/weapons/thrown/StickyBombWeaponScript.h"
#include "tests/thrown/ThrownFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// Traps are made through their real managers, held still, and then given hand-built contacts, so a
// test decides what touches what and how hard. Waits then run the fuses, holds and lifetimes.
// SetUp() clears the two things that outlive a test: the shared tower of mine links and the list
// of played sounds.
class TrapsTest : public ThrownFixture {
protected:
    void SetUp() override {
        ThrownFixture::SetUp();
        // The tower is static and shared by all mines; links from an earlier test would take up
        // its slots.
        LandmineWeaponScript::Tower().fill({});
        // TimesPlayed() counts over the whole list, so each test has to start with an empty one.
        // There may be no silent backend, hence the check.
        if (auto* silent = engine::Audio::Silent()) silent->ClearPlayed();
    }
    WeaponManager& Select(WeaponID id) {
        handler_->SelectWeapon(id);
        Step();
        WeaponManager* manager = handler_->currentWeaponManager.Get();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }
    /// An object the manager made at POINT, held still where it was put.
    template <class T>
    T& Made(WeaponID id, const Vector3& point) {
        WeaponScript* made = Select(id).CreateWeapon(nullptr, point, point, 0.0f, TouchType::Ended);
        EXPECT_NE(made, nullptr);
        // Kinematic, so the object does not fall or get pushed before the test calls its handlers.
        // A test that needs real falling calls CreateWeapon itself.
        if (auto* body = made->GetComponent<engine::Rigidbody>()) body->isKinematic = true;
        Step();
        return *dynamic_cast<T*>(made);
    }
    static int TimesPlayed(const std::string& clip) {
        const auto played = engine::Audio::Played();
        // Matches part of the clip's name, so the caller can leave out a path or suffix; a short
        // name would also count every longer one that contains it.
        return static_cast<int>(std::count_if(played.begin(), played.end(), [&](const engine::PlayedSound& sound) {
            return sound.clip.find(clip) != std::string::npos;
        }));
    }
    /// A contact with OTHER touching at POINT.
    static engine::Collision HitAt(GameObject& other, const Vector3& point, float sqrSpeed = 4.0f) {
        // Hit() puts the contact at the other object's centre and leaves the rigidbody unset.
        // Linking mines depends on where they touch, so both are filled in here; the rigidbody is
        // null for an object without one.
        engine::Collision hit = Hit(other, sqrSpeed);
        hit.contacts.front().point = point;
        hit.rigidbody = other.GetComponent<engine::Rigidbody>();
        return hit;
    }
};

// --- landmine ---------------------------------------------------------------------------------

TEST_F(TrapsTest, AMineWaitsForTheBossArmsOnceAndGoesOffAfterItsFuse) {
    auto& mine = Made<LandmineWeaponScript>(WeaponID::Landmine, {3.0f, 0.0f, -0.54f});
    // Turns false when the mine is destroyed. The plain reference must not be used after that, so
    // the checks on its life go through this one.
    const engine::Ref<GameObject> object = &mine.gameObject();
    GameObject& wall = Wall(4.0f, 0.0f);
    mine.OnCollisionEnter(Hit(wall, 4.0f));
    mine.OnCollisionEnter(Hit(wall, 4.0f));
    EXPECT_EQ(TimesPlayed("ToolDrop"), 2) << "a waiting mine knocks at every wall contact";
    Wait(40.0f);
    ASSERT_TRUE(object) << "no lifetime and no fuse while the boss stays away";
    EXPECT_FALSE(mine.triggered);

    BossScript& boss = MakeBoss();
    // Three contacts at the same moment: the first arms the mine, the second must not arm it
    // again, and the third would have knocked had the mine still been waiting.
    mine.OnCollisionEnter(Hit(boss.body->gameObject(), 4.0f));
    mine.OnCollisionEnter(Hit(boss.head->gameObject(), 4.0f));
    mine.OnCollisionEnter(Hit(wall, 4.0f));
    EXPECT_TRUE(mine.triggered);
    EXPECT_EQ(TimesPlayed("MineClick"), 1) << "armed once";
    EXPECT_EQ(TimesPlayed("ToolDrop"), 2) << "an armed mine knocks no more";
    // The two waits bracket the fuse: alive 0.1 s before its end, gone 0.1 s after it. No step
    // runs between the arming and this wait, so the fuse is timed from the contact.
    Wait(mine.fuseTime - 0.1f);
    EXPECT_TRUE(object);
    Wait(0.2f);
    EXPECT_FALSE(object);
}

TEST_F(TrapsTest, OnlyTheLowerMineOfAStackedPairTakesTheLink) {
    auto& lower = Made<LandmineWeaponScript>(WeaponID::Landmine, {3.0f, 0.0f, -0.54f});
    struct Case {
        const char* what;
        Vector3 otherAt;
        Vector3 contact;
        bool links;
    };
    // The lower mine lies at height 0. In the linking case the contact at 0.07 is halfway to the
    // other mine at 0.14; with the other at 0.5 the same contact is 0.43 away from it, and no link
    // is made.
    const Case cases[] = {
        {"on top, touching", {3.0f, 0.14f, -0.54f}, {3.0f, 0.07f, -0.54f}, true},
        {"side by side", {3.2f, 0.0f, -0.54f}, {3.1f, 0.0f, -0.54f}, false},
        {"above but the contact far from the other", {3.0f, 0.5f, -0.54f}, {3.0f, 0.07f, -0.54f}, false},
        {"below", {3.0f, -0.14f, -0.54f}, {3.0f, -0.07f, -0.54f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& upper = Made<LandmineWeaponScript>(WeaponID::Landmine, c.otherAt);
        // Only the growth is checked, so a joint left from an earlier case does not upset a later
        // one. The newest joint is the last in the list.
        const std::size_t before = lower.gameObject().GetComponents<engine::FixedJoint>().size();
        lower.OnCollisionEnter(HitAt(upper.gameObject(), c.contact));
        const auto joints = lower.gameObject().GetComponents<engine::FixedJoint>();
        ASSERT_EQ(joints.size(), before + (c.links ? 1 : 0));
        if (c.links) {
            EXPECT_EQ(joints.back()->connectedBody.Get(), upper.GetComponent<engine::Rigidbody>());
            EXPECT_FLOAT_EQ(joints.back()->breakForce, LandmineWeaponScript::kLinkBreakForce);
            EXPECT_EQ(LandmineWeaponScript::Tower()[0].Get(), joints.back());
        }
        upper.DestroyWeapon();
        // The step flushes the destroyed mine, so it is out of the way before the next case puts
        // its own beside the lower one.
        Step();
    }
    // Another weapon on top is no link.
    GameObject& crate = MakeBox("Crate", 3.0f, 0.14f);
    // The same height and contact point as in the linking case, so only the kind of object can
    // make the difference.
    lower.OnCollisionEnter(HitAt(crate, {3.0f, 0.07f, -0.54f}));
    EXPECT_FALSE(LandmineWeaponScript::Tower()[1]);
}

TEST_F(TrapsTest, SevenLinksThatSpanFarEnoughCompleteTheTowerWhileItShows) {
    // Seven joints on mines stacked SPACING apart; the first six holders span 5 x SPACING.
    const auto build = [&](float spacing) {
        LandmineWeaponScript::Tower().fill({});
        std::vector<engine::FixedJoint*> joints;
        for (int i = 0; i < LandmineWeaponScript::kTowerSlots; ++i) {
            GameObject& mine = NewObject("Mine");
            mine.transform().SetPosition({0.0f, spacing * static_cast<float>(i), -0.54f});
            mine.AddComponent<engine::Rigidbody>()->isKinematic = true;
            joints.push_back(mine.AddComponent<engine::FixedJoint>());
        }
        return joints;
    };
    struct Case {
        const char* what;
        float span;
        bool showing;
        bool completes;
    };
    // The order matters, because an objective once shown stays shown. The hidden case goes first
    // with a span that would be enough, 0.9, so only the hiding can stop it; the short span goes
    // before the one that completes.
    const Case cases[] = {{"hidden", 0.9f, false, false}, {"0.69", 0.69f, true, false}, {"0.70", 0.70f, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.showing) ShowObjective(LandmineWeaponScript::kObjectiveTower);
        // Six holders have five gaps between them, so 0.70 gives 0.14 per gap. The tiny extra adds
        // 0.00005 over the span, which keeps 0.70 from rounding to just under the limit and leaves
        // 0.69 still short.
        const auto joints = build(c.span / 5.0f + 1e-5f);
        for (engine::FixedJoint* joint : joints) LandmineWeaponScript::addToTower(joint);
        EXPECT_EQ(ObjectiveStateOf(LandmineWeaponScript::kObjectiveTower) == ObjectiveState::Completed, c.completes);
        for (engine::FixedJoint* joint : joints) engine::Object::Destroy(&joint->gameObject());
        Step();
    }
    // A link broken before the seventh leaves its slot empty: the tower is not whole.
    ShowObjective(LandmineWeaponScript::kObjectiveTower);
    // Six holders now span 1.5, far above the limit, so height cannot be why this tower fails.
    const auto joints = build(0.3f);
    for (int i = 0; i < 6; ++i) LandmineWeaponScript::addToTower(joints[static_cast<std::size_t>(i)]);
    // The tower holds references, so the slot of a destroyed joint reads as empty after the step.
    engine::Object::Destroy(joints[2]);
    Step();
    // Six links, less the broken one, plus this one make six live links, one short of the seven
    // needed.
    LandmineWeaponScript::addToTower(joints[6]);
    EXPECT_FALSE(LandmineWeaponScript::checkTowerComplete());
    // An eighth link while seven hold is not recorded.
    GameObject& refill = NewObject("Mine");
    // Brings the live links back to seven, so the next one finds no free slot.
    LandmineWeaponScript::addToTower(refill.AddComponent<engine::FixedJoint>());
    GameObject& extra = NewObject("Mine");
    auto* eighth = extra.AddComponent<engine::FixedJoint>();
    LandmineWeaponScript::addToTower(eighth);
    EXPECT_EQ(std::count(LandmineWeaponScript::Tower().begin(), LandmineWeaponScript::Tower().end(),
                         engine::Ref<engine::FixedJoint>(eighth)),
              0);
}

// Eight mines from the menu, each dropped onto the one below once that one has landed, stand as a
// tower whose seven links hold and span far enough, so the tower objective completes at either
// level. Four faults kept it from ever standing: a link made as a mine landed broke on its first
// step (the landing's contact still pushed the pair apart), mines of 0.6 loaded the bottom link
// past its break force, the fifth mine (seventh upgraded) evicted the bottom one with its link,
// and mines 0.14 high spanned 0.69 over the first six links.
TEST_F(TrapsTest, EightMinesDroppedOneOnAnotherStandAsATowerAtEitherLevel) {
    // These mines come straight from the manager and are not held still, so they really fall and
    // rest on each other.
    engine::Physics::SetGravity({0.0f, -9.81f, 0.0f});
    GameObject& floor = MakeBox("Floor", 3.0f, -0.1f, -0.54f);
    // The floor is 0.2 thick around a centre at -0.1, so its upper face lies at 0, where the first
    // drop height starts from.
    floor.GetComponent<engine::BoxCollider>()->size = {2.0f, 0.2f, 1.0f};
    for (const WeaponLevel level : {WeaponLevel::Owned, WeaponLevel::Upgraded}) {
        SCOPED_TRACE(level == WeaponLevel::Owned ? "owned" : "upgraded");
        LandmineWeaponScript::Tower().fill({});
        // Shown anew for each level, because the first level's tower has already completed it.
        ShowObjective(LandmineWeaponScript::kObjectiveTower);
        std::vector<engine::Ref<GameObject>> mines;
        float top = 0.0f;
        for (int i = 0; i < 8; ++i) {
            WeaponManager& manager = Select(WeaponID::Landmine);
            // Set before the mine is made, so that the mine is created at this level.
            manager.weaponLevel = level;
            const Vector3 drop{3.0f, top + 0.12f, -0.54f};
            WeaponScript* mine = manager.CreateWeapon(nullptr, drop, drop, 0.0f, TouchType::Ended);
            ASSERT_NE(mine, nullptr);
            mines.emplace_back(&mine->gameObject());
            // Gives the mine time to land and link before the next one comes down on it.
            Wait(1.0f);
            // 0.07 above the centre stands for the top of the mine. One that comes to rest at 0.07
            // gives a top of 0.14, and the next is let go at 0.26, a short fall onto it.
            top = mine->transform().position().y + 0.07f;
        }
        const auto& tower = LandmineWeaponScript::Tower();
        EXPECT_EQ(std::count_if(mines.begin(), mines.end(), [](const auto& mine) { return static_cast<bool>(mine); }), 8)
            << "no mine of the tower was evicted";
        EXPECT_EQ(std::count_if(tower.begin(), tower.end(), [](const auto& link) { return static_cast<bool>(link); }), 7)
            << "every link holds";
        EXPECT_EQ(ObjectiveStateOf(LandmineWeaponScript::kObjectiveTower), ObjectiveState::Completed);
        // A link that goes lets its pair collide again: the top mine stays on the one below it.
        engine::Object::Destroy(tower[6].Get());
        Wait(1.0f);
        ASSERT_TRUE(mines[6] && mines[7]);
        // Slightly less than a mine's height: a smaller gap would mean that the top mine had sunk
        // into the one below or slid off it.
        EXPECT_GT(mines[7]->transform().position().y - mines[6]->transform().position().y, 0.12f);
        for (const auto& mine : mines) {
            if (mine) engine::Object::Destroy(mine.Get());
        }
        Step();
    }
}

// At the cap a new mine evicts the oldest mine that is not in a tower; with every live mine in it,
// none goes (the tower may stand taller than the cap), and a mine whose link broke may go again.
TEST_F(TrapsTest, AtTheCapTheOldestMineOutsideTheTowerIsTheOneEvicted) {
    std::vector<engine::Ref<GameObject>> mines;
    for (int i = 0; i < 4; ++i) {
        // Set 0.4 apart, so that no mine touches its neighbour and the only link is the one made
        // below.
        mines.emplace_back(&Made<LandmineWeaponScript>(WeaponID::Landmine, {3.0f + 0.4f * static_cast<float>(i), 0.0f, -0.54f})
                                .gameObject());
    }
    // The second and third mines are linked (the third stands on the second).
    auto* link = mines[1]->AddComponent<engine::FixedJoint>();
    link->connectedBody = mines[2]->GetComponent<engine::Rigidbody>();
    LandmineWeaponScript::addToTower(link);
    // Two more mines call for two evictions. The first takes mine 0; the second passes over the
    // linked mines 1 and 2, although 1 is now the oldest, and takes mine 3.
    Made<LandmineWeaponScript>(WeaponID::Landmine, {5.0f, 0.0f, -0.54f});
    Made<LandmineWeaponScript>(WeaponID::Landmine, {5.4f, 0.0f, -0.54f});
    EXPECT_FALSE(mines[0]) << "the oldest went first";
    EXPECT_TRUE(mines[1] && mines[2]) << "the linked pair stays";
    EXPECT_FALSE(mines[3]) << "then the next oldest outside the tower";
    engine::Object::Destroy(link);
    // The joint has to be really gone before the next mine is made, or the pair would still count
    // as linked.
    Step();
    Made<LandmineWeaponScript>(WeaponID::Landmine, {5.8f, 0.0f, -0.54f});
    EXPECT_FALSE(mines[1]) << "with its link gone the mine is evicted again in its turn";
}

// --- bear trap ----------------------------------------------------------------------------------

TEST_F(TrapsTest, TheTrapHoldsAPartForItsHoldTimeThenLetsGoAndDropsAway) {
    BossScript& boss = MakeBoss();
    auto& trap = Made<BearTrapWeaponScript>(WeaponID::BearTrap, {0.5f, -0.2f, -0.54f});
    const engine::Ref<GameObject> object = &trap.gameObject();
    GameObject& foot = boss.body->gameObject();
    const float hp = boss.currentHP;
    Wait(0.5f);
    trap.OnCollisionEnter(Hit(foot, 4.0f));
    ASSERT_TRUE(trap.holdJoint);
    EXPECT_EQ(trap.holdJoint->connectedBody.Get(), foot.GetComponent<engine::Rigidbody>());
    EXPECT_FLOAT_EQ(trap.holdJoint->breakForce, BearTrapWeaponScript::kHoldBreakForce);
    // The snap pulls the part onto the trap's own position, so the boss is held where the trap
    // lies.
    EXPECT_NEAR(foot.transform().position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(foot.transform().position().y, -0.2f, 1e-4f);
    EXPECT_LT(boss.currentHP, hp);
    EXPECT_EQ(trap.GetComponent<engine::SpriteRenderer>()->spriteName(), BearTrapWeaponScript::kSnappedSprite);
    // A second touch during the hold does nothing.
    const engine::FixedJoint* first = trap.holdJoint.Get();
    // Hits another part hard enough to snap a waiting trap. The joint's address is compared as
    // well as the count, so a hold replaced by a new one would be noticed.
    trap.OnCollisionEnter(Hit(boss.head->gameObject(), 4.0f));
    EXPECT_EQ(trap.gameObject().GetComponents<engine::FixedJoint>().size(), 1u);
    EXPECT_EQ(trap.holdJoint.Get(), first);
    EXPECT_EQ(TimesPlayed("TrapSnap"), 1);

    // The rig's pull on the held foot comes near the hold's break force, and under the sanitizers'
    // allocator the step's pair order (and so the pull) varies: the release is timed on a hold
    // that cannot tear.
    trap.holdJoint->breakForce = std::numeric_limits<float>::infinity();
    // Brackets the hold: the joint is there 0.1 s before its time is up and gone 0.1 s after it.
    Wait(trap.holdTime - 0.1f);
    EXPECT_TRUE(trap.holdJoint) << "still held just before the time";
    Wait(0.2f);
    EXPECT_FALSE(trap.holdJoint);
    ASSERT_TRUE(object);
    // As triggers, the trap and its jaw no longer rest on anything, so the released trap falls
    // through what is below it.
    EXPECT_TRUE(trap.GetComponent<engine::Collider>()->isTrigger);
    EXPECT_TRUE(trap.jawObject->GetComponent<engine::Collider>()->isTrigger);
    EXPECT_EQ(trap.GetComponent<engine::SpriteRenderer>()->spriteName(), BearTrapWeaponScript::kReleasedSprite);
    Wait(1.5f);
    EXPECT_FALSE(object) << "dropped away and gone";
}

TEST_F(TrapsTest, TheTrapCatchesTheMouseByNameAndCompletesItsObjectiveOnlyWhileItShows) {
    // Hidden has to come first, as nothing hides the objective again once it is shown.
    for (const bool showing : {false, true}) {
        SCOPED_TRACE(showing ? "showing" : "hidden");
        if (showing) ShowObjective(BearTrapWeaponScript::kObjectiveMouse);
        auto& trap = Made<BearTrapWeaponScript>(WeaponID::BearTrap, {2.0f, 0.0f, -0.54f});
        // The weapon id is of no matter here; the trap goes by the object's name, which is why the
        // copy is given that exact name again after it is made.
        GameObject& mouse = MakeWeaponPrefab(std::string(BearTrapWeaponScript::kCatchName).c_str(), WeaponID::Egg);
        GameObject* stand = engine::Object::Instantiate(&mouse);
        stand->SetName(std::string(BearTrapWeaponScript::kCatchName));
        Step();
        const engine::Ref<GameObject> caught = stand;
        trap.OnCollisionEnter(Hit(*stand, 1.0f));
        // The mouse is only marked to go during the contact; the step carries it out.
        Step();
        EXPECT_FALSE(caught) << "the mouse goes at once";
        ASSERT_TRUE(trap.holdJoint);
        // A joint without a connected body ties the trap to the world, and an infinite break force
        // means that no pull can tear it loose.
        EXPECT_FALSE(trap.holdJoint->connectedBody) << "pinned where it snapped";
        EXPECT_TRUE(std::isinf(trap.holdJoint->breakForce));
        EXPECT_EQ(ObjectiveStateOf(BearTrapWeaponScript::kObjectiveMouse) == ObjectiveState::Completed, showing);
    }
    // Anything else of another name is let be.
    auto& trap = Made<BearTrapWeaponScript>(WeaponID::BearTrap, {4.0f, 0.0f, -0.54f});
    // Lies right at the trap with a contact as hard as the one that caught the boss, so only its
    // name and kind keep the trap open.
    trap.OnCollisionEnter(Hit(MakeBox("Crate", 4.0f, 0.2f), 4.0f));
    EXPECT_FALSE(trap.holdJoint);
}

TEST_F(TrapsTest, TheSnapEffectCanBeEitherOfTheList) {
    // Drawn over the whole list: the last entry comes too.
    auto& trap = Made<BearTrapWeaponScript>(WeaponID::BearTrap, {2.0f, 0.0f, -0.54f});
    GameObject& first = MakeBox("EffectA", 9.0f, 9.0f);
    GameObject& second = MakeBox("EffectB", 9.0f, 9.0f);
    trap.explosionPrefabsOnBoss = {&first, &second};
    int seconds = 0;
    // Counts how often the second entry is drawn, not time. An even draw gives about 100 of 200
    // with a spread of about 7, so the limits of 50 and 150 leave ample room for chance while
    // still catching an entry that is left out.
    for (int i = 0; i < 200; ++i) seconds += trap.DrawSnapEffect() == &second ? 1 : 0;
    EXPECT_GT(seconds, 50);
    EXPECT_LT(seconds, 150);
}

TEST_F(TrapsTest, ATrapIsPutDownAtTheFingerWhateverTheSwipe) {
    auto& manager = dynamic_cast<BearTrapWeaponManagerScript&>(Select(WeaponID::BearTrap));
    const Vector3 from{0.0f, 1.0f, 0.0f};
    const Vector3 to{2.0f, 1.5f, 0.0f};
    // The swipe runs from (0, 1) to (2, 1.5). Began and Ended together must give exactly one trap,
    // lying at the end point.
    manager.WeaponManagerAction(nullptr, from, from, TouchType::Began);
    Step();
    manager.WeaponManagerAction(nullptr, from, to, TouchType::Ended);
    const auto traps = scene_->FindObjectsOfType<BearTrapWeaponScript>();
    ASSERT_EQ(traps.size(), 1u);
    // Checked with no step after the release, so this is the place where the trap was put and not
    // where it came to rest.
    EXPECT_NEAR(traps.front()->transform().position().x, to.x, 1e-4f);
    EXPECT_NEAR(traps.front()->transform().position().y, to.y, 1e-4f);
}

// --- caltrops ------------------------------------------------------------------------------------

TEST_F(TrapsTest, ACaltropHurtsOnAHardLandingAndClinksOnlyOnItsOwnKind) {
    BossScript& boss = MakeBoss();
    auto& caltrop = Made<CaltropsWeaponScript>(WeaponID::Caltrops, {3.0f, 0.0f, -0.54f});
    caltrop.stickThreshold = 2.0f;  // never sticks here
    auto& mate = Made<CaltropsWeaponScript>(WeaponID::Caltrops, {3.2f, 0.0f, -0.54f});
    const float hp = boss.currentHP;
    // Soft contacts, with a squared speed of 1, come first on both the boss and the other caltrop;
    // the same two at 4 then hurt and clink, so speed alone makes the difference.
    caltrop.OnCollisionEnter(Hit(boss.head->gameObject(), 1.0f));
    caltrop.OnCollisionEnter(Hit(mate.gameObject(), 1.0f));
    EXPECT_FLOAT_EQ(boss.currentHP, hp) << "a soft landing does nothing";
    EXPECT_EQ(TimesPlayed("CaltropClink"), 0);
    caltrop.OnCollisionEnter(Hit(boss.head->gameObject(), 4.0f));
    EXPECT_LT(boss.currentHP, hp);
    caltrop.OnCollisionEnter(Hit(mate.gameObject(), 4.0f));
    EXPECT_EQ(TimesPlayed("CaltropClink"), 1);
    auto& bomb = Spawn<StickyBombWeaponScript>("StickyBombWeapon", {3.4f, 0.0f, -0.54f});
    caltrop.OnCollisionEnter(Hit(bomb.gameObject(), 4.0f));
    EXPECT_EQ(TimesPlayed("CaltropClink"), 1) << "another weapon's object is no mate";
}

TEST_F(TrapsTest, AStuckCaltropLeavesItsManagersCountOnceAndStaysForItsLifetime) {
    BossScript& boss = MakeBoss();
    GameObject& head = boss.head->gameObject();
    WeaponManager& manager = Select(WeaponID::Caltrops);
    // Where the head is, so the head still touches it; and one far from him.
    WeaponScript* made = manager.CreateWeapon(nullptr, head.transform().position(), head.transform().position(), 0.0f,
                                              TouchType::Ended);
    auto& caltrop = *dynamic_cast<CaltropsWeaponScript*>(made);
    caltrop.GetComponent<engine::Rigidbody>()->isKinematic = true;
    auto* loose = dynamic_cast<CaltropsWeaponScript*>(
        manager.CreateWeapon(nullptr, {4.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, 0.0f, TouchType::Ended));
    loose->GetComponent<engine::Rigidbody>()->isKinematic = true;
    Step();
    ASSERT_EQ(manager.GetWeaponCount(), 2);
    // The opposite of the 2.0 used above: chance no longer keeps either caltrop from sticking, so
    // only whether the part touches it decides.
    caltrop.stickThreshold = -1.0f;
    loose->stickThreshold = -1.0f;
    // The contact names the head, but the caltrop lies at x = 4, away from it: the handler must
    // check the real distance and not rely on the contact alone.
    loose->OnCollisionEnter(Hit(head, 4.0f));
    EXPECT_FALSE(loose->stuck) << "the part does not touch it";
    caltrop.OnCollisionEnter(Hit(head, 4.0f));
    ASSERT_TRUE(caltrop.stuck);
    EXPECT_EQ(caltrop.transform().parent(), &head.transform());
    // Sticking itself takes the caltrop out of the count, from 2 to 1, which makes room for
    // another throw.
    EXPECT_EQ(manager.GetWeaponCount(), 1);
    caltrop.DestroyWeapon();
    Step();
    // Were its going counted as well, the count would fall to 0 while the loose caltrop still lies
    // there.
    EXPECT_EQ(manager.GetWeaponCount(), 1) << "its going is not counted again";

    // Stuck in a part that stays (a stand-in: the test boss is taken away after a while), it
    // stays for its lifetime.
    GameObject& part = NewObject("Part");
    part.SetTag(std::string(OrloConst::bossTag));
    part.transform().SetPosition({-3.0f, 1.0f, -0.5f});
    // The part needs a collider at the caltrop's place, since sticking requires that the two
    // touch.
    part.AddComponent<engine::SphereCollider>()->radius = 0.1f;
    auto* stays = dynamic_cast<CaltropsWeaponScript*>(
        manager.CreateWeapon(nullptr, {-3.0f, 1.0f, 0.0f}, {-3.0f, 1.0f, 0.0f}, 0.0f, TouchType::Ended));
    stays->GetComponent<engine::Rigidbody>()->isKinematic = true;
    stays->stickThreshold = -1.0f;
    Step();
    stays->OnCollisionEnter(Hit(part, 4.0f));
    ASSERT_TRUE(stays->stuck);
    const engine::Ref<GameObject> object = &stays->gameObject();
    // Alive a second before its lifetime ends and gone a second after it.
    Wait(stays->lifetime - 1.0f);
    EXPECT_TRUE(object);
    Wait(2.0f);
    EXPECT_FALSE(object);
    // The new caltrop raised the count to 2, its sticking brought it back to 1, and the loose one,
    // made earlier, has gone since.
    EXPECT_EQ(manager.GetWeaponCount(), 0) << "the loose one went at its lifetime, the stuck ones counted once";
}

// --- sticky bombs --------------------------------------------------------------------------------

TEST_F(TrapsTest, AVolleyThrowsWhatTheCapLeavesRoomForInAFan) {
    struct Case {
        int cap;
        int live;
        bool refuse;
        int thrown;
        int evicted;
    };
    // A volley is three bombs at most, cut to the room left: cap 5 with 3 live throws 2. With no
    // room, the call throws nothing and evicts one bomb, or does neither when refusing.
    const Case cases[] = {{9, 0, false, 3, 0}, {5, 3, false, 2, 0}, {3, 3, false, 0, 1}, {3, 3, true, 0, 0},
                          {4, 2, true, 2, 0}};
    // Set by the first bomb of the first case and kept for all the others, so every volley must
    // fan out to the same side.
    float firstTurn = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE("cap " + std::to_string(c.cap) + " live " + std::to_string(c.live) + (c.refuse ? " refusing" : ""));
        auto& manager = dynamic_cast<StickyBombWeaponManager&>(Select(WeaponID::StickyBomb));
        for (auto* old : scene_->FindObjectsOfType<StickyBombWeaponScript>()) old->DestroyWeapon();
        Step();
        ASSERT_EQ(manager.GetWeaponCount(), 0);
        manager.refuseWhenFull = true;
        // The cap is set to the wanted number while the manager refuses when full, so the filling
        // volleys stop exactly there and evict nothing. The case's own cap and refusal are set
        // afterwards.
        manager.maxWeaponCount = {c.live, c.live};  // exactly LIVE bombs about first
        while (manager.GetWeaponCount() < c.live) {
            manager.CreateWeapon(nullptr, {-4.0f, 2.0f, 0.0f}, {-3.0f, 2.0f, 0.0f}, 0.0f, TouchType::Ended);
        }
        Step();
        ASSERT_EQ(manager.GetWeaponCount(), c.live);
        manager.maxWeaponCount = {c.cap, c.cap};
        manager.refuseWhenFull = c.refuse;
        const auto before = scene_->FindObjectsOfType<StickyBombWeaponScript>();
        const Vector3 start{0.0f, 1.0f, 0.0f};
        const Vector3 current{1.0f, 1.0f, 0.0f};
        manager.CreateWeapon(nullptr, start, current, 100.0f, TouchType::Ended);
        std::vector<StickyBombWeaponScript*> thrown;
        for (auto* bomb : scene_->FindObjectsOfType<StickyBombWeaponScript>()) {
            // Keeps the scene's order, which the checks below take as the order of throwing.
            if (std::find(before.begin(), before.end(), bomb) == before.end()) thrown.push_back(bomb);
        }
        ASSERT_EQ(static_cast<int>(thrown.size()), c.thrown);
        const float offsets[] = {-0.2f, 0.0f, 0.2f};
        // A swipe straight along x has angle 0, so the angles can be compared directly: a first
        // turn of 25 expects 25, 0 and -25. A volley of two uses just the first two entries.
        const float fan[] = {1.0f, 0.0f, -1.0f};  // times the first bomb's turn, which is 25 degrees
        std::vector<float> xs;
        for (auto* bomb : thrown) {
            // Without gravity the step does not bend the flight, so the velocity read after it
            // still has the throwing angle. The positions are taken before the step for the same
            // reason.
            bomb->GetComponent<engine::Rigidbody>()->useGravity = false;
            xs.push_back(bomb->transform().position().x);
        }
        Step();
        for (std::size_t i = 0; i < thrown.size(); ++i) {
            EXPECT_NEAR(xs[i] - current.x, offsets[i], 1e-4f);
            const Vector3 v = thrown[i]->GetComponent<engine::Rigidbody>()->velocity();
            const float angle = std::atan2(v.y, v.x) * 180.0f / 3.14159265f;
            if (firstTurn == 0.0f && i == 0) firstTurn = angle;
            EXPECT_NEAR(std::fabs(firstTurn), 25.0f, 0.5f);
            EXPECT_NEAR(angle, fan[i] * firstTurn, 0.5f) << "bomb " << i;
        }
        Step();
        // For cap 3 with 3 live and no refusal this is 3 + 0 - 1 = 2; for cap 5 with 3 live it is
        // 3 + 2 - 0 = 5.
        EXPECT_EQ(manager.GetWeaponCount(), c.live + c.thrown - c.evicted) << "the evicted bomb counts down once";
        if (c.evicted > 0) {
            // The room the evicted bomb left takes one bomb, and the cap holds.
            const auto now = scene_->FindObjectsOfType<StickyBombWeaponScript>().size();
            // The call that evicted threw nothing, so two bombs are left under a cap of three, and
            // this volley is cut to one.
            manager.CreateWeapon(nullptr, start, current, 100.0f, TouchType::Ended);
            Step();
            EXPECT_EQ(scene_->FindObjectsOfType<StickyBombWeaponScript>().size(), now + 1);
            EXPECT_EQ(manager.GetWeaponCount(), c.cap);
        }
    }
}

TEST_F(TrapsTest, AReadyBombGluesToThePartItHitsAndAnUnreadyOneAfterAWall) {
    BossScript& boss = MakeBoss();
    GameObject& head = boss.head->gameObject();
    auto& bomb = Spawn<StickyBombWeaponScript>("StickyBombWeapon", {1.0f, 1.0f, -0.54f});
    auto& other = Spawn<StickyBombWeaponScript>("StickyBombWeapon", {1.2f, 1.0f, -0.54f});
    bomb.canStick = false;
    bomb.OnCollisionEnter(Hit(other.gameObject(), 4.0f));
    EXPECT_EQ(TimesPlayed("ToolDrop"), 0) << "bombs ignore each other";
    // This contact knocks, unlike the one with the other bomb, so the count of 1 also shows that
    // the first contact made no sound.
    bomb.OnCollisionEnter(Hit(head, 4.0f));
    EXPECT_FALSE(bomb.stuck) << "not ready: it bounces off";
    EXPECT_EQ(TimesPlayed("ToolDrop"), 1);
    // The wall only makes the bomb ready; the bomb does not glue to it, and the next hit on the
    // head is the one that sticks.
    bomb.OnCollisionEnter(Hit(Wall(3.0f, 1.0f), 4.0f));
    EXPECT_TRUE(bomb.canStick);
    bomb.OnCollisionEnter(Hit(head, 4.0f));
    ASSERT_TRUE(bomb.stuck);
    EXPECT_EQ(bomb.transform().parent(), &head.transform());
    // The rigidbody is gone after one step; the collider is checked only after a further 0.15 s.
    Step();
    EXPECT_EQ(bomb.GetComponent<engine::Rigidbody>(), nullptr) << "it rides on the part";
    Wait(0.15f);
    EXPECT_EQ(bomb.GetComponent<engine::Collider>(), nullptr);
}

TEST_F(TrapsTest, AStuckBombTicksBeforeItsBlastAndNeverTearsOffTheHead) {
    BossScript& boss = MakeBoss();
    GameObject& head = boss.head->gameObject();
    // A short fuse, set before the bomb starts: the test boss is taken away after a while.
    GameObject* made = engine::Object::Instantiate(engine::Resources::LoadPrefab("prefabs/weapons/thrown/StickyBombWeapon"));
    auto& bomb = *made->GetComponent<StickyBombWeaponScript>();
    bomb.fuseTime = 0.6f;
    // Started by hand instead of through Spawn(), which would start the bomb with the prefab's own
    // fuse before the test could shorten it.
    bomb.InitWeaponScript(head.transform().position(), 0);
    made->GetComponent<engine::Rigidbody>()->isKinematic = true;
    Step();
    const engine::Ref<GameObject> object = &bomb.gameObject();
    bomb.canStick = true;
    bomb.stuckSeverChance = 2.0f;  // always, were it a limb
    bomb.OnCollisionEnter(Hit(head, 4.0f));
    ASSERT_TRUE(bomb.stuck);
    // Read after the bomb has stuck, so that the later drop is the blast's doing and not that of
    // the hit.
    const float hp = boss.currentHP;
    // With a fuse of 0.6 s the checks fall at about 0.3 s (no tick), 0.7 s (ticked, still there)
    // and 0.95 s (gone), around a tick at 0.6 and a blast at 0.85.
    Wait(bomb.fuseTime - 0.3f);
    EXPECT_EQ(TimesPlayed("BombTick"), 0);
    Wait(0.4f);
    EXPECT_EQ(TimesPlayed("BombTick"), 1);
    EXPECT_TRUE(object) << "a quarter second between the tick and the blast";
    Wait(0.25f);
    EXPECT_FALSE(object);
    EXPECT_LT(boss.currentHP, hp);
    // Holds although the chance was set above 1, so the head is spared by what it is and not by a
    // lucky draw.
    EXPECT_FALSE(boss.IsLimbSevered(BodyPartType::Head));
}

}  // namespace
}  // namespace game::testing
