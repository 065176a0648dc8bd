// The naughty-or-nice panel from the game's prefab: volleys from its two areas, the hold and tap
// timing, presents that stick to the boss, and a burning present's objective.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/state/ObjectiveInfo.h"
#include "game/toolkit/DraggableObject.h"
#include "game/weapons/guns/LauncherRunStats.h"
#include "game/weapons/guns/NaughtyNiceWeaponManager.h"
#include "game/weapons/guns/NaughtyNiceWeaponScript.h"
#include "tests/guns/GunFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// Checks the two-area present panel, built from the real prefab, and the presents it drops. Panel
// loads and starts a manager, Touch feeds it finger events, and stepping the clock lets a volley
// fall, which Presents counts by kind. Sticking and burning are checked without the panel: Present
// makes one loose present and Contact builds the collision handed to it. SetUp makes the boss
// parts kinematic first, so they stay where the tests compare positions.
class NaughtyNiceTest : public GunFixture {
protected:
    void SetUp() override {
        GunFixture::SetUp();
        boss_ = &MakeBoss();
        for (BodyPart* part : {boss_->head.Get(), boss_->body.Get()}) {
            part->GetComponent<engine::Rigidbody>()->isKinematic = true;
            part->gameObject().AddComponent<DraggableObject>();
        }
    }
    NaughtyNiceWeaponManager& Panel(WeaponLevel level = WeaponLevel::Upgraded) {
        GameObject* prefab = engine::Resources::LoadPrefab("prefabs/weapons/managers/NaughtyNiceLauncherManager");
        EXPECT_NE(prefab, nullptr);
        auto* panel = engine::Object::Instantiate(prefab)->GetComponent<NaughtyNiceWeaponManager>();
        panel->InitWeaponManager(WeaponID::NaughtyNiceLauncher);
        panel->weaponLevel = level;
        Step();
        return *panel;
    }
    static Vector3 Centre(const engine::Ref<engine::Collider>& area) { return area->bounds().center; }
    static void Touch(NaughtyNiceWeaponManager& panel, TouchType type, const Vector3& at) {
        panel.WeaponManagerAction(nullptr, at, at, type);
    }
    int Presents(bool naughty) const {
        int n = 0;
        for (auto* p : Flying<NaughtyNiceWeaponScript>()) n += p->isNaughty == naughty ? 1 : 0;
        return n;
    }
    // No step is taken here, so a caller can still set fields such as flameChance before the
    // present's first frame.
    NaughtyNiceWeaponScript& Present(bool naughty, int level) {
        GameObject* prefab = engine::Resources::LoadPrefab("prefabs/weapons/guns/Present");
        auto* present = engine::Object::Instantiate(prefab, {0, 0.8f, -0.54f}, engine::Quaternion::identity)
                            ->GetComponent<NaughtyNiceWeaponScript>();
        present->isNaughty = naughty;
        present->SetWeaponLevelInInt(level);
        return *present;
    }
    // The one contact point sits at the other object's own position, not on its surface. Handing
    // this to OnCollisionEnter tests a hit without relying on the physics step.
    static engine::Collision Contact(GameObject& other) {
        engine::Collision c;
        c.gameObject = &other;
        c.transform = &other.transform();
        c.collider = other.GetComponent<engine::Collider>();
        engine::ContactPoint p;
        p.point = other.transform().position();
        c.contacts.push_back(p);
        return c;
    }
    BossScript* boss_ = nullptr;
};

TEST_F(NaughtyNiceTest, ATapInAnAreaDropsAVolleyOfItsKindOnTheHeadAndOutsideBothNothing) {
    // A volley size is the whole tenth of the count: 35 gives 3, while 9 and the negative -1 both
    // give 0. The panel drops one present more than this, hence the 4 expected below.
    EXPECT_EQ(NaughtyNiceWeaponManager::VolleySize(35), 3);
    EXPECT_EQ(NaughtyNiceWeaponManager::VolleySize(-1), 0);
    EXPECT_EQ(NaughtyNiceWeaponManager::VolleySize(9), 0);
    NaughtyNiceWeaponManager& panel = Panel();
    ASSERT_TRUE(panel.naughtyArea && panel.niceArea);

    Touch(panel, TouchType::Began, {-3, 3, 0});
    StepSeconds(0.5f);
    EXPECT_TRUE(Flying<NaughtyNiceWeaponScript>().empty()) << "outside both areas";

    Touch(panel, TouchType::Began, Centre(panel.naughtyArea));
    Touch(panel, TouchType::Ended, Centre(panel.naughtyArea));
    StepSeconds(0.5f);
    EXPECT_EQ(Presents(true), 4) << "a tenth of 35, plus one";
    EXPECT_EQ(Presents(false), 0);
    for (auto* present : Flying<NaughtyNiceWeaponScript>()) {
        EXPECT_NEAR(present->transform().position().x, boss_->head->transform().position().x, 0.41f);
    }

    // With the 0.5 s above this leaves 1.1 s since the first tap, so its cool-down does not
    // swallow the next one.
    StepSeconds(0.6f);
    Touch(panel, TouchType::Began, Centre(panel.niceArea));
    // Two steps let the volley begin, so the slide off the panel interrupts it midway: at least
    // one present has fallen, but not all four.
    Step(2);
    Touch(panel, TouchType::Moved, {-3, 3, 0});  // the finger slid off the panel
    StepSeconds(0.5f);
    EXPECT_LT(Presents(false), 4) << "the rest of the volley is skipped";
    EXPECT_GE(Presents(false), 1);
}

TEST_F(NaughtyNiceTest, AHeldFingerFiresAtOnceThenAfterTheHoldDelayAndThenAtTheHoldInterval) {
    NaughtyNiceWeaponManager& panel = Panel(WeaponLevel::Owned);
    panel.maxWeaponCount = {-1, -1};  // one present a volley
    const Vector3 at = Centre(panel.naughtyArea);
    std::vector<float> shots;
    float t = 0.0f;
    std::size_t made = 0;
    for (int frame = 0; frame < 150; ++frame) {
        Touch(panel, frame == 0 ? TouchType::Began : TouchType::Moved, at);
        Step();
        // A shot is seen as growth in the number of live presents. The time is noted before t
        // advances, so a shot in the first frame counts as 0.
        if (Flying<NaughtyNiceWeaponScript>().size() > made) shots.push_back(t);
        made = Flying<NaughtyNiceWeaponScript>().size();
        t += kStep;
    }
    // tap cool-down 0.6, hold delay 0.5, hold interval 1.2
    ASSERT_GE(shots.size(), 3u);
    EXPECT_NEAR(shots[0], 0.0f, 0.05f);
    // At 0.5 s the hold delay is over but the tap's 0.6 s cool-down still blocks, so the later of
    // the two decides. The third shot follows 1.2 s on, near 1.8 s, well inside the loop.
    EXPECT_NEAR(shots[1], 0.6f, 0.05f) << "the hold delay has run out, the tap cool-down not yet";
    EXPECT_NEAR(shots[2] - shots[1], 1.2f, 0.05f);
}

TEST_F(NaughtyNiceTest, NoPresentFallsWhileTheBossIsOut) {
    NaughtyNiceWeaponManager& panel = Panel();
    boss_->bossState = BossState::KnockedOut;
    Touch(panel, TouchType::Began, Centre(panel.niceArea));
    StepSeconds(0.5f);
    EXPECT_TRUE(Flying<NaughtyNiceWeaponScript>().empty());
}

TEST_F(NaughtyNiceTest, APresentFallsFromTheRoofAndSticksOnThePartItHits) {
    // This counter is static and outlives a single test, so it is zeroed before the exact count of
    // 1 is checked.
    LauncherRunStats::presentsStuck = 0;
    for (BodyPart* part : {boss_->head.Get(), boss_->body.Get()}) {
        part->transform().SetPosition(part->transform().position() + Vector3{2.0f, 0.0f, 0.0f});  // out of its way
    }
    NaughtyNiceWeaponScript& present = Present(false, 0);
    Step();
    ASSERT_NE(present.GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_FALSE(present.flameOn);
    // The speed is there after a single step, so it is given to the present at its start rather
    // than built up by falling.
    EXPECT_LT(present.GetComponent<engine::Rigidbody>()->velocity().y, -4.0f);
    const std::string falling = present.GetComponent<engine::SpriteRenderer>()->spriteName();
    EXPECT_TRUE(falling == "PresentGift0" || falling == "PresentGift1") << falling;
    present.OnCollisionEnter(Contact(boss_->body->gameObject()));
    EXPECT_FALSE(present.isDestroyed);
    EXPECT_EQ(present.transform().parent(), &boss_->body->transform());
    EXPECT_FLOAT_EQ(present.transform().localScale().x, 0.7f);
    const std::string stuck = present.GetComponent<engine::SpriteRenderer>()->spriteName();
    EXPECT_TRUE(stuck == "PresentGiftStuck0" || stuck == "PresentGiftStuck1") << stuck;
    EXPECT_EQ(LauncherRunStats::presentsStuck, 1);
    // The shift of a stuck present, draw by draw.
    const auto shift = [](std::vector<float> draws) {
        std::size_t i = 0;
        // Once the list runs out the stub yields 0, so a row lists only the draws that matter and
        // cannot read past its end.
        return NaughtyNiceWeaponScript::StuckShift([&] { return i < draws.size() ? draws[i++] : 0.0f; });
    };
    EXPECT_EQ(shift({0.2f}), Vector3(0.1f, -0.1f, 0));
    EXPECT_EQ(shift({0.3f, 0.3f, 0.4f}), Vector3(-0.1f, 0.1f, 0));
    EXPECT_EQ(shift({0.3f, 0.2f, 0.6f, 0.7f}), Vector3(0.1f, 0.1f, 0));
    EXPECT_EQ(shift({0.3f, 0.3f, 0.6f, 0.6f, 0.8f}), Vector3());
}

TEST_F(NaughtyNiceTest, ABurningPresentCompletesTheObjectiveAtAFlameContactTenSecondsAfterItsFirst) {
    ObjectiveInfo* objective = model_->catalogues.FindObjectiveInfo(NaughtyNiceWeaponScript::kBurnObjective);
    ASSERT_NE(objective, nullptr);
    // The objective is put in Showing by hand, because leaving that state is the sign of
    // completion checked at the end.
    objective->objectiveState = ObjectiveState::Showing;
    NaughtyNiceWeaponScript& cold = Present(true, 0);
    // A chance of 1 removes the luck: whether a present burns now depends on its level alone.
    cold.flameChance = 1.0f;
    NaughtyNiceWeaponScript& burning = Present(true, 1);
    burning.flameChance = 1.0f;
    Step();
    EXPECT_FALSE(cold.flameOn) << "a normal-level present never burns";
    ASSERT_TRUE(burning.flameOn);
    EXPECT_TRUE(burning.flame->activeSelf());
    engine::Collider& head = *boss_->head->GetComponent<engine::Collider>();
    // The first flame contact starts the clock. The later ones fall 5.0, 9.9 and 10.1 s after it,
    // so only the last is past the ten seconds the objective needs.
    burning.FlameTriggerHelper(head);
    StepSeconds(5.0f);
    burning.FlameTriggerHelper(head);
    StepSeconds(4.9f);
    burning.FlameTriggerHelper(head);
    EXPECT_TRUE(objective->Is(ObjectiveState::Showing)) << burning.burnTime;
    StepSeconds(0.2f);
    burning.FlameTriggerHelper(head);
    EXPECT_FALSE(objective->Is(ObjectiveState::Showing)) << burning.burnTime;
}

}  // namespace
}  // namespace game::testing
