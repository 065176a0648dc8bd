// The spinning torch's burns and its objective count, the hypnosis spell's hits and refusals, and
// the nitrogen can's taps, holds and mist.
#include "engine/render/ParticleSystem.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/summoned/SpinningTorchFlameScript.h"
#include "game/weapons/summoned/hypnosis/HypnosisWeaponScript.h"
#include "game/weapons/summoned/nitrogen/LiquidNitrogenWeaponManager.h"
#include "game/weapons/summoned/nitrogen/LiquidNitrogenWeaponScript.h"
#include "game/weapons/summoned/torch/SpinningTorchWeaponScript.h"
#include "tests/summoned/SummonedFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Feeds trigger and collision callbacks to the torch's flames, the hypnosis spell and the nitrogen
// drops, and drives the can with touches. The torch and the spell are parked away from the boss,
// so the hits counted are those the test hands them. Many checks rest on cool-downs: contacts in
// one frame must count once, and the waits between them are chosen to fall just inside or just
// outside the limit. The loops over cases remove their weapon and boss at the end, because each
// new case makes its own.
class SpellsAndTorchTest : public SummonedFixture {
protected:
    // The torch's root is kinematic and stays where it is put, while the wheel is a separate body
    // under spinner and can still turn. The step lets the torch start, which sets the wheel
    // spinning.
    SpinningTorchWeaponScript& Torch() {
        engine::GameObject* made = engine::Object::Instantiate(Prefab("SpinningTorchWeapon"));
        made->transform().SetPosition({2.0f, -0.5f, -0.54f});
        made->GetComponent<engine::Rigidbody>()->isKinematic = true;
        Step();
        return *made->GetComponent<SpinningTorchWeaponScript>();
    }
    static std::vector<SpinningTorchFlameScript*> Flames(SpinningTorchWeaponScript& torch) {
        return torch.GetComponentsInChildren<SpinningTorchFlameScript>();
    }
    // Dereferences the part and its collider directly, so the boss must still have that part.
    static engine::Collider& ColliderOf(BodyPart* part) { return *part->GetComponent<engine::Collider>(); }
    HypnosisWeaponScript& Spell() {
        engine::GameObject* made = engine::Object::Instantiate(Prefab("HypnosisSpell"));
        made->transform().SetPosition({2.0f, 2.0f, -0.54f});
        Step();
        return *made->GetComponent<HypnosisWeaponScript>();
    }
};

TEST_F(SpellsAndTorchTest, TheTorchBurnsBossPartsOncePerCoolDownAndSpinsFaster) {
    BossScript& boss = StillBoss();
    SpinningTorchWeaponScript& torch = Torch();
    auto flames = Flames(torch);
    ASSERT_EQ(flames.size(), 3u);
    auto* wheel = torch.spinner->GetComponent<engine::Rigidbody>();
    EXPECT_NEAR(wheel->angularVelocity().z, 10.0f, 0.5f) << "it starts spinning";
    engine::GameObject& crate = MakeBox("Crate", 3.0f, 0.0f);
    EXPECT_FLOAT_EQ(Damage(boss, [&] { flames[0]->OnTriggerEnter(*crate.GetComponent<engine::Collider>()); }), 0.0f)
        << "walls and objects are not burnt";
    // Different flames touch different parts, yet the boss loses the damage of one burn. The
    // cool-down is therefore shared by the whole torch and not kept for each flame or part.
    EXPECT_NEAR(Damage(boss, [&] {
                    flames[0]->OnTriggerEnter(ColliderOf(boss.body.Get()));
                    flames[1]->OnTriggerEnter(ColliderOf(boss.head.Get()));
                }),
                torch.damage[0], 1e-3f)
        << "two flames in one frame burn once";
    // The spin is read before the step because the kick given by the burn shows in the wheel's
    // velocity once the physics has run.
    const float spin = wheel->angularVelocity().z;
    Step();
    EXPECT_GT(wheel->angularVelocity().z, spin) << "the burn kicks the wheel";
    StepSeconds(0.5f);
    // About half a second after the burn the contact is refused. Another 0.52 s brings the total
    // just past one second, and the same flame burns again. The refused contact is not counted, so
    // the tally ends at 2.
    EXPECT_FLOAT_EQ(Damage(boss, [&] { flames[2]->OnTriggerEnter(ColliderOf(boss.head.Get())); }), 0.0f);
    StepSeconds(0.52f);
    EXPECT_NEAR(Damage(boss, [&] { flames[2]->OnTriggerEnter(ColliderOf(boss.head.Get())); }), torch.damage[0], 1e-3f);
    EXPECT_EQ(SummonedTally::Get().torchBurns, 2);
}

// Time is added up from the gaps between contacts: 6 s, then a little over 4.1 s, which passes 10.
// An interruption in between starts the count over, and the last gap alone is too short to
// complete the objective.
TEST_F(SpellsAndTorchTest, TenSecondsOfSummedFlameGapsCompleteTheObjectiveUnlessTheCountStartsOver) {
    struct Case {
        const char* name;
        const char* between;  // what happens between the contacts
        float bodyY;          // where his body is meanwhile
        int screenRatio;      // the layout (2: a 4:3 screen, where the stages stand 0.333 lower)
        bool showing;
        bool completes;
    };
    const Case cases[] = {
        {"gaps summing to 10 s", "", 0.0f, 0, true, true},
        {"not showing", "", 0.0f, 0, false, false},
        {"dragged meanwhile", "dragged", 0.0f, 0, true, false},
        {"lying low meanwhile", "", -0.8f, 0, true, false},
        // A 4:3 boss standing on the lower floor is not lying low; on it he is.
        {"standing at 4:3", "", -0.75f, 2, true, true},
        {"lying low at 4:3", "", -1.1f, 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The ratio is a static of GameModel, set before the boss and torch are made so that they
        // start under this layout. It is put back to 0 after the loop so that later tests do not
        // inherit it.
        GameModel::screenRatio = c.screenRatio;
        BossScript& boss = StillBoss();
        SpinningTorchWeaponScript& torch = Torch();
        ObjectiveInfo& objective = Objective(SpinningTorchWeaponScript::kBurnObjective,
                                             c.showing ? ObjectiveState::Showing : ObjectiveState::Unlocked);
        auto* flame = Flames(torch)[0];
        flame->OnTriggerEnter(ColliderOf(boss.body.Get()));
        StepSeconds(6.0f);
        flame->OnTriggerEnter(ColliderOf(boss.body.Get()));
        const std::string between = c.between;
        if (between == "dragged") boss.isBeingDragged = true;
        // The interruption lasts a single step, then he is put back before the long wait, so one
        // frame of it must be enough. At 4:3 the limit moves down with the floor: -0.75 there
        // matches about -0.42 in the usual layout, and -1.1 matches about -0.77, which is low.
        boss.body->transform().SetPosition({0, c.bodyY, -0.5f});
        Step();
        boss.isBeingDragged = false;
        boss.body->transform().SetPosition({0, 0, -0.5f});
        StepSeconds(4.1f);
        flame->OnTriggerEnter(ColliderOf(boss.body.Get()));
        EXPECT_EQ(objective.Is(ObjectiveState::Completed), c.completes) << torch.burnTime;
        // The objective is locked again so that it is neither showing nor completed when the next
        // case begins.
        objective.objectiveState = ObjectiveState::Locked;
        engine::Object::Destroy(&torch.gameObject());
        engine::Object::Destroy(&boss.gameObject());
        bossHandler_->currentBoss = nullptr;
        Step();
    }
    GameModel::screenRatio = 0;
}

TEST_F(SpellsAndTorchTest, HypnosisHurtsAndHypnotisesOncePerCoolDown) {
    BossScript& boss = StillBoss();
    ObjectiveInfo& objective = Objective(45, ObjectiveState::Showing);
    HypnosisWeaponScript& spell = Spell();
    // Head and body are touched in the same frame and he is hurt once, so the spell has one
    // cool-down for all his parts.
    EXPECT_NEAR(Damage(boss, [&] {
                    spell.OnTriggerEnter(ColliderOf(boss.head.Get()));
                    spell.OnTriggerEnter(ColliderOf(boss.body.Get()));
                }),
                spell.damage[0], 1e-3f);
    EXPECT_EQ(boss.currentExpression, BossExpression::Dizzy);
    EXPECT_TRUE(objective.Is(ObjectiveState::Completed));
    // A contact after 0.3 s is refused and one after 0.6 s counts, which places the cool-down
    // between the two. Out of four contacts the tally records two.
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Damage(boss, [&] { spell.OnTriggerEnter(ColliderOf(boss.body.Get())); }), 0.0f);
    StepSeconds(0.3f);
    EXPECT_NEAR(Damage(boss, [&] { spell.OnTriggerEnter(ColliderOf(boss.body.Get())); }), spell.damage[0], 1e-3f);
    EXPECT_EQ(SummonedTally::Get().hypnoses, 2);
}

// Being down stops both the hurt and the hypnosis, while being busy stops the hypnosis alone. The
// cool-down starts in every case, even when the boss takes nothing.
TEST_F(SpellsAndTorchTest, ABossThatIsDownOrBusyIsNotHypnotised) {
    struct Case {
        const char* name;
        BossState state;
        bool busy;
        bool hurt;
        bool hypnotised;
    };
    const Case cases[] = {
        {"alive", BossState::Alive, false, true, true},
        {"knocked out", BossState::KnockedOut, false, false, false},
        {"recovering", BossState::Recovering, false, false, false},
        {"busy", BossState::Alive, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BossScript& boss = StillBoss();
        HypnosisWeaponScript& spell = Spell();
        // State and expression are set after Spell has run its step, right before the contact. A
        // Dizzy face can then come from this contact and not from the set-up.
        boss.bossState = c.state;
        boss.isBusy = c.busy;
        boss.currentExpression = BossExpression::Normal;
        EXPECT_EQ(Damage(boss, [&] { spell.OnTriggerEnter(ColliderOf(boss.body.Get())); }) > 0.0f, c.hurt);
        EXPECT_EQ(boss.currentExpression == BossExpression::Dizzy, c.hypnotised);
        EXPECT_TRUE(spell.isHitCoolingDown) << "the blast and the sound follow all the same";
        engine::Object::Destroy(&spell.gameObject());
        engine::Object::Destroy(&boss.gameObject());
        bossHandler_->currentBoss = nullptr;
        Step();
    }
}

TEST_F(SpellsAndTorchTest, ANitrogenTapDropsOneDropAndParksTheCanWithTheMistOff) {
    auto& can = FromData<LiquidNitrogenWeaponManager>("LiquidNitrogen");
    Step();
    ASSERT_TRUE(can.sprayParticles);
    const Vector3 finger{0.3f, 0.2f, 0.0f};
    Touch(can, TouchType::Began, finger);
    EXPECT_NEAR(can.transform().position().x, finger.x, 1e-4f) << "the can hangs at the finger";
    // This wait is longer than the mist's delay, so the mist is on before the touch ends. The
    // short tap further down lasts two steps and ends before the delay is over.
    StepSeconds(0.2f);
    EXPECT_TRUE(can.IsMisting());
    Touch(can, TouchType::Ended, finger);
    auto drops = Live<LiquidNitrogenWeaponScript>();
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_NEAR(drops[0]->transform().position().x, finger.x, 0.05f) << "from the nozzle at the finger";
    EXPECT_NEAR(drops[0]->transform().position().y, finger.y, 0.05f);
    EXPECT_EQ(can.transform().position(), OrloConst::offScreenPosition);
    EXPECT_FALSE(can.IsMisting());

    // A tap shorter than the mist's delay leaves no mist behind at the parking point.
    StepSeconds(0.5f);
    const Vector3 elsewhere{-0.4f, 0.2f, 0.0f};  // not onto the first drop
    Touch(can, TouchType::Began, elsewhere);
    Step(2);
    Touch(can, TouchType::Ended, elsewhere);
    // The wait gives a mist start left over from the short tap time to show itself. It would
    // appear at the parking point, where the can already is.
    StepSeconds(0.5f);
    EXPECT_FALSE(can.IsMisting());
    EXPECT_EQ(Live<LiquidNitrogenWeaponScript>().size(), 2u);

    // A touch that ends after its swipe window drops nothing at its end.
    StepSeconds(0.5f);
    Touch(can, TouchType::Began, {0.0f, -0.4f, 0.0f});
    // No move is sent during this wait, so autofire has no part in it. The touch simply outlasts
    // the swipe window, and the count must stay at the two drops from before.
    StepSeconds(1.2f);
    Touch(can, TouchType::Ended, {0.0f, -0.4f, 0.0f});
    EXPECT_EQ(Live<LiquidNitrogenWeaponScript>().size(), 2u);
}

// Each frame sends one move and compares the tally before and after it, so a single move can be
// seen to drop no more than one.
TEST_F(SpellsAndTorchTest, AHeldCanDropsOnAutofireAtItsCoolDownAndNoTapDropAtTheEnd) {
    auto& can = FromData<LiquidNitrogenWeaponManager>("LiquidNitrogen");
    Step();
    const Vector3 finger{0.3f, 0.5f, 0.0f};
    Touch(can, TouchType::Began, finger);
    int drops = 0;
    for (int frame = 0; frame * kStep < 0.6f; ++frame) {
        const int before = SummonedTally::Get().nitrogenDrops;
        Touch(can, TouchType::Moved, finger);
        drops += SummonedTally::Get().nitrogenDrops - before;
        EXPECT_LE(SummonedTally::Get().nitrogenDrops - before, 1);
        Step();
    }
    // Autofire from 0.3 s, one drop per 0.15 s: two in the next 0.3 s.
    EXPECT_GE(drops, 2);
    // A third drop is allowed because the last one may fall right on the edge of the 0.6 s window.
    EXPECT_LE(drops, 3);
    StepSeconds(0.2f);  // the cool-down over, still inside the swipe window
    // The cool-down is over and the swipe window still open, so neither can be what stops a drop
    // at the end. What remains is that this touch has already been firing as a hold.
    const int held = SummonedTally::Get().nitrogenDrops;
    Touch(can, TouchType::Ended, finger);
    StepSeconds(0.2f);
    EXPECT_EQ(SummonedTally::Get().nitrogenDrops, held) << "no tap drop after a hold";
}

TEST_F(SpellsAndTorchTest, ADropHitsOnceAndIsGoneAtItsFirstContact) {
    BossScript& boss = StillBoss();
    auto& can = FromData<LiquidNitrogenWeaponManager>("LiquidNitrogen");
    Step();
    // The tap is made at (3, 3), far from the boss, so the drop cannot touch him by itself before
    // the test delivers the contacts.
    Touch(can, TouchType::Began, {3, 3, 0});
    Touch(can, TouchType::Ended, {3, 3, 0});
    auto drops = Live<LiquidNitrogenWeaponScript>();
    ASSERT_EQ(drops.size(), 1u);
    // The Ref lets the test ask later whether the drop still exists. The second contact reaches it
    // in the same frame, before its removal has finished, and must not hurt again. After the step
    // the Ref is empty and the can's count is back at 0.
    const engine::Ref<LiquidNitrogenWeaponScript> drop = drops[0];
    EXPECT_EQ(can.GetWeaponCount(), 1);
    EXPECT_NEAR(Damage(boss, [&] {
                    drop->OnCollisionEnter(Contact(boss.body->gameObject()));
                    drop->OnCollisionEnter(Contact(boss.body->gameObject()));
                }),
                drop->damage[0], 1e-3f);
    Step();
    EXPECT_FALSE(drop);
    EXPECT_EQ(can.GetWeaponCount(), 0) << "the can learns of the loss";
}

}  // namespace
}  // namespace game::testing
